/*
 * Supplies the steps in which the blast skills differ, while CSkillBaseBehavior drives the cast.
 * changeTarget may first move the target, then doCreateDamage prepares a blast, which the base
 * fills and sends. The line attack replaces castSkillDamage because it launches one blast per
 * cell, and the skill that leaves a spell replaces run as a whole. The firing steps rely on the
 * base to call them only with a target and a level.
 */
#include "battle/behaviours/skills/AreaSkills.h"

#include "battle/BattleMath.h"
#include "battle/ai/CAIBase.h"
#include "battle/damage/CAreaDamage.h"
#include "battle/feedback/CDamageShow.h"
#include "battle/spells/CSkillMedicinal.h"
#include "battle/targeting/BestUnit.h"
#include "battle/units/CToy.h"
#include "battle/world/CToyManager.h"
#include "data/battle/CSkillConfingMgr.h"
#include "data/battle/StrategyConfigMgr.h"

namespace
{

constexpr int kTeleportOutEffect = 2108;
constexpr int kTeleportInEffect = 2109;
constexpr int kWaveEffect = 2114;

void playGroundEffect(int effectId, const CellPos& cell)
{
    CDamageShow::playGroundEffect(effectId, static_cast<float>(cell.x), static_cast<float>(cell.y));
}

} // namespace

std::unique_ptr<CDamage> CSkillAreaAttackBehavior::doCreateDamage()
{
    auto blast = std::make_unique<CAreaCombomDamage>();
    blast->autoSpecialDamageParam(m_host, m_target);
    blast->setReachOf(*m_level);
    if (isNeedAddBuff())
        blast->setBuffId(m_level->buffTypeId);
    return blast;
}

void CSkillAreaAttackBehavior::doOnInitDamage(CDamage& damage, CToy& /*victim*/)
{
    // The virtual getWoundedToy lets a subclass choose between a fixed cell and a followed unit
    // without building another blast.
    damage.setDamageWound(getWoundedToy());
}

void CSkillAreaToLeastHp::changeTarget()
{
    ToysByDistance inRange;
    world().getTargetInRadiusOptimize(m_host->getMapManager(), enemyCamp(), m_host->doGetTargetAltudeType(),
                                      static_cast<short>(m_host->getAttackRange(ATTR_COUNT::Battle)), m_host->getPos(),
                                      inRange, /*withTraps*/ false);
    // The AI's target is the first minimum, so an empty search keeps it. The comparison is strict,
    // so the earlier unit wins a tie: a target with 50 HP against enemies with 80, 30 and 30 gives
    // the first of the two with 30.
    for (const auto& [distance, enemy] : inRange)
    {
        if (enemy->getHp() < m_target->getHp())
            m_target = enemy;
    }
}

void CTeleportAttackBehavior::changeTarget()
{
    // The tower must be chosen first, because the jump lands beside m_target. Both ground effects
    // read the host's current cell, so one is played before the jump and the other after it.
    lockOnNearestTower();
    m_host->addBuff(m_level->buffTypeId, nullptr);
    playGroundEffect(kTeleportOutEffect, m_host->getPos());
    jumpToTarget();
    playGroundEffect(kTeleportInEffect, m_host->getPos());
}

void CTeleportAttackBehavior::lockOnNearestTower()
{
    CToy* const tower = bestUnit(
        world().getToyList(enemyCamp()),
        [](const CToy& unit) { return !unit.isDead() && unit.getClass() == TOY_CLASS_TYPE::Tower; },
        [&](const CToy& unit) { return m_host->getDistance(unit.getPos()); });
    if (!tower)
        return;
    // The AI's target and lock are changed along with the skill's own, so that all three agree.
    // Without a tower they all stay as they were.
    m_target = tower;
    ai().setMyTarget(tower);
    ai().setLockTarget(tower);
}

// With no free cell beside the target, the caster stays where it is.
void CTeleportAttackBehavior::jumpToTarget()
{
    CellPos landing = m_host->getPos();
    m_target->getAttackPoint(m_host, landing);
    m_host->setCoordinate(CCoordinate(landing));
    ai().stopWalk();
    ai().onResetPosition();
}

std::unique_ptr<CDamage> CSkillAreaBuffBehavior::doCreateDamage()
{
    // The damage names the caster as both source and victim and has its hurt switched off, which
    // leaves the buff and the level's reach.
    auto blessing = std::make_unique<CAreaCombomDamage>();
    blessing->autoSpecialDamageParam(m_host, m_host);
    blessing->setEvent(false);
    blessing->setRageEffect(false);
    blessing->setHurt(false);
    blessing->setBuffId(m_level->buffTypeId);
    blessing->setReachOf(*m_level);
    return blessing;
}

