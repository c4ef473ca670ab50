/*
 * Fills a recycled card for a hero or a strategy spell and keeps its pictures, numbers and grey
 * state in step with the battle. Filling shows one of three layers through initControl, and the
 * kind stored there steers the later calls: greying, skill updates and clicks all depend on it.
 * updateSkill works out from the HUD's rage and cooldown whether the skill can be cast, and
 * onClick relies on that answer when it hands the hero to the battle manager.
 */
#include "session/screens/CBattleCell.h"

#include "battle/units/CToy.h"
#include "data/battle/CSkillConfingMgr.h"
#include "data/battle/StrategyConfigMgr.h"
#include "data/settings/CGlobalConfig.h"
#include "session/raid/CBattleManager.h"
#include "session/screens/CBattleUI.h"
#include "session/screens/HudParts.h"

namespace
{

constexpr const char* kLayout = "resource/ui/attack_battle_cell.ccbi";
constexpr const char* kUsesLabel = "m_pTextLeadSkillTime";
constexpr const char* kSkillCoolDownLabel = "m_pTextAotuSkillCd";
constexpr int kMsPerSecond = 1000;
// Cooldowns of skills are counted in battle steps, so updateSkill divides by this to get seconds.
constexpr int kFramesPerSecond = kMsPerSecond / kBattleStepMs;

void showPortrait(const Widget& icon, const Widget& frame, const CToy& hero)
{
    if (const char* picture = hero.getIconFileS())
        icon.setPicture(picture);
    showHeroQuality(frame, hero.getQuality(), hero.getHeroType());
}

} // namespace

CBattleCell::CBattleCell()
{
    loadLayout(kLayout);
}

void CBattleCell::initControl(eTypeUi kind)
{
    m_kind = kind;
    // Readiness is dropped with the old content: a recycled card cannot cast on the strength of
    // the hero it showed before, and updateSkill has to find it out anew.
    m_skillReady = false;
    member("m_pLayerHero").setVisible(kind == eTypeUi::Hero);
    member("m_pLayerAotuSkill").setVisible(kind == eTypeUi::Skill);
    member("m_pLayerLeadSkill").setVisible(kind == eTypeUi::Spell);
}

void CBattleCell::initInfo(CToy* hero, bool laid)
{
    m_hero = hero;
    // Shown again as well as hidden: a recycled card that once stood for nothing would stay blank for good.
    Widget(getRootNode()).setVisible(hero != nullptr);
    if (!hero)
    {
        m_heroState = HeroState::Empty;
        return;
    }

    // The kind has to be set before setSkillInfo, because setGray and updateSkill look at it. A
    // hero who is not laid yet goes through setSkillInfo as well, but with the Hero kind those two
    // do nothing.
    initControl(laid ? eTypeUi::Skill : eTypeUi::Hero);
    if (!laid)
        showPortrait(member("m_pImgHeroIcon"), member("m_pImgHeroQuality"), *hero);
    setSkillInfo();
}

void CBattleCell::setSkillInfo()
{
    showPortrait(member("m_pImgAotuSkillHeroIcon"), member("m_pImgAotuSkillHeroQuality"), *m_hero);
    const skillConfing* skill = m_hero->getSkillConifg();
    if (!skill)
        return;

    member("m_pImgAotuSkillIcon").setPicture(skill->icon);
    // This must come before updateSkill. For a living hero it clears the grey from portrait and
    // skill, and updateSkill then greys the skill alone if it cannot be cast yet; the other way
    // round, an unready skill would look ready.
    setGray(m_hero->isDead());
    if (m_hero->isDead())
        m_heroState = HeroState::Dead;
    else
    {
        updateSkill();
        m_heroState = HeroState::Alive;
    }
    updateHp();
    member("m_pTextRegeValue").format(m_hero->getSkillRage() / kRagePerPoint);
}

void CBattleCell::updateHp()
{
    if (m_hero)
        scaleBar(member("m_pProHeroHp"), static_cast<float>(m_hero->getHp()),
                 static_cast<float>(m_hero->getMaxHP(ATTR_COUNT::Battle)));
}

bool CBattleCell::_showsLivingHerosSkill() const
{
    return m_kind == eTypeUi::Skill && m_hero && !m_hero->isDead();
}

