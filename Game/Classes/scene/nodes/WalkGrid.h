// The battle map's walking grid as the grid path finders read it, with their cell and request types. The grid is
// the caller's: 84 x 84 bytes, row-major, cell (x, y) at x + 84 * y.
#pragma once

#include <cstdint>

namespace walk
{
constexpr int kGridSide = 84;
constexpr int kCellCount = kGridSide * kGridSide;
// Cell values: open ground up to here, walls (crossed at a higher cost) up to kLastWall, blocked above.
constexpr unsigned char kLastOpen = 150;
constexpr unsigned char kLastWall = 200;

struct point
{
    std::int16_t x = 0;
    std::int16_t y = 0;

    bool operator==(const point&) const = default;
};

struct walkParam
{
    unsigned char startX = 0;
    unsigned char startY = 0;
    unsigned char endX = 0;
    unsigned char endY = 0;
    unsigned char minRange = 0;
    // 0: the route must reach the end cell; otherwise any cell whose distance to it lies in [minRange, maxRange].
    unsigned char maxRange = 0;
    // 1: an unreachable target gives the route to the closest cell reached.
    unsigned char nearest = 0;
};

// The eight neighbours in the order the finders offer them; a step's direction code is its index here.
struct Step
{
    int dx;
    int dy;
};
constexpr Step kSteps[8] = {{1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}, {1, 0}};

constexpr bool inGrid(int x, int y)
{
    return x >= 0 && x < kGridSide && y >= 0 && y < kGridSide;
}

constexpr int cellOf(int x, int y)
{
    return x + kGridSide * y;
}
} // namespace walk