// The wave is this skill's only projectile, so it reports no flight.
int CSkillLineAttack::castSkillDamage()
{
    std::vector<CellPos> cells;
    world().getLinePoints(m_host, m_target, m_level->mirrorNum, m_level->mirrorDamage, cells);
    if (cells.empty())
        return kNoFlight;

    // The time is that of the whole way to the last cell; the blasts share it out below.
    const int totalMs = CDamage::flightTime(m_host->getDistance(cells.back()), m_host->doGetProjectileSpeed(true));
    showWave(cells.back(), totalMs);
    // With no flight time there is nothing to share out: the wave is shown, but no blast is
    // launched.
    if (totalMs == 0)
        return kNoFlight;

    // Each blast waits for its share of the flight. With 1000 ms and 5 cells they start after 0,
    // 200, 400, 600 and 800 ms. The division is done in floats so that fractions are not lost
    // before the multiplication.
    const float msPerCell = static_cast<float>(totalMs) / static_cast<float>(cells.size());
    for (size_t i = 0; i < cells.size(); ++i)
        launchBlast(cells[i], battle_math::toInt(msPerCell * static_cast<float>(i)));
    return kNoFlight;
}

void CSkillLineAttack::showWave(const CellPos& end, int flightMs) const
{
    IModel* const model = m_host->getModel();
    if (!model)
        return;
    ProjectileModelParam flight{.fromX = static_cast<float>(m_host->getPos().x),
                                .fromY = static_cast<float>(m_host->getPos().y),
                                .toX = static_cast<float>(end.x),
                                .toY = static_cast<float>(end.y),
                                .flightTimeMs = flightMs,
                                .fromNode = eEffectType::Fire,
                                .toNode = eEffectType::HitRandom};
    model->setProjectileEffect(kWaveEffect, flight, nullptr);
    model->setProjectileEffect(m_host->getSkillProjectile(), flight, nullptr);
}

void CSkillLineAttack::launchBlast(const CellPos& cell, int delayMs) const
{
    // These blasts do not pass through castSkill, so their normal and skill numbers are both
    // filled in here before they are sent.
    auto blast = std::make_unique<CAreaCombomDamage>();
    blast->setBuffId(m_level->buffTypeId);
    blast->autoCreateNormalDamageParam(m_host, m_target);
    blast->autoSkillDamageParam(m_host, cell);
    blast->setRemainTime(delayMs);
    blast->setMagic(true);
    CDamage::getTargetHurt(std::move(blast));
}

void CSkillMecinalBehavior::run()
{
    // This run does not look at attackBeforeChart: the spell is placed when the chant is over. The
    // AI is told before the rage is spent, the reverse of the base's order.
    if (!isChantOver())
        return;
    changeDirection();
    if (m_level)
        placeSpell();
    ai().onSkillCastOver();
    decRage();
}

void CSkillMecinalBehavior::placeSpell() const
{
    const StrategyConfig* const strategy = StrategyConfigMgr::singleton()->getStrategyConfig(m_level->mirrorNum);
    const auto strategyLevel = static_cast<size_t>(m_level->mirrorBaseAttackRate);
    // Levels count from 0: with 3 upgrades, 0 to 2 are accepted and 3 places nothing. The cast
    // still ends and costs its rage.
    if (!strategy || strategyLevel >= strategy->upgrades.size())
        return;

    auto spell = std::make_unique<CSkillMedicinal>();
    spell->setCamp(m_host->getCamp());
    spell->setBuffId(m_level->buffTypeId);
    spell->setRadius(m_level->damageRadius);
    spell->setLastTime(m_level->mirrorLiveTime);
    spell->setTargetTpye(TOY_CLASS_FOR_AI::Any);
    spell->setConfig(strategy);
    spell->setInfo(&strategy->upgrades[strategyLevel]);
    const auto attack = static_cast<float>(m_host->getDamage(ATTR_COUNT::Battle));
    // The percentage is used as a plain factor: an attack of 200 with 1.5 gives 300.
    spell->setAttack(battle_math::toInt(attack * m_level->commonDamagePercent));
    world().pushSkillMedicinalIntoBattle(std::move(spell), m_target->getPos());
}
