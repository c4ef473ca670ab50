/*
 * Keeps the grid in three parts that share the same cells: the units and listeners, the special
 * flags, and the route weights, which live in the route calculator. Collision and free-cell tests
 * read the weights, and the searches for deployment cells and attack points build on those tests.
 * Positions off the grid are accepted throughout: changes to them are ignored or refused, and
 * queries give a fixed answer.
 */
#include "battle/world/CMapManager.h"

#include "battle/routing/CRouteCalc.h"
#include "battle/world/CCell.h"

#include <algorithm>

namespace
{
constexpr int kCellCount = kGridSize * kGridSize;

// Row by row, so (3, 2) lies at 3 + 2 * kGridSize. The cell must be valid, since (-1, 1) would
// land on the last cell of row 0.
int indexOf(const CellPos& cell)
{
    return cell.x + kGridSize * cell.y;
}
} // namespace

CMapManager::CMapManager()
    : m_cells(kCellCount), m_specialFlags(kCellCount), m_routeCalc(std::make_unique<CRouteCalc>()),
      m_routeResult(std::make_unique<RouteResult>())
{
    for (int y = 0; y < kGridSize; ++y)
    {
        // Listeners are told the cell's own position, so each cell learns it here, once for all
        // battles.
        for (int x = 0; x < kGridSize; ++x)
            getCell({x, y})->init({x, y});
    }
}

CMapManager::~CMapManager() = default;

void CMapManager::reset()
{
    m_routeCalc->reset();
    m_routeResult->points.clear(); // A search that writes no route must not find the last battle's.
    std::ranges::fill(m_specialFlags, eSPECIAL_FLAG::None);
    for (CCell& cell : m_cells)
        cell.reset();
}

CCell* CMapManager::getCell(const CellPos& cell)
{
    return checkCellValid(cell) ? &m_cells[indexOf(cell)] : nullptr;
}

bool CMapManager::joinCell(CToy* toy, const CellPos& cell)
{
    return checkCellValid(cell) && getCell(cell)->joinCell(toy);
}

bool CMapManager::leaveCell(CToy* toy, const CellPos& cell)
{
    return checkCellValid(cell) && getCell(cell)->leaveCell(toy);
}

const ToyList& CMapManager::getInside(const CellPos& cell) const
{
    // Outlives the call, so the returned reference stays good for a cell off the grid.
    static const ToyList nobody;
    return checkCellValid(cell) ? m_cells[indexOf(cell)].getInside() : nobody;
}

bool CMapManager::regCell(const CellPos& cell, ICellListener* listener)
{
    return listener && checkCellValid(cell) && getCell(cell)->RegListener(listener);
}

bool CMapManager::unregCell(const CellPos& cell, ICellListener* listener)
{
    return checkCellValid(cell) && getCell(cell)->UnRegListener(listener);
}

bool CMapManager::isregCell(const CellPos& cell, ICellListener* listener) const
{
    return checkCellValid(cell) && m_cells[indexOf(cell)].listeners().contains(listener);
}

void CMapManager::setMask(const CellPos& cell, int weight)
{
    // Only the top is capped: 200 becomes 127, while the blocked weight of -1 passes unchanged.
    if (checkCellValid(cell))
        m_routeCalc->setMask(cell.x, cell.y, static_cast<std::int16_t>(std::min(weight, kMaxWeight)));
}

int CMapManager::getWeights(const CellPos& cell) const
{
    // A cell off the grid reads as free, so checkCollision is false there and isFreeCell has to
    // test validity itself.
    return checkCellValid(cell) ? m_routeCalc->getWeights(cell.x, cell.y) : kFreeWeight;
}

bool CMapManager::checkCollision(const CellPos& cell) const
{
    return getWeights(cell) == kBlockedWeight;
}

bool CMapManager::isFreeCell(const CellPos& cell) const
{
    return checkCellValid(cell) && getWeights(cell) == kFreeWeight;
}

void CMapManager::appendFreeCells(const CellPos& first, const CellPos& step, int count, std::vector<CellPos>& out) const
{
    for (int i = 0; i < count; ++i)
    {
        const CellPos cell{first.x + step.x * i, first.y + step.y * i};
        if (isFreeCell(cell))
            out.push_back(cell);
    }
}

void CMapManager::setSpecialFlag(const CellPos& cell, eSPECIAL_FLAG flag)
{
    if (checkCellValid(cell))
        m_specialFlags[indexOf(cell)] = flag;
}

eSPECIAL_FLAG CMapManager::getSpecialFlag(int x, int y) const
{
    const CellPos cell{x, y};
    // Blocked cells and those off the grid count as near a building, whatever flag is stored.
    return checkCellValid(cell) && !checkCollision(cell) ? m_specialFlags[indexOf(cell)] : eSPECIAL_FLAG::NearBuilding;
}

bool CMapManager::isPosteEnable(int x, int y) const
{
    return !isDrawAreaBlockInfo(x, y) || checkCollision({x, y});
}

bool CMapManager::isDrawAreaBlockInfo(int x, int y) const
{
    return checkCellValid({x, y}) && m_pushArena.contains({x, y});
}

bool CMapManager::autoPosteCell(int& x, int& y) const
{
    // The first match wins, so straight steps come before diagonal ones. At distance 2 the same
    // eight directions are doubled: from (10, 10) it tries (12, 12) but not (12, 11).
    constexpr CellPos neighbours[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, -1}, {-1, 1}, {1, -1}, {1, 1}};

    if (!isPosteEnable(x, y))
        return true;
    for (const int distance : {1, 2})
    {
        for (const CellPos& direction : neighbours)
        {
            const CellPos candidate{x + direction.x * distance, y + direction.y * distance};
            if (isPosteEnable(candidate.x, candidate.y))
                continue;
            x = candidate.x;
            y = candidate.y;
            return true;
        }
    }
    // x and y still hold the position that was passed in.
    return false;
}

void CMapManager::getLayPos(CellPos& cell) const
{
    // Nearest first along each axis, but dx is the outer loop. The cell's own column is tried up
    // to 4 cells away before any other, so from (10, 10) a free (10, 14) beats a free (9, 10).
    constexpr int offsets[] = {0, -1, 1, -2, 2, -3, 3, -4, 4};

    if (!checkCellValid(cell))
    {
        cell = {0, 0};
        return;
    }
    // A wall cell is not blocked and is kept as it is, although a replacement cell must be free of
    // walls too. If no candidate is free, the blocked cell stays unchanged.
    if (!checkCollision(cell))
        return;
    for (const int dx : offsets)
    {
        for (const int dy : offsets)
        {
            const CellPos candidate{cell.x + dx, cell.y + dy};
            if (!isFreeCell(candidate))
                continue;
            cell = candidate;
            return;
        }
    }
}
