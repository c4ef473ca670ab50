/*
 * Picks an arena unit's target on its own lane and plans the way there. chooseNextTarget sets the
 * host that getPathTo for a unit later relies on, and stores a path without the host's own cell.
 * Both getPathTo forms drop the first point of the route instead.
 */
#include "battle/targeting/CArenaChoice.h"

#include "battle/routing/RouteResult.h"
#include "battle/targeting/BestUnit.h"
#include "battle/units/CToy.h"
#include "battle/world/CToyManager.h"

#include <algorithm>

namespace
{

// More than any squared distance on the grid.
constexpr int kMeleePrecedence = 1000000;

// The empty case comes first because subspan(1) of an empty span is undefined.
std::span<const RCalc_Vector> withoutStart(std::span<const RCalc_Vector> route)
{
    return route.empty() ? route : route.subspan(1);
}

} // namespace

CToy* CArenaChoice::chooseNextTarget(CToy* host)
{
    beginChoice(host);
    if (!host || !host->getToyManager())
        return nullptr;
    m_target = m_lockTarget = findBestOnLane();
    if (m_target)
    {
        CellPos goal = kNoCell;
        int weight = 0;
        setPathWithoutOwnCell(routeToAttack(*m_target, goal, weight));
    }
    return m_target;
}

CToy* CArenaChoice::getPathTo(CToy* unit)
{
    // lockOn has emptied m_path before append fills it. It may also have made an obstacle the
    // target, so the unit returned need not be `unit`.
    append(withoutStart(lockOn(unit)), m_path);
    return m_target;
}

void CArenaChoice::getPathTo(const CellPos& from, const CellPos& to, CellPath& out)
{
    // The cells are added behind whatever `out` already holds.
    append(withoutStart(routeBetween(from, to, /*range*/ 0)), out);
}

// While a preferred enemy lives no other is chosen, even when all the preferred ones are behind the host.
CToy* CArenaChoice::findBestOnLane() const
{
    ToyList enemies;
    m_host->getToyManager()->getArenaToyByRoad(m_host->getArenaRoads(), CToyManager::getEnemyCamp(m_host->getCamp()),
                                               enemies);
    // Null entries go here, which lets isPreferred dereference without a check.
    std::erase_if(enemies,
                  [&](const CToy* enemy) { return !enemy || !enemy->isLiving() || !m_host->canStrike(*enemy); });

    const auto isPreferred = [&](const CToy* enemy) { return enemy->getClass() == m_host->doGetPreferTarget(); };
    const bool preferredOnly = std::ranges::any_of(enemies, isPreferred);
    return bestUnit(
        enemies, [&](const CToy& enemy) { return (!preferredOnly || isPreferred(&enemy)) && !isBehind(enemy); },
        [&](const CToy& enemy) { return rank(enemy); });
}

// Attackers advance towards +x and defenders towards -x. Buildings never count as passed.
bool CArenaChoice::isBehind(const CToy& enemy) const
{
    if (enemy.isBuilding())
        return false;
    // An attacker at x 10 sees an enemy at x 8 with a lead of -2, so it is behind. A lead of 0
    // still counts as ahead.
    const int lead = enemy.getPos().x - m_host->getPos().x;
    return m_host->getCamp() == CAMP_TYPE::Attacker ? lead < 0 : lead > 0;
}

int CArenaChoice::rank(const CToy& enemy) const
{
    // A melee enemy at squared distance 25 ranks -999975 and beats a bowman at 1. Buildings
    // compete as ranged units do.
    const bool isMelee = !enemy.isBuilding() && !enemy.isBowman();
    return squaredDistanceTo(enemy) - (isMelee ? kMeleePrecedence : 0);
}
