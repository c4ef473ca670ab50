/*
 * Compares a hero's figures at its present star with those at the next one, and sends the upgrade
 * when its conditions are met. setHeroID refills the whole dialog, and its fill helpers gather the
 * unmet conditions as bits in m_checkMask, which a click on the upgrade button then reads. Sending
 * changes nothing here: the new star arrives through onHeroDataChanged, which compares it with
 * m_shownStar, celebrates and fills again. When elixir alone is missing, the click offers to buy
 * it, and a confirmed purchase sends the upgrade.
 */
#include "screens/hero/HeroUpgradeUI.h"

#include "Engine/layout/TimelinePlayer.h"
#include "core/audio/AudioManager.h"
#include "data/hero/HeroConfigManager.h"
#include "data/hero/HeroExConfigMgr.h"
#include "data/text/TextConfigManager.h"
#include "net/MessageWriter.h"
#include "player/Player.h"
#include "player/heroes/HeroDataManager.h"
#include "player/worldmap/OrbitMapManager.h"
#include "screens/hero/HeroEffects.h"
#include "screens/shop/ShopUI.h"
#include "ui/TipUIMgr.h"
#include "ui/notices/CFloatTipLayer.h"
#include "ui/widgets/CUILayer.h"

namespace
{
constexpr std::uint16_t kStarSound = 142;
constexpr int kNewValueRows = 5;

// Null when the table has no such star for the hero's lvType. setHeroID takes a null for the next
// star to mean that the highest one is reached.
const HeroStarLV* starRecord(const HeroConfig& config, int star)
{
    return HeroExConfigMgr::singleton()->getHeroStarLV(config.lvType, star);
}

int held(int resourceType)
{
    return GetMainPlayer()->getPlayerResourceByType(resourceType);
}

// The condition rows show their amount in their own colour, or white, and in the "_red" entry when it is short.
void showCondition(const Widget& row, int amount, bool isShort)
{
    if (isShort)
    {
        // The name of the short entry is derived from the row's own key, so a row with the key
        // "term" would show "term_red".
        const std::string key = row.ownKey() + "_red";
        row.setTextKey(key, amount);
        // A "_red" entry of no colour of its own shows white, as the row's own entry does.
        if (const TextInfo* style = TextConfigManager::singleton()->findConfig(key); style && !style->m_bHasColor)
            row.setColor(engine::kWhite);
    }
    else
        row.format(amount).warnIf(false);
}
} // namespace

HeroUpgradeUI::~HeroUpgradeUI()
{
    // The registered callback captures this dialog and must not outlive it.
    HeroDataManager::singleton()->unRegisterHeroDataChangedListener(this);
}

void HeroUpgradeUI::bindController(UIMembers& members)
{
    closeOnTap("m_pBtnClose");
    members.onTap("m_pBtnUpgrade", [this] { onUpgradeButtonClicked(); });
    members.localise({"m_pTextUpgradeTerm", "m_pTextUpgrade", "m_pTextConsume"});
    for (const char* condition : {"Star", "Honer", "Elixir"})
    {
        // A button and its hint point are paired by the same ending. A layout that lacks either
        // one gets no hint for that condition.
        auto* button = members.find<CUILayer>(std::string("m_pBtnHovering_") + condition);
        auto* point = members.find<CUILayer>(std::string("m_pNodeHoveringPoint_") + condition);
        if (button && point)
            button->setTouchDownDelegate([button, point] { CFloatTipLayer::onShowHint(button, point, false); });
    }
}

void HeroUpgradeUI::initData()
{
    HeroDataManager::singleton()->registerHeroDataChangedListener(
        {.owner = this, .onHero = [this](const ClientHeroInfo* hero) { onHeroDataChanged(hero); }});
}

void HeroUpgradeUI::onClose()
{
    HeroDataManager::singleton()->unRegisterHeroDataChangedListener(this);
    m_checkMask = 0;
    // After a reopening, the next celebration adds the effect again instead of rerunning this one.
    m_effectTimeline = nullptr;
}

