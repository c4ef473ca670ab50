// The order in which soldiers are offered cells around the hero or trap that releases them.
#pragma once

#include "core/CellPos.h"

#include <vector>

// The square rings around `centre` from the inside out, each from its (-x, +y) corner. Cells may lie off the grid.
inline std::vector<CellPos> layRings(const CellPos& centre, int rings)
{
    constexpr CellPos kEdgeSteps[] = {{1, 0}, {0, -1}, {-1, 0}, {0, 1}};
    std::vector<CellPos> cells;
    for (int ring = 1; ring <= rings; ++ring)
    {
        CellPos cell{centre.x - ring, centre.y + ring};
        for (const CellPos& step : kEdgeSteps)
        {
            for (int i = 0; i < 2 * ring; ++i)
            {
                cells.push_back(cell);
                cell = {cell.x + step.x, cell.y + step.y};
            }
        }
    }
    return cells;
}
