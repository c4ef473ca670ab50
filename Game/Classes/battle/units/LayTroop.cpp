#include "battle/units/LayTroop.h"

#include "battle/units/CBattleToyFactory.h"
#include "battle/units/CToy.h"
#include "battle/world/CMapManager.h"
#include "battle/world/CToyManager.h"

namespace
{
constexpr unsigned kCellStride = 5; // Leaves room between one soldier and the next.

// Gives the host's soldier a figure in the host's scene and puts it into the battle; null when it is not waiting.
CToy* releaseSoldier(CToy& host, unsigned index, const CellPos& cell, eModelFlag flags)
{
    std::unique_ptr<CToy> soldier = host.takeMySoldier(index);
    if (!soldier)
        return nullptr;
    // An arena unit's soldiers stand in the arena's scene: a figure of the battle scene would not be seen there.
    const eSceneType scene = host.isArenaToy() ? eSceneType::Arena : eSceneType::Battle;
    soldier->bindModel(
        CBattleToyFactory::createModel(E_TOY_TYPE::Soldier, soldier->getModelFile(), scene, flags).release());
    soldier->onBindModel();
    return host.getToyManager()->joinToy(cell.x, cell.y, std::move(soldier));
}
} // namespace

unsigned CLayTroopIinterval::layTroop(CToy* host, unsigned released, float soldiersPerStep,
                                      const std::vector<CellPos>& cells)
{
    if (!host || released >= host->getMySoldierCount())
        return released;
    m_soldiersDue += soldiersPerStep;
    if (m_soldiersDue < 1.0f || !host->getToyManager())
        return released;

    int due = battle_math::toInt(m_soldiersDue);
    m_soldiersDue -= static_cast<float>(due);
    for (; due > 0 && released < host->getMySoldierCount(); --due, ++released)
    {
        CellPos cell = host->getPos();
        if (!cells.empty())
        {
            m_nextCell %= static_cast<unsigned>(cells.size());
            cell = cells[m_nextCell];
            m_nextCell += kCellStride;
        }
        if (const CToy* soldier = releaseSoldier(*host, released, cell, eModelFlag::FollowBattleSpeed))
            soldier->playEnterSound();
    }
    return released;
}

unsigned CLayTroopAll::layTroop(CToy* host, unsigned released, float, const std::vector<CellPos>&)
{
    if (!host || !host->getToyManager() || !host->getMapManager())
        return released;

    const auto [x, y] = host->getPos();
    std::vector<CellPos> cells;
    for (const int dx : {-3, -1, 1})
        host->getMapManager()->appendFreeCells({x + dx, y - 3}, {0, 2}, 3, cells);

    const unsigned count = host->getMySoldierCount();
    for (unsigned index = 0; index < count && !cells.empty(); ++index)
        releaseSoldier(*host, index, cells[index % cells.size()], eModelFlag::None);
    return count;
}
