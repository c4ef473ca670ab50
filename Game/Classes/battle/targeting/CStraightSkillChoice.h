// The band of cells that a straight skill sweeps, laid out in the nearest of eight directions. Owned by the world.
#pragma once

#include "core/CellPos.h"

#include <deque>

class CStraightSkillChoice
{
public:
    // Appends the band and puts the origin at the front. Cells may repeat and may lie off the grid.
    void getEffectPoints(const CellPos& origin, const CellPos& target, int width, int length,
                         std::deque<CellPos>& out) const;

    // 0 is towards +x, and each next direction lies 45 degrees further towards +y.
    static int getDirection(const CellPos& origin, const CellPos& target);
};
