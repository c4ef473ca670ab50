/*
 * Chooses a target in two stages: squared distance narrows the enemies to three at most, then a
 * route is calculated for these and the lowest weight wins. For a host that is not a defender,
 * filterPath may afterwards replace the target by a wall on the path, while m_lockTarget keeps the
 * unit that won. getPathTo skips the choice and plans the way to a given unit or cell, for the
 * host set before.
 */
#include "battle/targeting/CGroundForceAttackerChoiceStrategy.h"

#include "battle/routing/RouteResult.h"
#include "battle/units/CToy.h"
#include "battle/world/CToyManager.h"

#include <algorithm>
#include <array>

// The three nearest of the units offered, nearest first. Of several at one distance only the first offered counts.
class CGroundForceAttackerChoiceStrategy::NearestUnits
{
public:
    void offer(CToy* unit, int squaredDistance)
    {
        // Walks forward past the entries that are strictly farther. With 4, 9 and 16 held, an
        // offer of 5 stops at slot 1 and pushes out the 16.
        size_t slot = m_count;
        while (slot > 0 && squaredDistance < m_distances[slot - 1])
            --slot;
        // The entries are sorted, so one of equal distance can only stand directly before the
        // slot.
        if (slot == kCapacity || (slot > 0 && squaredDistance == m_distances[slot - 1]))
            return;
        m_count = std::min(m_count + 1, kCapacity);
        // Both arrays shift alike, since a unit and its distance share an index.
        std::shift_right(m_units.begin() + slot, m_units.end(), 1);
        std::shift_right(m_distances.begin() + slot, m_distances.end(), 1);
        m_units[slot] = unit;
        m_distances[slot] = squaredDistance;
    }

    std::span<CToy* const> units() const { return {m_units.data(), m_count}; }

private:
    static constexpr size_t kCapacity = 3;

    std::array<CToy*, kCapacity> m_units{};
    std::array<int, kCapacity> m_distances{};
    size_t m_count = 0;
};

CToy* CGroundForceAttackerChoiceStrategy::chooseNextTarget(CToy* host)
{
    beginChoice(host);
    m_secondTarget = nullptr;
    if (!host || !host->getToyManager())
        return nullptr;
    findLeastWeightTargets(findNearbyAliveTargets());
    if (host->getCamp() != CAMP_TYPE::Defender)
        filterPath();
    return m_target;
}

CToy* CGroundForceAttackerChoiceStrategy::getPathTo(CToy* unit)
{
    append(lockOn(unit), m_path);
    return m_target;
}

void CGroundForceAttackerChoiceStrategy::getPathTo(const CellPos& from, const CellPos& to, CellPath& out, int range)
{
    append(routeBetween(from, to, range), out);
}

CGroundForceAttackerChoiceStrategy::NearestUnits CGroundForceAttackerChoiceStrategy::findNearbyAliveTargets() const
{
    const TOY_CLASS_TYPE preferredClass = m_host->doGetPreferTarget();
    const bool isTrap = m_host->isTrap();
    NearestUnits preferred;
    NearestUnits others;
    for (CToy* const enemy : m_host->getToyManager()->getToyList(CToyManager::getEnemyCamp(m_host->getCamp())))
    {
        if (!enemy->isLiving())
            continue;
        const TOY_CLASS_TYPE enemyClass = enemy->getClass();
        // Walls are candidates only for a host that prefers them; others meet them through the
        // path.
        if (enemyClass == TOY_CLASS_TYPE::Wall && preferredClass != TOY_CLASS_TYPE::Wall)
            continue;
        if (enemy->isTrap() || !m_host->canStrike(*enemy) || (isTrap && !m_host->isTrapCanEffect(enemy)))
            continue;
        (enemyClass == preferredClass ? preferred : others).offer(enemy, squaredDistanceTo(*enemy));
    }
    // A single preferred enemy is enough to rule out all others, however near they are.
    return preferred.units().empty() ? others : preferred;
}

// The goal and the weight carry over from one candidate to the next, so a candidate without an attack point is
// rated by the goal of the one before, and one without a route never wins. Recorded battles depend on both.
void CGroundForceAttackerChoiceStrategy::findLeastWeightTargets(const NearestUnits& candidates)
{
    const std::span<CToy* const> units = candidates.units();
    if (units.empty())
        return;

    CellPos goal = kNoCell;
    int weight = 0;
    m_target = units.front();
    setPathWithoutOwnCell(routeToAttack(*m_target, goal, weight));
    // If the first candidate has no route, the weight is still 0, so the loop stops at once and
    // that candidate stays the target.
    int leastWeight = weight;
    for (CToy* const rival : units.subspan(1))
    {
        if (leastWeight == 0) // Cannot be beaten, so spare the search.
            break;
        const Route route = routeToAttack(*rival, goal, weight);
        // On a tie the earlier candidate stays, which is the nearer one.
        if (weight >= leastWeight)
            continue;
        leastWeight = weight;
        m_target = rival;
        m_path.clear();
        // The route is only a view of the shared buffer, so it is copied before the next
        // candidate's search overwrites it.
        append(route, m_path);
    }

    m_lockTarget = m_target;
    // The second target is the nearest of those that lost, not the one with the second cheapest
    // route.
    if (units.size() > 1)
        m_secondTarget = m_target == units[0] ? units[1] : units[0];
}