void HeroUpgradeUI::setHeroID(int heroId)
{
    // Both are reset before the visibility test, so a call while the dialog is hidden leaves the
    // button inactive until a visible fill completes.
    m_checkMask = 0;
    m_isFilled = false;
    if (!isVisible())
        return;
    m_heroId = heroId;
    const ClientHeroInfo* hero = HeroDataManager::singleton()->getHeroInfoByID(heroId);
    if (!hero)
    {
        m_heroId = 0;
        hideUI();
        return;
    }
    const HeroConfig* config = hero->getHeroConfigData();
    const MsgHeroData* record = hero->getServerHeroData();
    // Without a config, a server record or a table entry for the present star there is nothing to
    // compare. The fill then stops with m_isFilled still false.
    const HeroStarLV* now = config && record ? starRecord(*config, record->star) : nullptr;
    if (!now)
        return;
    // Must be set before the helpers run: _fillCurrentStar prints it and _fillConditions looks up
    // the costs by it.
    m_shownStar = record->star;
    member("m_pImgHeroIcon").setPicture(config->bodyFile);

    _fillCurrentStar(*hero, now->maxLvl);
    if (const HeroStarLV* next = starRecord(*config, record->star + 1))
    {
        _fillNextStar(*hero, next->maxLvl);
        _fillConditions(*hero);
    }
    else
    {
        _fillHighestStar();
    }
    m_isFilled = true;
}

void HeroUpgradeUI::_fillCurrentStar(const ClientHeroInfo& hero, int maxLevel)
{
    member("m_pTextHeroName").format(hero.getHeroName(), "");
    member("m_pTextNowStar").format(m_shownStar, "");
    if (const Widget level = member("m_pTextNowValue_1"))
    {
        // The hero must have reached the cap of its present star: level 18 of 20 is marked and
        // blocks the upgrade, level 20 of 20 does not.
        const bool isBelowCap = hero.getCurrentLv() < maxLevel;
        level.format(hero.getCurrentLv(), maxLevel).warnIf(isBelowCap);
        if (isBelowCap)
            m_checkMask |= kLevelShort;
    }
    member("m_pTextNowValue_2").format(hero.getLvMaxHP(), "");
    member("m_pTextNowValue_3").format(hero.getLvBaseAttackVal(), "");
    member("m_pTextNowValue_4").format(hero.getLvBaseDef(), "");
    member("m_pTextNowValue_5").format(hero.getLvBaseFightingCapacity(), "");
}

void HeroUpgradeUI::_fillNextStar(const ClientHeroInfo& hero, int nextMaxLevel)
{
    // Works on a copy of the server record in which only the star is raised, so the preview's
    // figures differ by the star alone. The record is known to exist, as setHeroID has tested it.
    MsgHeroData raised = *hero.getServerHeroData();
    ++raised.star;
    // Built apart from the hero data, so that the real hero's record and camp stay as they are.
    ClientHeroInfo preview;
    preview.initializeAsPreview(raised, /*withSoldiers*/ true);
    member("m_pTextNewStar").format(raised.star, "");
    member("m_pTextNewValue_1").format(preview.getCurrentLv(), nextMaxLevel);
    member("m_pTextNewValue_2").format(preview.getLvMaxHP(), "");
    member("m_pTextNewValue_3").format(preview.getLvBaseAttackVal(), "");
    member("m_pTextNewValue_4").format(preview.getLvBaseDef(), "");
    member("m_pTextNewValue_5").format(preview.getLvBaseFightingCapacity(), "");
}

void HeroUpgradeUI::_fillConditions(const ClientHeroInfo& hero)
{
    // Dereferenced without a test because setHeroID has just found this same entry. The costs
    // stand in the entry of the star being left, not of the one to be reached.
    const HeroStarLV& now = *starRecord(*hero.getHeroConfigData(), m_shownStar);
    if (const Widget stars = member("m_pTextTermValue_1"))
    {
        const bool isShort = now.dungeonStar > OrbitMapManager::singleton()->getStarCount();
        showCondition(stars, now.dungeonStar, isShort);
        if (isShort)
            m_checkMask |= kWorldStarsShort;
    }
    // Both entries are read by index below, so a shorter list must stop here.
    if (now.needUse.size() < 2)
        return;
    const auto [firstType, firstAmount] = now.needUse[0];
    if (const Widget first = member("m_pTextTermValue_2"))
    {
        const bool isShort = firstAmount > held(firstType);
        showCondition(first, firstAmount, isShort);
        if (isShort && firstType == E_Pay_Honour)
            m_checkMask |= kHonourShort;
    }
    const auto [secondType, secondAmount] = now.needUse[1];
    if (const Widget second = member("m_pTextTermValue_3"))
    {
        const bool isShort = secondAmount > held(secondType);
        showCondition(second, secondAmount, isShort);
        if (isShort && secondType == E_Pay_Elixir)
        {
            // This is the full need. The missing part is worked out only at the click, from what
            // the player holds by then.
            m_elixirPurchaseAmount = secondAmount;
            m_elixirPurchaseType = secondType;
            m_checkMask |= kElixirShort;
        }
    }
}

