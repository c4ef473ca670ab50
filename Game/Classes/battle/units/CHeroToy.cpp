/*
 * Builds a hero from its table rows, gives it skills, rage and a troop, and keeps the last two
 * going during the fight. init() must succeed and the camp must be set before setBaseInfo(), which
 * loads the skills, prepares the troop and fills in the starting rage. onEnterScence() then lays
 * out the release cells and lets out the first soldiers. From there runPopSolider() releases the
 * rest step by step, while runRage() turns elapsed battle time into rage through updateRage(),
 * which also informs the model and the world.
 */
#include "battle/units/CHeroToy.h"

#include "battle/feedback/CAudioPlay.h"
#include "battle/units/CBattleToyFactory.h"
#include "battle/units/MSG_BATTLE_HERO_INFO.h"
#include "battle/world/CToyManager.h"
#include "core/SSAutoProduct.h"
#include "data/TableLookup.h"
#include "data/battle/CSkillConfingMgr.h"
#include "data/hero/HeroConfigManager.h"
#include "data/hero/HeroExConfigMgr.h"
#include "data/settings/CGlobalConfig.h"
#include "data/text/TextConfigManager.h"

#include <algorithm>

namespace
{
// Registers the class at static initialisation under the id that the factory uses for heroes.
const SSAutoProduct<int, CToy>::Registration<CHeroToy> registration(kHeroClassId);

// The soldiers per step asked for on the defending side, in place of the hero's own
// preFrameLayCount.
constexpr float kWholeTroopAtOnce = 999.0f;
constexpr int kRageWithoutSkill = 100000; // More than any bar holds.
constexpr const char* kSkillNameLayout = "resource/hero/e_h_skill_name.ccbi";

// Level 1 gives the first value unchanged, and each further level adds the growth once. With 100,
// a growth of 12.5 and level 3, the sum is 100 + 2 * 12.5 = 125. The fraction is kept until the
// final conversion, so it is not lost level by level.
int valueAtLevel(int atFirstLevel, float growth, int level)
{
    return battle_math::toInt(static_cast<float>(atFirstLevel) + static_cast<float>(level - 1) * growth);
}
} // namespace

// The camp argument is ignored, because the factory has already set the camp. All three rows must
// exist: if one is missing the result is false, and the level, stats and rage rule are left as
// they were.
bool CHeroToy::init(int heroId, int level, CAMP_TYPE, int quality, int star)
{
    const HeroConfigManager* heroes = HeroConfigManager::singleton();
    m_config = heroes->GetConfig(heroId);
    m_quality = heroes->GetConfig(heroId, quality);
    m_star = heroes->GetConfig(heroId, quality, star);
    if (!m_config || !m_quality || !m_star)
        return false;

    const HeroExConfigMgr* growth = HeroExConfigMgr::singleton();
    m_level = level;
    // Attack and health are worked out once here, so a later change of level needs another init().
    // Extras are not included and are added by the getters on each call.
    m_damage = valueAtLevel(m_star->atk, m_quality->atkGrow, level);
    m_maxHp = valueAtLevel(m_star->hp, m_quality->hpGrow, level);
    // Speed depends on the hero's speed type and star, not on its level.
    m_moveSpeed = static_cast<float>(growth->getMoveSpeed(m_config->spdType, star));
    m_rageRule = growth->getRageRule(m_config->rageType);
    return true;
}

// Fails without a message or a successful config lookup. Meant to run once per hero, as the
// starting rage is added to the rage already there.
bool CHeroToy::setBaseInfo(const MSG_BATTLE_HERO_INFO* info)
{
    if (!info || !m_config)
        return false;

    const CSkillConfingMgr* skills = CSkillConfingMgr::singleton();
    m_skill = skills->getSkillConfig(m_config->autoSkill);
    m_skillLevel = skills->getSkillLvConfig(m_config->autoSkill, info->skillLevel);
    // A defender's tactic rows stay null, so its tactic effect, sound and cooldown read as 0.
    if (getCamp() == CAMP_TYPE::Attacker)
    {
        m_tactic = skills->getSkillConfig(info->tacticSkillId);
        m_tacticLevel = skills->getStraSkillConfig(info->tacticSkillId);
    }

    m_retinueTypeId = info->soldierId;
    m_retinueLevel = info->level; // The hero's own level, not that of its soldiers.
    // Without soldiers the release mode keeps its value, None by default, and then no formation or
    // pacing is made.
    if (info->soldierCount != 0)
    {
        createRetinues(info->soldierId, info->soldierLevel, info->soldierCount, getCamp());
        setLayTroop(getCamp() == CAMP_TYPE::Attacker ? E_LAY_TROOP::Attack : E_LAY_TROOP::Defend);
    }
    // The passive skill is added before onInitRage() reads the StartRage extra, so anything it
    // adds there is counted.
    if (info->passiveSkillId != 0)
        addPassiveSkill(info->passiveSkillId);
    // This must come after setLayTroop(), since it reads the mode to decide what to make.
    onCreateLayTroop();
    onInitRage();
    onInformation();
    return true;
}

