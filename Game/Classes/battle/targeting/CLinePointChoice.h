// Evenly spaced cells on the line from one unit towards another. Owned by the world.
#pragma once

#include "core/CellPos.h"

#include <vector>

class CToy;

class CLinePointChoice
{
public:
    // Replaces `out` by up to `count` cells, starting at `from`. The first cell off the grid is the last of the list.
    void getLinePoints(CToy* from, CToy* to, int count, int spacing, std::vector<CellPos>& out) const;
};
