/*
 * Picks one attacker out of those in range and shoots at it in a loop of think, attack and
 * cool-down. The range reports maintain the map of candidates, and losing the target or meeting a
 * preferred one leads through doRethink to a new search.
 */
#include "battle/ai/CDefenseBuildAI.h"

#include "battle/units/CToy.h"

#include <utility>

void CDefenseBuildAI::think()
{
    changeBehavior(m_think.get());
    m_target = getNextTarget();
    if (m_target)
        m_target->addEnemy(m_host);
}

void CDefenseBuildAI::doRethink()
{
    // During a cool-down the wish is only noted, so a change of target cannot shorten the pause
    // between shots.
    if (isIn(BehaviorType::CoolDown) || isInVertigo())
        m_rethinkPending = true;
    else
        think();
}

void CDefenseBuildAI::attack()
{
    aimAttack();
    changeBehavior(m_attack.get());
}

void CDefenseBuildAI::onThinkOver()
{
    if (m_target)
        attack();
    else
        doRethink();
}

void CDefenseBuildAI::onTargetDead(CToy* dead)
{
    if (!dead || dead != m_target)
        return;
    dead->removeEnemy(m_host);
    forget(*dead);
}

void CDefenseBuildAI::doAddTarget(CToy* unit)
{
    if (!isMyTarget(unit))
        return;
    m_enemies.emplace(unit->getID(), unit);
    if (!m_target || (isPreferred(unit) && !isPreferred(m_target)))
        doRethink();
}

void CDefenseBuildAI::doRemoveTarget(CToy* unit)
{
    // Only the camp is tested, as a unit that has died or can no longer be hit must leave the map
    // too.
    if (unit && m_host && unit->getCamp() == CAMP_TYPE::Attacker)
        forget(*unit);
}

void CDefenseBuildAI::forget(const CToy& unit)
{
    m_enemies.erase(unit.getID());
    if (&unit != m_target)
        return;
    m_target = nullptr;
    doRethink();
}

bool CDefenseBuildAI::isPreferred(const CToy* unit) const
{
    return unit->getClass() == m_host->doGetPreferTarget();
}

// The nearest enemy of the preferred class, or else the nearest of all. The lower id wins a tie.
CToy* CDefenseBuildAI::getNextTarget() const
{
    CToy* best = nullptr;
    std::pair<bool, int> bestRank;
    for (const auto& [id, enemy] : m_enemies)
    {
        if (enemy->isDead())
            continue;
        // False sorts before true, so class outweighs distance: a preferred enemy at 9 ranks
        // {false, 9} and beats another at 2 with {true, 2}.
        const std::pair rank{!isPreferred(enemy), m_host->getDistance(enemy->getPos())};
        if (!best || rank < bestRank)
        {
            best = enemy;
            bestRank = rank;
        }
    }
    return best;
}
