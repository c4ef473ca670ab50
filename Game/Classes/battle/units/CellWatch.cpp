/*
 * Registers a listener on the grid cells that pass a range test, and takes it off the same cells
 * on destruction.
 */
#include "battle/units/CellWatch.h"

#include "battle/world/CMapManager.h"

#include <algorithm>

void CellWatch::start(CMapManager* map, const CellPos& centre, int radius,
                      const std::function<bool(const CellPos&)>& inRange)
{
    if (!map)
        return;
    m_map = map;
    for (int y = std::max(centre.y - radius, 0); y <= std::min(centre.y + radius, kGridSize - 1); ++y)
    {
        for (int x = std::max(centre.x - radius, 0); x <= std::min(centre.x + radius, kGridSize - 1); ++x)
        {
            // Only successful registrations are recorded, so the destructor undoes no others.
            if (inRange({x, y}) && m_map->regCell({x, y}, &m_listener))
                m_cells.push_back({x, y});
        }
    }
}

CellWatch::~CellWatch()
{
    // Cells are recorded only after m_map is set, so this loop never meets a null map.
    for (const CellPos& cell : m_cells)
        m_map->unregCell(cell, &m_listener);
}

bool CellWatch::covers(const CellPos& cell) const
{
    return m_map && m_map->isregCell(cell, &m_listener);
}
