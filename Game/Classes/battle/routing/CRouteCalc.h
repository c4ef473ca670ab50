// Finds walking routes on a grid of weights: -1 is a building, 0 free ground, a positive weight a wall. The battle map
// owns one and so does a city, for its walking figures. A calculation allocates nothing.
#pragma once

#include "battle/routing/RouteResult.h"

#include <array>
#include <memory>

namespace nsAStar
{
class CA_Star;
}

class CRouteCalc
{
public:
    CRouteCalc();
    ~CRouteCalc();

    void reset();
    // Takes a whole table, indexed as getPointIndex does.
    bool loadData(const int16_t* weights);
    void setMask(int x, int y, int16_t weight);

    // 0 for a cell off the grid.
    static int getPointIndex(int x, int y) { return route_grid::contains(x, y) ? x + kGridSize * y : 0; }
    int getWeights(int x, int y) const { return m_table[getPointIndex(x, y)]; }
    const int16_t* getTable() const { return m_table.data(); }
    // True off the grid and on a blocked cell.
    bool isCollision(float x, float y) const;
    bool isCollision(const RCalc_Vector& point) const { return isCollision(point.x, point.y); }

    // Routes from `from` to within `range` of `to`, cell by cell, and returns true when there is a way to walk.
    // A blocked `to` is moved to a free cell. With nowhere to go `out` is [from, from], and `weight` is 0 when the goal
    // is in range and untouched otherwise. When either end cannot be freed, `out` is untouched too. `area` is not read.
    bool calc(RCalc_Vector from, RCalc_Vector& to, RouteResult* out, const Rangle& area, int& weight, int range,
              bool ignoreWallWeight);

private:
    bool fixErrPt(RCalc_Vector& point) const;
    bool ajustEndPt(RCalc_Vector& point) const;
    bool searchRawRoute(const RCalc_Vector& from, const RCalc_Vector& to, int range, bool ignoreWallWeight);
    void fixRoute();
    bool canThroughOut(const RCalc_Vector& from, const RCalc_Vector& to) const;
    int analogPath(RouteResult& out) const;

    std::array<int16_t, route_grid::kCellCount> m_table{};
    std::unique_ptr<nsAStar::CA_Star> m_search;
    RouteResult m_raw;
    RouteResult m_straight;
};