void CHeroToy::onEnterScence()
{
    // The cells have to be laid out before the first release step, which takes its places from
    // them.
    createLayQueue(this, m_layCells);
    doPopSolider();
    // In the arena a defending hero does not register its cells.
    if (getCamp() == CAMP_TYPE::Defender && !isArenaToy())
        doRegRangleCells();
    CToy::onEnterScence();
    if (IModel* model = getModel())
    {
        model->showLV(m_level, m_quality ? m_quality->quality : 1, eModelHPBarStyle::Permanent);
        model->showAP(true, eModelHPBarStyle::Permanent);
    }
    updateModelHp();

    // This starts an attacker's rage timer. A defender's waits for the first blow.
    updateRage(0, /*initial*/ getCamp() == CAMP_TYPE::Defender);
}

void CHeroToy::onCreateLayTroop()
{
    // A hero without a troop keeps both pointers null, which makes createLayQueue() and
    // doPopSolider() do nothing.
    if (m_layMode != E_LAY_TROOP::Attack && m_layMode != E_LAY_TROOP::Defend)
        return;
    m_formation = std::make_unique<CLayChoiceMatrix>();
    // The flag is on for a defender, whose soldiers may be released outside the deploy area.
    m_formation->setIngorePosteEnable(m_layMode == E_LAY_TROOP::Defend);
    m_pacing = std::make_unique<CLayTroopIinterval>();
}

// Without a formation the output is left untouched, not cleared.
void CHeroToy::createLayQueue(const CToy* around, std::vector<CellPos>& out)
{
    if (m_formation)
        m_formation->createLayQueue(around, out);
}

// Uses a temporary formation with the defender's setting, so it works even when this hero has no
// troop and leaves m_formation alone.
void CHeroToy::createMirrLayQueue(const CToy* around, std::vector<CellPos>& out)
{
    CLayChoiceMatrix formation;
    formation.setIngorePosteEnable(true);
    formation.createLayQueue(around, out);
}

// Takes one more release step while soldiers are still waiting. Once all are out the pacing is
// dropped, and further calls have no effect.
void CHeroToy::runPopSolider()
{
    if (getPopSolider() < getMySoldierCount())
        doPopSolider();
    else
        m_pacing.reset();
}

void CHeroToy::doPopSolider()
{
    if (!m_pacing)
        return;
    // The attacker's rate can be read without a null check, because m_pacing is made only by
    // setBaseInfo(), after it has checked m_config.
    const float soldiersPerStep = getCamp() == CAMP_TYPE::Defender ? kWholeTroopAtOnce : m_config->preFrameLayCount;
    // The pacing gets the number released so far and returns the new number, which is where the
    // next step goes on.
    setPopSolider(m_pacing->layTroop(this, getPopSolider(), soldiersPerStep, m_layCells));
}

// The starting rage is the StartRage extra plus the rule's starting amount for the hero's side. It
// is marked as initial so that it does not start the rage timer.
void CHeroToy::onInitRage()
{
    const auto begin =
        getCamp() == CAMP_TYPE::Attacker ? &FightRageAddRules::rageAtkBegin : &FightRageAddRules::rageDefBegin;
    updateRage(getExtraAttribute(ExtraAttr::StartRage) + fieldOrZero(m_rageRule, begin), /*initial*/ true);
}

// Adds the change and keeps the result between 0 and the maximum: 90 plus 30 with a maximum of 100
// gives 100, and 20 minus 50 gives 0. An invincible hero neither gains nor loses rage, and its
// timer does not start. A change of 0 still refreshes the bar and informs the world.
void CHeroToy::updateRage(int delta, bool initial)
{
    if (isInvincible())
        return;
    const int oldRage = m_rage;
    const int maxRage = getMaxRage();
    m_rage = std::max(std::min(oldRage + delta, maxRage), 0);

    if (IModel* model = getModel())
    {
        // A hero whose rules give no bar keeps it empty rather than dividing by zero.
        const float ratio = maxRage > 0 ? static_cast<float>(m_rage) / static_cast<float>(maxRage) : 0.0f;
        model->updateAP(ratio, IModel::kKeepColour);
    }
    if (CToyManager* world = getToyManager())
    {
        // Only the first change that is not initial sets the timer. After that runRage() moves it
        // on, and resetting it here would lose time not yet counted.
        if (!initial && m_rageTime == 0)
            m_rageTime = world->getBattleTime();
        // The world gets the old value and can read the new one from the hero.
        world->onRageChange(oldRage, this);
    }
}

