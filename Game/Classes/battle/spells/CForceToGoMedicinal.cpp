/*
 * Gives each unit that enters the area one order: attack a building near the spell, or else walk
 * to the spell's cell or a free one close by. Since leaving the area does nothing here, a walking
 * unit keeps its order until the spell ends. It is then released through doRemoveEffectFromToy,
 * provided that it still carries this spell as its mark.
 */
#include "battle/spells/CForceToGoMedicinal.h"

#include "battle/ai/CAIBase.h"
#include "battle/units/CToy.h"
#include "battle/world/CMapManager.h"
#include "battle/world/CToyManager.h"
#include "data/battle/StrategyConfigMgr.h"

namespace
{
std::vector<CellPos> freeCellsInSquare(const CMapManager& map, const CellPos& centre, int radius)
{
    std::vector<CellPos> cells;
    // The far edges are left out: radius 2 around (10, 10) asks for rows 8 to 11, each with 4
    // cells from x = 8.
    for (int dy = -radius; dy < radius; ++dy)
        map.appendFreeCells({centre.x - radius, centre.y + dy}, {1, 0}, 2 * radius, cells);
    return cells;
}

// On the sides that face `from`, of the largest square that has any there.
std::vector<CellPos> freeCellsFacing(const CMapManager& map, const CellPos& centre, int radius, const CellPos& from)
{
    std::vector<CellPos> cells;
    // Opposite sides exclude each other, so at most two are gathered for one square. Each side is
    // 2 * d long and starts at a corner, leaving the next corner to the next side, so no cell is
    // listed twice.
    for (int d = radius; d >= 1 && cells.empty(); --d)
    {
        if (from.y < centre.y - d)
            map.appendFreeCells({centre.x - d, centre.y - d}, {1, 0}, 2 * d, cells);
        if (from.x >= centre.x + d)
            map.appendFreeCells({centre.x + d, centre.y - d}, {0, 1}, 2 * d, cells);
        if (from.y >= centre.y + d)
            map.appendFreeCells({centre.x + d, centre.y + d}, {-1, 0}, 2 * d, cells);
        if (from.x < centre.x - d)
            map.appendFreeCells({centre.x - d, centre.y + d}, {0, -1}, 2 * d, cells);
    }
    return cells;
}
} // namespace

void CForceToGoMedicinal::doEffectToToy(CToy& toy)
{
    CAIBase* ai = toy.getAI();
    if (toy.isDead() || !ai || !m_info)
        return;

    if (CToy* building = _findBuildingToAttack())
    {
        ai->forceToAttack(building);
        building->playFocusEffect();
        // Returns without setMedinal, so the end of the spell does not call these units off their
        // attack.
        return;
    }

    CellPos goal = m_pos;
    if (!m_world->getOkCell(goal))
        goal = getPointInDis(toy);
    ai->alwaysToGo(goal, /*range*/ 0);
    toy.setMedinal(this);
}

void CForceToGoMedicinal::doRemoveEffectFromToy(CToy& toy)
{
    // A unit that has since been marked by another spell follows that one's order, which must not
    // be cleared here.
    if (toy.isDead() || toy.getMedinal() != this)
        return;
    toy.setMedinal(nullptr);
    toy.doClearChoiceAndRethink();
}

CToy* CForceToGoMedicinal::_findBuildingToAttack() const
{
    ToysByDistance enemies;
    // Reads m_info without a test; doEffectToToy has made sure of it before calling.
    m_world->getTargetInRadiusOptimize(m_world->getMapManager(), CToyManager::getEnemyCamp(m_camp), ALTITUDE_TYPE::All,
                                       static_cast<short>(m_info->inRadius), m_pos, enemies, /*withTraps*/ false);
    for (const auto& [distance, enemy] : enemies)
    {
        if (enemy->isBuilding())
            return enemy;
    }
    return nullptr;
}

CellPos CForceToGoMedicinal::getPointInDis(const CToy& toy) const
{
    const CMapManager* map = m_world->getMapManager();
    if (!map)
        return m_pos;

    // A unit below the square counts as inside it, however far away: recorded battles depend on that.
    const int radius = m_info->inRadius;
    const CellPos from = toy.getPos();
    const bool inside = from.y < m_pos.y + radius && from.x > m_pos.x - radius && from.x < m_pos.x + radius;
    const std::vector<CellPos> cells =
        inside ? freeCellsInSquare(*map, m_pos, radius) : freeCellsFacing(*map, m_pos, radius, from);
    // Also keeps the remainder below from dividing by zero.
    if (cells.empty())
        return m_pos;
    // A rate of 40 and an id of 7 among 5 cells pick index 47 % 5 = 2. The order in which the
    // cells were gathered therefore decides where a unit goes, and changing it would alter
    // recorded battles.
    return cells[static_cast<std::size_t>(toy.getRate() + toy.getID()) % cells.size()];
}
