/*
 * Finds walking routes on a grid in which block() has marked the buildings' inner footprints.
 * getPath first moves both ends out of blocked cells, then has the calculator join them and
 * appends the waypoints between, adding the end of the route itself.
 */
#include "city/CityRoutes.h"

#include "city/CCityMapManager.h"
#include "core/Saturate.h"
#include "data/city/BuildConfigManager.h"

namespace
{

RCalc_Vector wholeCell(RCalc_Vector point)
{
    return {static_cast<float>(saturate<int>(point.x)), static_cast<float>(saturate<int>(point.y))};
}

// The first free point at a lower y. The search ends at the edge of the buildable cells.
RCalc_Vector stepOutOfBuildings(const CRouteCalc& grid, RCalc_Vector point)
{
    while (grid.isCollision(point))
    {
        point.y -= 1;
        if (point.y <= CCityMapManager::kFirstBuildCell)
            break;
    }
    return point;
}

} // namespace

void CityRoutes::block(const BuildConfig& building, CellPos corner)
{
    // Centres the inner footprint in the outer one. With a width of 5 and an inner width of 3, a
    // building at x 10 starts (5 - 3) / 2 = 1 cell further in and blocks 11 to 13, leaving a rim
    // to walk on.
    const int left = corner.x + (building.width - building.buildingWidth) / 2;
    const int bottom = corner.y + (building.height - building.buildingHeight) / 2;
    for (int y = bottom; y < bottom + building.buildingHeight; ++y)
    {
        for (int x = left; x < left + building.buildingWidth; ++x)
        {
            if (route_grid::contains(x, y))
                m_calculator.setMask(x, y, route_grid::kBlocked);
        }
    }
}

void CityRoutes::getPath(CellPos from, RCalc_Vector to, SSList<RCalc_Vector>& out)
{
    const RCalc_Vector start =
        stepOutOfBuildings(m_calculator, {static_cast<float>(from.x), static_cast<float>(from.y)});
    const RCalc_Vector freeTarget = stepOutOfBuildings(m_calculator, to);
    if (start == wholeCell(freeTarget))
    {
        out.push_back(freeTarget);
        return;
    }

    _appendWaypoints(start, wholeCell(freeTarget), out);
    // The waypoints stop short of the goal, so it is added here. For a target inside a building
    // the free point comes first, and the last step leads from there into the building.
    if (freeTarget != to)
        out.push_back(freeTarget);
    out.push_back(wholeCell(to));
}

// Without the two ends.
void CityRoutes::_appendWaypoints(RCalc_Vector start, RCalc_Vector goal, SSList<RCalc_Vector>& out)
{
    // The search gets a copy, so that goal keeps the value that the loop below compares with.
    RCalc_Vector reachedGoal = goal;
    int weight = 0;
    m_result.points.clear();
    m_calculator.calc(start, reachedGoal, &m_result, Rangle{}, weight, /*range*/ 0, /*ignoreWallWeight*/ false);

    const std::vector<RCalc_Vector>& points = m_result.points;
    // The start is dropped if the result begins with it, and the loop stops at the goal: start, A,
    // B, goal yields A, B.
    const size_t first = !points.empty() && points.front() == start ? 1 : 0;
    for (size_t index = first; index < points.size() && points[index] != goal; ++index)
        out.push_back(points[index]);
}
