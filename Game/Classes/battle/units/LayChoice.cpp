/*
 * Picks the cells on which units enter the battle. The line turns a tapped row into a slot and
 * remembers the slots handed out until reset(); the matrix filters the rings around a host.
 */
#include "battle/units/LayChoice.h"

#include "battle/units/CToy.h"
#include "battle/units/LayRings.h"
#include "battle/world/CMapManager.h"
#include "data/settings/ClientGlobalManager.h"

#include <algorithm>

namespace
{
constexpr int kSlotsTriedEachWay = 5;
}

void CLayChoiceLine::init()
{
    const ClientGlobalManager* settings = ClientGlobalManager::singleton();
    m_lineX = settings->getLayLineX();
    // At least 1, because getPushPos() divides by it.
    m_slotWidth = std::max(settings->getIntervalWidth(), 1);
}

CellPos CLayChoiceLine::getPushPos(int row)
{
    // Rounds down to a slot: with width 4, row 10 gives slot 2, which is row 8.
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
        // The higher slot wins a tie: from slot 6 the order is 6, 7, 5, 8, 4.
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

    for (const CellPos& cell : layRings(host->getPos(), host->getInAutoArmyoutRadius()))
    {
        if (map->isFreeCell(cell) && (m_ignoreDeployArea || !map->isPosteEnable(cell.x, cell.y)))
            out.push_back(cell);
    }
    return true;
}