void CBattleCell::updateSkill()
{
    if (!_showsLivingHerosSkill())
        return;

    const CBattleUI& hud = *CBattleUI::singleton();
    const int rageNeeded = m_hero->getSkillRage();
    const int coolDownFrames = hud.getToyCoolDown(m_hero->getID());
    // Both rage values are compared in raw fractions. Only the label divides by kRagePerPoint, so
    // a need of 50000 is shown as 5.
    m_skillReady = coolDownFrames <= 0 && hud.getCurRage() >= rageNeeded && !m_hero->isProcessSkill();

    setSkillGray(!m_skillReady);
    // Rounded down, so the number disappears during the last second while the skill is still grey.
    // If a second had 20 frames, 45 frames would show 2 and 19 would show nothing.
    const int seconds = coolDownFrames / kFramesPerSecond;
    member(kSkillCoolDownLabel).format(seconds).setVisible(seconds > 0);
    member("m_pTextRegeValue").format(rageNeeded / kRagePerPoint);
}

void CBattleCell::updateCoolDown()
{
    if (m_heroState != HeroState::Dead)
        updateSkill();
}

void CBattleCell::onClick()
{
    // m_skillReady is only as fresh as the last updateSkill, so the hero is asked again at the
    // click whether a skill is already running.
    if (m_heroState != HeroState::Dead && _showsLivingHerosSkill() && m_skillReady && !m_hero->isProcessSkill())
        CBattleManager::singleton()->pushSkill(m_hero);
}

void CBattleCell::initInfo(const CLIENT_STRATEGY_DATA& spell)
{
    // Without a hero, updateHp, updateSkill and onClick leave a spell's card alone.
    m_hero = nullptr;
    // Shown again as well as hidden, as for a hero.
    Widget(getRootNode()).setVisible(spell.config != nullptr);
    if (!spell.config)
    {
        m_heroState = HeroState::Empty;
        return;
    }
    initControl(eTypeUi::Spell);
    setStrategyInfo(spell);
}

void CBattleCell::setStrategyInfo(const CLIENT_STRATEGY_DATA& spell)
{
    member("m_pImgLeadSkillIcon").setPicture(StrategyConfigMgr::singleton()->getImgPath() + spell.config->icon);
    if (!spell.upgrade)
        return;

    const int usesLeft = spell.upgrade->upTime - spell.castsUsed;
    member(kUsesLabel).format(usesLeft);
    // A castTime of zero counts as no cooldown, and the manager is not asked.
    const unsigned coolDownMs = spell.castTime != 0 ? CBattleManager::singleton()->getStrageCd(spell) : 0;
    const bool isWornOut = spell.durability < CGlobalConfig::singleton()->geDefaultValue()->attackUseDurability;
    setCd(coolDownMs);
    // Comes last because setCd greys by the cooldown alone. With an upTime of 3 and 3 casts used,
    // no uses are left and the card is grey even when no cooldown runs.
    setGray(coolDownMs != 0 || usesLeft == 0 || isWornOut);
}

void CBattleCell::setCd(unsigned ms)
{
    // Rounded up, unlike a skill's cooldown: 1 to 1000 ms show 1 and 1001 ms show 2, so the number
    // stays until nothing is left.
    const auto seconds = static_cast<int>((ms + kMsPerSecond - 1) / kMsPerSecond);
    member("m_pTextSkillCd").format(seconds).setVisible(seconds > 0);
    setGray(seconds > 0);
}

void CBattleCell::setTimes(int usesLeft)
{
    member(kUsesLabel).format(usesLeft);
    if (usesLeft == 0)
        setGray(true);
}

void CBattleCell::setGray(bool gray)
{
    if (m_kind == eTypeUi::Skill)
    {
        setSkillGray(gray);
        _grayPictures({"m_pImgAotuSkillHeroIcon", "m_pImgAotuSkillHeroQuality"}, gray);
        member(kSkillCoolDownLabel).setVisible(!gray);
    }
    else if (m_kind == eTypeUi::Spell)
    {
        _grayPictures({"m_pImgLeadSkillIcon", "m_pImgLeadSkill", "m_pImgLeadSkillFrame"}, gray);
        // The number that the label shows takes the grey or the normal style.
        const Widget uses = member(kUsesLabel);
        uses.setTextKey(gray ? "r_f_skill_nub_gray" : uses.ownKey(), uses.text());
    }
}

// Separate from setGray so that updateSkill can grey a living hero's skill and leave the portrait
// in colour.
void CBattleCell::setSkillGray(bool gray)
{
    _grayPictures({"m_pImgAotuSkillIcon", "m_pImgAotuSkill"}, gray);
    member("m_pNodeEffect").setVisible(!gray);
}

void CBattleCell::_grayPictures(UIMembers::Names names, bool gray) const
{
    for (const std::string_view name : names)
        member(name).setGray(gray);
}
