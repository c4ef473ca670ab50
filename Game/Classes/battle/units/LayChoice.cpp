#include "battle/units/LayChoice.h"

#include "battle/units/CToy.h"
#include "battle/world/CMapManager.h"
#include "data/settings/ClientGlobalManager.h"

#include <algorithm>
#include <iterator>

namespace
{
constexpr int kSlotsTriedEachWay = 5;
}

void CLayChoiceLine::init()
{
    const ClientGlobalManager* settings = ClientGlobalManager::singleton();
    m_lineX = settings->getLayLineX();
    m_slotWidth = std::max(settings->getIntervalWidth(), 1);
}

CellPos CLayChoiceLine::getPushPos(int row)
{
    const int slot = _nearestFreeSlot(row / m_slotWidth);
    m_usedSlots.insert(slot);
    return {m_lineX, slot * m_slotWidth};
}

bool CLayChoiceLine::_isFree(int slot) const
{
    return !CMapManager::singleton()->isPosteEnable(m_lineX, slot * m_slotWidth) && !m_usedSlots.contains(slot);
}

int CLayChoiceLine::_nearestFreeSlot(int slot) const
{
    for (int distance = 0; distance <= kSlotsTriedEachWay; ++distance)
    {
        if (_isFree(slot + distance))
            return slot + distance;
        if (_isFree(slot - distance))
            return slot - distance;
    }
    return slot;
}

bool CLayChoiceMatrix::createLayQueue(const CToy* host, std::vector<CellPos>& out) const
{
    const CMapManager* map = host ? host->getMapManager() : nullptr;
    if (!map)
        return false;

    // Each ring runs clockwise from its top left corner.
    const auto [x, y] = host->getPos();
    std::vector<CellPos> cells;
    for (int r = 1; r <= host->getInAutoArmyoutRadius(); ++r)
    {
        map->appendFreeCells({x - r, y + r}, {1, 0}, 2 * r, cells);
        map->appendFreeCells({x + r, y + r}, {0, -1}, 2 * r, cells);
        map->appendFreeCells({x + r, y - r}, {-1, 0}, 2 * r, cells);
        map->appendFreeCells({x - r, y - r}, {0, 1}, 2 * r, cells);
    }
    std::ranges::copy_if(cells, std::back_inserter(out), [&](const CellPos& cell) {
        return m_ignoreDeployArea || !map->isPosteEnable(cell.x, cell.y);
    });
    return true;
}
