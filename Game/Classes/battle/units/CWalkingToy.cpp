/*
 * Registers a guard on the cells around its post and hands living enemies that enter them to the
 * AI.
 */
#include "battle/units/CWalkingToy.h"

#include "battle/ai/CAIBase.h"
#include "battle/world/CMapManager.h"

bool CWalkingToy::isInScanRange(const CellPos& cell) const
{
    const int radius = getTriggerRadius();
    return CMapManager::checkCellValid(cell) && CCell::getSquaredDistance(cell, getPos()) <= radius * radius;
}

void CWalkingToy::onJoin(CToy* toy, const CellPos&)
{
    // The registrations last until the unit is destroyed, so a dead unit can still be called here.
    if (!isDead() && getAI() && getToyManager() && toy->getCamp() != getCamp())
        getAI()->onRevengecry(toy);
}

void CWalkingToy::doRegRangleCells()
{
    m_watch.start(getMapManager(), getPos(), getTriggerRadius(),
                  [this](const CellPos& cell) { return isInScanRange(cell); });
}