// Gains rage for the battle time since the last call. With a last time of 5000, a current time of
// 5200 and a rate of 2, the gain is 200 * 2 = 400 before the limit applies.
void CHeroToy::runRage()
{
    const CToyManager* world = getToyManager();
    if (m_rageTime == 0 || !world)
        return;
    const int elapsed = world->getBattleTime() - m_rageTime;
    // The timer moves on even when no rage is added, so time spent invincible or on shared rage is
    // not paid out later.
    m_rageTime = world->getBattleTime();
    if (elapsed >= 0 && !usesSharedRage())
        updateRage(elapsed * fieldOrZero(m_rageRule, &FightRageAddRules::rageTime), /*initial*/ false);
}

// The test is against a full bar, not against getSkillRage(). A hero without a skill level row
// cannot cast, however full the bar is.
bool CHeroToy::isCanCastSkill() const
{
    return m_skillLevel && m_rage >= getMaxRage();
}

// Each cast so far moves one place along the list, and the last cost then repeats. With costs of
// 100 and 150, the first cast costs 100, and the second and later ones 150.
int CHeroToy::getSkillRage() const
{
    // A level row that lists no costs is taken as one without a skill, where the list has no last entry to repeat.
    if (!m_skillLevel || m_skillLevel->attackRage.empty())
        return kRageWithoutSkill;
    const std::vector<int>& costs = m_skillLevel->attackRage;
    return m_castCount < costs.size() ? costs[m_castCount] : costs.back();
}

void CHeroToy::onBindModel()
{
    if (getModel() && m_quality)
        getModel()->setQuality(getHeroType());
}

// Without a model there is no effect, name or sound. With one, the sound is requested even if the
// skill rows are missing.
void CHeroToy::onSkillSuc()
{
    if (!getModel())
        return;
    if (m_skill && m_skillLevel)
    {
        playModelEffect(m_skill->effect, eEffectType::HitCentre);
        _showSkillName();
    }
    CAudioPlay::playSoundEffct(getSkillSound());
}

// Dereferences the skill rows and the model unchecked, so the caller must have tested them, as
// onSkillSuc() does.
void CHeroToy::_showSkillName() const
{
    const TextConfigManager* texts = TextConfigManager::singleton();
    const SSString name = texts->getConfig(m_skill->nameId.c_str())->m_sText;
    const TextInfo* style = texts->getConfig("f_skill_font");
    // The style entry serves twice: its text is the pattern for the name and level, and the entry
    // itself is passed on for the drawing.
    getModel()->raiseTextWithEffect(kSkillNameLayout, style->m_sText.format(name, m_skillLevel->level).c_str(), style);
}

// A skill has its own projectile speed. The ordinary attack takes its speed from the quality row,
// so it can differ between qualities of one hero.
int CHeroToy::doGetProjectileSpeed(bool skill) const
{
    if (skill)
        return m_skill ? m_skill->projectileSpeed : kNoProjectile;
    return m_quality ? m_quality->projectileSpeed : kNoProjectile;
}

int CHeroToy::getTypeID() const
{
    return fieldOrZero(m_config, &HeroConfig::id);
}

int CHeroToy::getStar() const
{
    return fieldOrZero(m_star, &HeroConfigStar::star);
}

int CHeroToy::getQuality() const
{
    return fieldOrZero(m_quality, &HeroConfigQty::quality);
}

int CHeroToy::getHeroType() const
{
    return fieldOrZero(m_config, &HeroConfig::heroType);
}

int CHeroToy::getMaxHP(ATTR_COUNT count) const
{
    return withExtra(m_maxHp, ExtraAttr::MaxHp, count);
}

int CHeroToy::getDamage(ATTR_COUNT count) const
{
    return damageFrom(m_damage, count);
}

// Defence comes straight from the star row and does not grow with the level, unlike attack and
// health.
int CHeroToy::getDefendValueForDamage(ATTR_COUNT count) const
{
    return withExtra(fieldOrZero(m_star, &HeroConfigStar::def), ExtraAttr::Defence, count);
}

