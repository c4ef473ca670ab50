/*
 * Plans routes with the map's calculator and turns their float points into cells. routeToAttack
 * and routeBetween both go through calculate, which refills the one buffer that the map shares, so
 * callers use or copy a Route before asking for another. lockOn and filterPath each look for
 * obstacles on the way, but by different rules. routeBetween and lockOn cope with a missing host;
 * squaredDistanceTo and routeToAttack need one.
 */
#include "battle/targeting/CRoutedChoice.h"

#include "battle/routing/CRouteCalc.h"
#include "battle/units/CToy.h"
#include "battle/world/CMapManager.h"

#include <algorithm>

namespace
{

RCalc_Vector pointOf(const CellPos& cell)
{
    return {static_cast<float>(cell.x), static_cast<float>(cell.y)};
}

CellPos cellOf(const RCalc_Vector& point)
{
    // The casts drop the fraction, so 3.9 becomes 3.
    return {static_cast<int>(point.x), static_cast<int>(point.y)};
}

} // namespace

void CRoutedChoice::beginChoice(CToy* host)
{
    m_host = host;
    m_target = nullptr;
    m_lockTarget = nullptr;
    m_path.clear();
}

int CRoutedChoice::squaredDistanceTo(const CToy& unit) const
{
    const CellPos focus = unit.getFocusPoint();
    const CellPos& here = m_host->getCoordinate().getCell();
    return (focus.x - here.x) * (focus.x - here.x) + (focus.y - here.y) * (focus.y - here.y);
}

CRoutedChoice::Route CRoutedChoice::routeToAttack(const CToy& unit, CellPos& goal, int& weight) const
{
    unit.getAttackPoint(m_host, goal);
    return calculate(m_host->getCoordinate().getCell(), goal, m_host->getAttackRange(ATTR_COUNT::Battle) - 1, weight);
}

CRoutedChoice::Route CRoutedChoice::routeBetween(const CellPos& from, const CellPos& to, int range) const
{
    const CMapManager* const map = m_host ? m_host->getMapManager() : nullptr;
    if (!map || map->checkCollision(from) || map->checkCollision(to))
        return {};
    int weight = 0;
    return calculate(from, to, range, weight);
}

CRoutedChoice::Route CRoutedChoice::lockOn(CToy* unit)
{
    // Passing m_host back in keeps the host and clears only the targets and the path.
    beginChoice(m_host);
    if (!unit || !m_host || unit->isDead())
        return {};
    m_target = m_lockTarget = unit;

    CellPos goal = kNoCell;
    int weight = 0;
    const Route route = routeToAttack(*unit, goal, weight);
    if (m_host->getCamp() == CAMP_TYPE::Defender)
        return route;

    const CMapManager& map = *m_host->getMapManager();
    // The search starts at 1, so the weight of the cell the host stands on cannot stop it.
    for (size_t i = 1; i < route.size(); ++i)
    {
        const CellPos cell = cellOf(route[i]);
        if (map.getWeights(cell) <= CMapManager::kFreeWeight)
            continue;
        // If nobody is listed in the blocked cell, `unit` remains the target although the way is
        // cut short. m_lockTarget stays `unit` in either case.
        if (!map.getInside(cell).empty())
            m_target = map.getInside(cell).front();
        // The blocked cell itself is left out: an obstacle at index 3 leaves points 0 to 2.
        return route.first(i);
    }
    return route;
}

void CRoutedChoice::append(Route route, CellPath& path)
{
    for (const RCalc_Vector& point : route)
        path.push_back(cellOf(point));
}

void CRoutedChoice::setPathWithoutOwnCell(Route route)
{
    m_path.clear();
    append(route, m_path);
    // Removes the host's cell wherever it occurs in the path, not just at the front.
    std::erase(m_path, m_host->getPos());
}

void CRoutedChoice::filterPath()
{
    if (m_path.empty())
        return;
    const CMapManager& map = *m_host->getMapManager();
    // The final cell is not searched, so its own weight never counts as an obstacle.
    const auto last = m_path.end() - 1;
    const auto obstacle = std::find_if(
        m_path.begin(), last, [&](const CellPos& cell) { return map.getWeights(cell) > CMapManager::kFreeWeight; });
    if (obstacle == last)
        return;

    // Only the first obstacle is examined. Without a living wall in it, target and path stay as
    // they are, even if a wall stands further on.
    for (CToy* const unit : map.getInside(*obstacle))
    {
        if (unit->getClass() == TOY_CLASS_TYPE::Wall && unit->isLiving())
        {
            m_target = unit;
            // Unlike in lockOn, the obstacle's cell stays as the last of the path.
            m_path.erase(obstacle + 1, m_path.end());
            return;
        }
    }
}

CRoutedChoice::Route CRoutedChoice::calculate(const CellPos& from, const CellPos& to, int range, int& weight) const
{
    const CMapManager& map = *m_host->getMapManager();
    RouteResult& result = *map.getRouteResult();
    // A calculation may write no route at all, and the buffer still holds somebody else's.
    result.points = {pointOf(from), pointOf(from)};
    RCalc_Vector goal = pointOf(to);
    map.getRouteCalc()->calc(pointOf(from), goal, &result, Rangle{}, weight, range, /*ignoreWallWeight*/ false);
    return result.points;
}
