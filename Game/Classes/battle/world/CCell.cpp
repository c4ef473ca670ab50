/*
 * Measures between cells and keeps a cell's unit list in step with its listeners. The list changes
 * before they are told, so a listener finds a joining unit already inside.
 */
#include "battle/world/CCell.h"

#include <algorithm>
#include <cstdlib>

int CCell::getDistance(const CellPos& a, const CellPos& b)
{
    return std::max(std::abs(a.x - b.x), std::abs(a.y - b.y));
}

int CCell::getSquaredDistance(const CellPos& a, const CellPos& b)
{
    return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y);
}

void CCell::reset()
{
    // The position stays, because the map sets it only once, in its constructor.
    m_inside.clear();
    clearListeners();
}

bool CCell::joinCell(CToy* toy)
{
    if (!toy)
        return false;
    m_inside.push_back(toy);
    notifyListeners(&ICellListener::onJoin, toy, m_pos);
    return true;
}

bool CCell::leaveCell(CToy* toy)
{
    if (!toy) // Refused as joinCell refuses it: towers and traps read the unit that leaves their range.
        return false;
    // Only the first matching entry goes, so a unit that joined twice is still listed once.
    if (const auto found = std::ranges::find(m_inside, toy); found != m_inside.end())
        m_inside.erase(found);
    notifyListeners(&ICellListener::onLeave, toy, m_pos);
    return true;
}