// Clears the columns for the next star and the conditions, since no further star exists, and sets
// the bit that makes a click answer with a tip.
void HeroUpgradeUI::_fillHighestStar()
{
    member("m_pBtnUpgrade").hide();
    for (int row = 1; row <= 3; ++row)
        member(numbered("m_pTextTermValue_", row)).format(0, "");
    member("m_pTextNewStar").format("", "");
    for (int row = 1; row <= kNewValueRows; ++row)
        member(numbered("m_pTextNewValue_", row)).format("", "");
    m_checkMask |= kStarMax;
}

void HeroUpgradeUI::onUpgradeButtonClicked()
{
    // Mended: a fill that stopped early left no conditions, and the click sent the upgrade unchecked.
    if (!m_isFilled)
        return;
    if (m_checkMask == 0)
        return _sendUpgrade();

    // The bits are tested one by one, so several unmet conditions each show their tip. Elixir has
    // none here, as it leads to the purchase below.
    TipUIMgr* tips = TipUIMgr::singleton();
    if (m_checkMask & kLevelShort)
        tips->showSystemTip("h_star_err1");
    if (m_checkMask & kWorldStarsShort)
        tips->showSystemTip("h_star_err2");
    if (m_checkMask & kHonourShort)
        tips->showSystemTip("h_star_err2");
    if (m_checkMask & kStarMax)
    {
        const ClientHeroInfo* hero = HeroDataManager::singleton()->getHeroInfoByID(m_heroId);
        tips->showSystemTip(hero ? localised("h_star_cue2", hero->getHeroName()) : localised("h_star_cue2"));
    }
    // Buying helps only when elixir is the sole gap. A mask of 16 goes on to the shop; 20, which
    // is elixir with a level that is too low, ends here after the level tip.
    if (m_checkMask != kElixirShort)
        return;
    // Only the gap is bought: with 500 needed and 320 held, 180. A confirmed purchase sends the
    // upgrade directly, without waiting for a new fill.
    ShopUI::showBuyResourceUI(m_elixirPurchaseType, m_elixirPurchaseAmount - held(m_elixirPurchaseType),
                              [this](ShopUI::eBuyResourceResult result) {
                                  if (result == ShopUI::eBuyResourceResult::Confirmed)
                                      _sendUpgrade();
                                  else if (result == ShopUI::eBuyResourceResult::ShortOfGems)
                                      closeUI(false);
                              });
}

void HeroUpgradeUI::onHeroDataChanged(const ClientHeroInfo* hero)
{
    if (!hero || hero->getID() != m_heroId)
        return;
    const MsgHeroData* record = hero->getServerHeroData();
    // Must come before setHeroID, which overwrites m_shownStar and with it the only sign that the
    // star is new. Other changes to the hero just refill the dialog.
    if (record && record->star > m_shownStar)
        _celebrate(*hero);
    setHeroID(hero->getID());
}

void HeroUpgradeUI::_celebrate(const ClientHeroInfo& hero)
{
    TipUIMgr::singleton()->showSystemTip(localised("h_star_cue1", hero.getHeroName()));
    AudioManager::singleton()->PlayEffect(kStarSound, false);
    // The first celebration adds the effect and keeps its timeline; later ones replay it, so that
    // effects do not pile up on the node.
    if (m_effectTimeline)
        m_effectTimeline->run(hero_effects::kTimeline);
    else
        m_effectTimeline = hero_effects::addEffect(member("m_pNodeEffect").node(), SC_CCB_EFFECT_ID);
}

void HeroUpgradeUI::_sendUpgrade() const
{
    // The message names the hero but not the star, and neither the mask nor the shown figures
    // change until new hero data arrives.
    MessageWriter(MsgId::UpgradeHeroStar, 12).i32(8, m_heroId).send();
}
