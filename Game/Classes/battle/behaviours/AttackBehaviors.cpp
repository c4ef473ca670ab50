/*
 * Turns a finished chant into launched damage, for single hits, tower volleys and area shells.
 * onEnter fixes the chant time and faces the target; run waits that time out, launches, and then
 * reports to the AI through onAttackOver. A launch hands the damage to CDamage and draws a
 * projectile with the same flight time. Single hits, extra hits and volley shots share
 * hurtSingleTarget, while area attacks fill their own damage and grant neither extra hits nor
 * rage.
 */
#include "battle/behaviours/AttackBehaviors.h"

#include "battle/BattleMath.h"
#include "battle/ai/CDefenseBuildAI.h"
#include "battle/damage/CAreaDamage.h"
#include "battle/feedback/CDamageShow.h"
#include "battle/units/CToy.h"
#include "battle/world/CToyManager.h"
#include "data/settings/CGlobalConfig.h"

namespace
{

constexpr int kFullRageRollMax = 100;
constexpr float kTurretTurnSpeed = 180.0f;

// A turret is drawn in three headings.
float turretHeading(float angle)
{
    constexpr float kEighthTurn = 0.7853982f;
    constexpr float kHalfTurn = 3.1415927f;
    constexpr float kFiveEighthsTurn = 3.926991f;
    constexpr float kLeft = 1.0f;
    constexpr float kMiddle = 90.0f;
    constexpr float kRight = 179.0f;

    // The middle heading covers two separate ranges, up to an eighth turn and from a half to five
    // eighths. So 2.0 gives left, 3.5 middle and 4.5 right.
    if (angle > kFiveEighthsTurn)
        return kRight;
    return angle > kEighthTurn && angle <= kHalfTurn ? kLeft : kMiddle;
}

// A magic hit lands with the attacker's skill hit effect.
void launch(std::unique_ptr<CDamage> damage, CToy* attacker, CToy* victim, bool magicShows)
{
    // Flight time and kind are read first, because the damage is given away by the move below and
    // cannot be asked afterwards.
    const int flightMs = damage->getRemainTime();
    const bool magic = magicShows && damage->isMagic();
    CDamage::getTargetHurt(std::move(damage));
    CDamageShow::createProjectile(attacker, victim, flightMs, attacker->getProjectileTitle(), magic, /*flat*/ false);
}

} // namespace

void CAttackBehavior::onEnter()
{
    if (!m_host)
        return;
    restartTimer();
    m_chantTime = m_host->getChantTime_ms();
    // The attribute halves the chant in whole milliseconds, so 501 becomes 250.
    if (m_host->getExtraAttribute(ExtraAttr::FastToResource) != 0)
        m_chantTime /= 2;
    playFace("attack_1");
    m_host->doChangeDirection(m_target);
}

void CAttackBehavior::run()
{
    if (!m_target || !hasLasted(m_chantTime))
        return;
    // The hits go out before onAttackOver, since the AI may end its host there, as CSuicideAI
    // does.
    doHurtMyTarget();
    attackEvent();
    m_host->doChangeDirection(m_target);
    m_host->doAttack();
    onAttackOverEvent();
    ai().onAttackOver();
    doAddrage();
}

std::unique_ptr<CDamage> CAttackBehavior::createDamage()
{
    // Two rolls are discarded: recorded battles depend on the draw count.
    m_host->getRate();
    m_host->getRate();
    // Comes back unfilled; hurtSingleTarget enters attacker and victim. The area version returns
    // its damage already filled.
    return std::make_unique<CDamage>();
}

void CAttackBehavior::hurtSingleTarget(CToy* victim)
{
    // Going through createDamage makes each hit cost two rolls, extra hits and volley shots
    // included: a volley of three takes six. Adding or dropping a hit therefore shifts later
    // rolls.
    std::unique_ptr<CDamage> damage = createDamage();
    damage->autoCreateNormalDamageParam(m_host, victim);
    launch(std::move(damage), m_host, victim, /*magicShows*/ true);
}

