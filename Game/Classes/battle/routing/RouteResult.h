// The grid that routes are calculated on, a point of a route, and the buffer that receives a whole route.
#pragma once

#include "core/CellPos.h"

#include <cstdint>
#include <vector>

namespace route_grid
{

constexpr int kCellCount = kGridSize * kGridSize;

// The weight of a cell that cannot be entered. Free cells weigh 0 and walls more.
constexpr int16_t kBlocked = -1;

constexpr bool contains(int x, int y)
{
    return x >= 0 && x < kGridSize && y >= 0 && y < kGridSize;
}

// Whether the point truncates to a cell of the grid.
constexpr bool containsPoint(float x, float y)
{
    return x > -1 && x < kGridSize && y > -1 && y < kGridSize;
}

} // namespace route_grid

// A point in cell units.
struct RCalc_Vector
{
    float x = 0;
    float y = 0;

    bool operator==(const RCalc_Vector&) const = default;
};

// Reserves its room up front, so keep one and reuse it: filling it then allocates nothing.
struct RouteResult
{
    static constexpr int kCapacity = 7744;

    RouteResult() { points.reserve(kCapacity); }

    std::vector<RCalc_Vector> points;
};