int CHeroToy::getCoolDownTime_ms(ATTR_COUNT count) const
{
    return withExtra(fieldOrZero(m_config, &HeroConfig::cd), ExtraAttr::CoolDown, count);
}

int CHeroToy::getChantTime_ms() const
{
    return fieldOrZero(m_config, &HeroConfig::singTime);
}

float CHeroToy::getSpeed(ATTR_COUNT count) const
{
    return speedFrom(m_moveSpeed, count);
}

int CHeroToy::getAttackRange(ATTR_COUNT count) const
{
    return withExtra(fieldOrZero(m_config, &HeroConfig::range), ExtraAttr::AttackRange, count);
}

int CHeroToy::getAttackType() const
{
    return m_config ? m_config->atkType : kNoType;
}

int CHeroToy::getDefendType() const
{
    return m_config ? m_config->defType : kNoType;
}

TOY_CLASS_TYPE CHeroToy::doGetPreferTarget() const
{
    return preferTargetFrom(fieldOrZero(m_config, &HeroConfig::atkFavorite));
}

ALTITUDE_TYPE CHeroToy::doGetAltitude() const
{
    return m_config ? static_cast<ALTITUDE_TYPE>(m_config->moveType) : ALTITUDE_TYPE::All;
}

// The fallback is GroundAndAir here, where a soldier without a row gives All.
ALTITUDE_TYPE CHeroToy::doGetTargetAltudeType() const
{
    return m_config ? static_cast<ALTITUDE_TYPE>(m_config->atkTarget) : ALTITUDE_TYPE::GroundAndAir;
}

int CHeroToy::getPatrolRaidus() const
{
    return CGlobalConfig::singleton()->getHeroPatrol();
}

// A hero without a rage rule has a maximum of 0, so updateRage() holds its rage at 0.
int CHeroToy::getMaxRage() const
{
    return fieldOrZero(m_rageRule, &FightRageAddRules::rageMax);
}

// This is the cooldown of the tactic, not of the automatic skill.
int CHeroToy::getSkillCoolDownFrame() const
{
    return fieldOrZero(m_tacticLevel, &skillLvConfing::coolDownFrame);
}

// The returned text belongs to the config row and must not be freed.
const char* CHeroToy::getModelFile() const
{
    return m_config ? m_config->modelFile.c_str() : nullptr;
}

const char* CHeroToy::getIconFileR() const
{
    return m_config ? m_config->iconFileR.c_str() : nullptr;
}

const char* CHeroToy::getIconFileS() const
{
    return m_config ? m_config->iconFileS.c_str() : nullptr;
}

// The projectile goes with the quality row, as its speed does, while the skill's projectile comes
// from the skill row.
int CHeroToy::getProjectileTitle() const
{
    return fieldOrZero(m_quality, &HeroConfigQty::projectile);
}

int CHeroToy::getSkillProjectile() const
{
    return fieldOrZero(m_skill, &skillConfing::projectile);
}

int CHeroToy::getHitEffect() const
{
    return fieldOrZero(m_config, &HeroConfig::hitEffect);
}

int CHeroToy::getSkillHitEffect() const
{
    return fieldOrZero(m_skill, &skillConfing::hitEffect);
}

// Taken from the tactic row, so it is 0 for a defender.
int CHeroToy::getTraicEffect() const
{
    return fieldOrZero(m_tactic, &skillConfing::effect);
}

int CHeroToy::getGroundEffect() const
{
    return fieldOrZero(m_config, &HeroConfig::groundEffect);
}

int CHeroToy::getGroundSkillEffect() const
{
    return fieldOrZero(m_skill, &skillConfing::groundEffect);
}

int CHeroToy::getDeadEffect() const
{
    return fieldOrZero(m_config, &HeroConfig::deadEffect);
}

int CHeroToy::getAttackSound() const
{
    return fieldOrZero(m_config, &HeroConfig::atkSound);
}

int CHeroToy::getHitSound() const
{
    return fieldOrZero(m_config, &HeroConfig::hitSound);
}

int CHeroToy::getDeadSound() const
{
    return fieldOrZero(m_config, &HeroConfig::deathSound);
}

int CHeroToy::getBirthSound() const
{
    return fieldOrZero(m_config, &HeroConfig::birthSound);
}

int CHeroToy::getSkillSound() const
{
    return fieldOrZero(m_skill, &skillConfing::soundId);
}

// The tactic's sound, as opposed to getSkillSound(), which belongs to the automatic skill.
int CHeroToy::getStrategySound() const
{
    return fieldOrZero(m_tactic, &skillConfing::soundId);
}
