/*
 * Drives a walking unit from the choice of a target to the blow and back. onThinkOver follows the
 * path that the choice left in m_path, onArrived aims and attacks, and an attack out of reach
 * becomes a new chase. The cool-down then repeats the attack or thinks again. Deaths and calls for
 * revenge come from outside and change the targets, at once or by way of m_rethinkPending.
 */
#include "battle/ai/CMobileAI.h"

#include "battle/units/CToy.h"
#include "battle/world/CToyManager.h"

namespace
{

bool isHeroOrSoldier(const CToy* unit)
{
    return unit && (unit->getClass() == TOY_CLASS_TYPE::Soldier || unit->getClass() == TOY_CLASS_TYPE::Hero);
}

} // namespace

void CMobileAI::doRethink()
{
    // Both states are left to run out; the thinking follows when they report their end.
    if (isIn(BehaviorType::CoolDown) || isInBeatBackStatus())
        m_rethinkPending = true;
    else
        think();
}

void CMobileAI::onThinkOver()
{
    if (m_target)
        move();
    else
        rest();
}

void CMobileAI::onArrived()
{
    if (isInBeatBackStatus())
        return;
    m_walk.clearPath();
    if (!m_target)
    {
        rest();
        return;
    }
    aimAttack();
    attack();
}

void CMobileAI::onTargetDead(CToy* dead)
{
    // Only the death of the lock target voids both. When a wall in between falls, the lock stays
    // and the next choice seeks the way to it again.
    if (dead == m_lockTarget)
    {
        setLockTarget(nullptr);
        setMyTarget(nullptr);
    }
    doRethink();
}

// Calls for revenge: the host itself first, then the heroes of its camp nearby.
void CMobileAI::onUnderAttack(CToy* attacker)
{
    if (!attacker || !m_host)
        return;
    ToyList avengers{m_host};
    if (const CToyManager* const world = m_host->getToyManager())
        world->getHeroInRadius(m_host->getPos(), m_host->getRevengecryRadius(), m_host->getCamp(), avengers);
    for (CToy* const avenger : avengers)
        avenger->onRevengecry(attacker);
}

void CMobileAI::onRevengecry(CToy* attacker)
{
    if (isFreeToAnswer(attacker) && canReveng())
        turnOn(attacker);
}

void CMobileAI::breakOff()
{
    changeBehavior(m_idle.get());
    stopWalk();
    if (m_host)
        m_host->changeMovementState(&m_walk);
    commitTo(nullptr);
}

void CMobileAI::attackWithDistance()
{
    if (isInAttackDistance())
        attack();
    else
        chaseTarget();
}

void CMobileAI::rest()
{
    stopWalk();
    commitTo(nullptr);
    doRethink();
}

void CMobileAI::calcuPathToTarget()
{
    stopWalk();
    if (!m_choice)
        return;
    setMyTarget(m_choice->getPathTo(m_lockTarget));
    setLockTarget(m_choice->getLockTarget());
    if (m_target)
        m_choice->getPathToMyTarget(m_path);
}

void CMobileAI::move()
{
    if (m_path.empty())
    {
        onArrived();
        return;
    }
    if (m_move)
        m_move->setTarget(m_target);
    changeBehavior(m_move.get());
    startWalk();
}

void CMobileAI::chaseTarget()
{
    calcuPathToTarget();
    // An empty path counts as an arrival, which would chase again without end. Mark time for a step instead.
    if (m_path.empty() && m_target && !isInAttackDistance())
        m_path.push_back(m_host->getPos());
    move();
}

bool CMobileAI::isInAttackDistance() const
{
    return m_host && m_target &&
           m_target->getAttackDistance(m_host->getPos()) <= m_host->getAttackRange(ATTR_COUNT::Battle);
}

void CMobileAI::strikeWith(IBehavior* behavior)
{
    changeBehavior(behavior);
    // Without the flag, the cool-down would end in another attack on the dead unit instead of a
    // new choice.
    if (m_target && m_target->isDead())
        m_rethinkPending = true;
}

void CMobileAI::castOrAttack(bool mayCast)
{
    // The caller vouches that m_skill is set, as its own test includes hasUsableSkill.
    if (mayCast)
    {
        m_skill->setTarget(m_target);
        strikeWith(m_skill.get());
    }
    else if (isInAttackDistance())
    {
        aimAttack();
        strikeWith(m_attack.get());
    }
    else
    {
        chaseTarget();
    }
}

bool CMobileAI::hasUsableSkill() const
{
    return m_host && m_skill && m_host->getExtraAttribute(ExtraAttr::Silence) <= 0;
}

bool CMobileAI::isStrikableEnemy(const CToy* unit) const
{
    return unit && m_host && !unit->isDead() && unit->getCamp() != m_host->getCamp() && m_host->canStrike(*unit);
}

bool CMobileAI::isOutOfRevengecryRaidus(const CToy* unit) const
{
    return m_host->getDistance(unit->getPos()) > m_host->getRevengecryRadius();
}

bool CMobileAI::isFreeToAnswer(const CToy* attacker) const
{
    // A fight with a hero or soldier is not broken off, one with another class may be. The first
    // test also rules out the null pointers that the radius test below would follow.
    if (!isStrikableEnemy(attacker) || isHeroOrSoldier(m_target) || isHeroOrSoldier(m_lockTarget))
        return false;
    if ((m_lockTarget && m_lockTarget->isForceRevengecry()) || isOutOfRevengecryRaidus(attacker))
        return false;
    // A unit that prefers one class answers only when the enemy camp has none of it left alive.
    const TOY_CLASS_TYPE preferred = m_host->doGetPreferTarget();
    return preferred == TOY_CLASS_TYPE::Any ||
           m_host->getToyManager()->isAllDead(CToyManager::getEnemyCamp(m_host->getCamp()), preferred);
}

bool CMobileAI::turnOn(CToy* enemy)
{
    // The path led to the old goal. A busy unit finds the enemy as its lock target at the next
    // choice and keeps to it while it lives.
    m_path.clear();
    commitTo(enemy);
    if (!isIn(BehaviorType::Idle))
        return false;
    attack();
    return true;
}