// The extra hits that passive skills grant.
void CAttackBehavior::attackEvent()
{
    if (m_host->isExtraAttributActive(ExtraAttr::AttackTwiceChance))
    {
        CToy* const second = ai().getSecondTargetToy();
        // The AI's second target is measured here, because only the main target has had its range
        // judged for this attack.
        if (second && second->getAttackDistance(m_host->getPos()) <= m_host->getAttackRange(ATTR_COUNT::Battle))
            hurtSingleTarget(second);
    }
    // Independent of the extra hit above: with both active, one attack makes three hits.
    if (m_host->isExtraAttributActive(ExtraAttr::AttackTwiceSameTarget))
        hurtSingleTarget(m_target);
}

void CAttackBehavior::onAttackOverEvent()
{
    const int chance = m_host->getExtraAttribute(ExtraAttr::FullRageChance);
    // A host without the attribute stops at the first test and draws no random number, which
    // leaves the battle's sequence untouched.
    if (chance > 0 && chance >= world().getRandomInt(0, kFullRageRollMax))
        m_host->updateRage(m_host->getMaxRage(), /*initial*/ false);
}

void CAttackBehavior::doAddrage()
{
    // An attacking hero feeds the battle's rage as well as its own; other units fill only their
    // own, and only if they have a rule.
    if (m_host->getCamp() == CAMP_TYPE::Attacker && m_host->getClass() == TOY_CLASS_TYPE::Hero)
        world().addRage(CGlobalConfig::singleton()->getGlobalRage()->rageNormalAttack);
    if (const FightRageAddRules* const rule = m_host->getRageRule())
        m_host->updateRage(rule->rageNormalAttack, /*initial*/ false);
}

void CToerAttackBehavior::doHurtMyTarget()
{
    // The enemy map belongs to this kind of AI. Under another AI the volley launches nothing, yet
    // the attack still runs to its end.
    const auto* const tower = dynamic_cast<const CDefenseBuildAI*>(&ai());
    if (!tower)
        return;
    // The map is read out in full before the first shot, so a shot that changes it cannot upset
    // the loop.
    ToysByDistance enemies;
    for (const auto& [id, enemy] : tower->getEnemyMap())
    {
        if (enemy->isLiving())
            enemies.emplace(m_host->getDistance(enemy->getPos()), enemy);
    }

    // This is the number of targets, not of hits on one. With 3 shots and five enemies at
    // different distances the nearest three are hit once each; with two enemies the third shot is
    // not made.
    int shotsLeft = m_host->getAOENumber();
    for (auto nearest = enemies.begin(); nearest != enemies.end() && shotsLeft > 0; ++nearest, --shotsLeft)
        hurtSingleTarget(nearest->second);
}

void CAreaAttackBehavior::onEnter()
{
    if (!m_host)
        return;
    restartTimer();
    m_chantTime = static_cast<int16_t>(m_host->getChantTime_ms());
    playFace("attack_1");
    // The whole unit faces the target first, then the turret takes one of its three headings.
    m_host->doChangeDirection(m_target);
    changeDirection();
}

void CAreaAttackBehavior::run()
{
    // A subclass that needs no target fires on the chant time alone, so m_target may still be null
    // further on; changeDirection tests it again for that reason.
    if ((needsTarget() && !m_target) || !hasLasted(m_chantTime))
        return;
    // An area attack always lands with the plain hit effect, also the blast of a trap.
    launch(createDamage(), m_host, m_target, /*magicShows*/ false);
    changeDirection();
    m_host->doAttack();
    ai().onAttackOver();
}

void CAreaAttackBehavior::changeDirection()
{
    IModel* const model = m_host->getModel();
    if (!model || !m_target)
        return;
    const CellPos from = m_host->getFocusPoint();
    const CellPos to = m_target->getFocusPoint();
    model->changeDirection(turretHeading(battle_math::heading(to.x - from.x, to.y - from.y)), kTurretTurnSpeed,
                           /*stopOnly*/ false);
}

std::unique_ptr<CDamage> CAreaAttackBehavior::createDamage()
{
    // The radius is read anew for each shot, so a change in battle can turn a bursting shell into
    // a single hit or back. No rolls are discarded here, unlike in CAttackBehavior.
    const bool bursts = m_host->getAOERadius(ATTR_COUNT::Battle) > 0;
    std::unique_ptr<CDamage> damage = bursts ? std::make_unique<CAreaDamage>() : std::make_unique<CDamage>();
    damage->autoSpecialDamageParam(m_host, m_target);
    damage->autoCreateNormalDamageParam(m_host, m_target);
    return damage;
}
