/*
 * Keeps a weight grid and answers route requests by running CPathFinder over it, serving the
 * finder as its collision set too. Loading a grid sizes the finder and a result buffer, so it must
 * come before the first search. start leaves its route in m_path, which getResult and getGone read
 * afterwards. Changing a cell or loading a grid empties m_path, so a remembered route does not
 * outlive its grid.
 */
#include "battle/routing/finder/CAStarAdaptor.h"

#include "battle/BattleMath.h"

#include <algorithm>

namespace
{

constexpr int kStraightStepCost = 5;
constexpr int kDiagonalStepCost = 7;

CellPos cellOf(const RCalc_Vector& point)
{
    return {battle_math::toInt(point.x), battle_math::toInt(point.y)};
}

} // namespace

CAStarAdaptor::~CAStarAdaptor()
{
    CPathResultManager::getInstance()->deleteResultLink(bufferKey());
}

void CAStarAdaptor::loadMapCollision(const int* const* columns, int width, int height)
{
    resize(width, height);
    for (int x = 0; x < m_width; ++x)
    {
        for (int y = 0; y < m_height; ++y)
            setMapCollision(x, y, static_cast<int16_t>(columns[x][y]));
    }
}

void CAStarAdaptor::loadMapCollision(const int16_t* weights, int width, int height)
{
    resize(width, height);
    std::copy_n(weights, m_grid.size(), m_grid.begin());
}

void CAStarAdaptor::setMapCollision(int x, int y, int16_t weight)
{
    if (!contains(x, y))
        return;
    m_grid[x + m_width * y] = weight;
    m_path.clear();
}

void CAStarAdaptor::clearMapCollision()
{
    m_grid.assign(m_width * m_height, 0);
    m_path.clear();
}

bool CAStarAdaptor::isCalcCollision(float x, float y) const
{
    const CellPos cell = cellOf({x, y});
    return isBlock(cell.x, cell.y);
}

bool CAStarAdaptor::start(const RCalc_Vector& from, const RCalc_Vector& to, AStarLevel level)
{
    const CellPos first = cellOf(from);
    const CellPos last = cellOf(to);
    if (!m_path.empty() && m_path.front() == first && m_path.back() == last)
        return true;

    std::vector<CellPos>* const buffer = CPathResultManager::getInstance()->getWriteResultSet(bufferKey());
    if (!buffer)
        return false;
    m_finder->setHeuristicEstimate(static_cast<int>(level));
    const bool found = (m_straightFirst && m_finder->CheckStraightPath(first, last, *buffer)) ||
                       m_finder->FindPath(first, last, *buffer);
    // Copied on failure too: the finder then leaves the buffer empty, so the next request searches
    // again.
    m_path = *buffer;
    return found;
}

bool CAStarAdaptor::start_DoubleDir(const RCalc_Vector& from, const RCalc_Vector& to, AStarLevel level)
{
    return start(from, to, level);
}

void CAStarAdaptor::getResult(RouteResult& result) const
{
    result.points.clear();
    // Cut at the first excluded cell, so the result is empty when the start is excluded. m_path
    // stays whole, and a new radius applies without a search.
    for (const CellPos& cell : m_path)
    {
        if (exclusion(cell.x, cell.y))
            break;
        result.points.push_back({static_cast<float>(cell.x), static_cast<float>(cell.y)});
    }
}

int CAStarAdaptor::getGone() const
{
    int cost = 0;
    // The first cell is not paid for. A diagonal step onto free ground and a straight one onto
    // weight 3 make 7 + 8 = 15.
    for (size_t i = 1; i < m_path.size(); ++i)
    {
        const CellPos& cell = m_path[i];
        cost += getPathResultGone(cell.x, cell.y, cell.x != m_path[i - 1].x && cell.y != m_path[i - 1].y);
    }
    return cost;
}

bool CAStarAdaptor::isBlock(int x, int y) const
{
    return !contains(x, y) || m_grid[x + m_width * y] == route_grid::kBlocked;
}

int CAStarAdaptor::getGoneValue(int x, int y) const
{
    // At least 1, so that free ground still adds to the length of a path.
    return std::max(getWeights(x, y), 1);
}

int CAStarAdaptor::getWeights(int x, int y) const
{
    return contains(x, y) ? std::max<int>(m_grid[x + m_width * y], 0) : 0;
}

// Leaves a clear grid of that size.
void CAStarAdaptor::resize(int width, int height)
{
    if (width != m_width || height != m_height)
    {
        // Must run before the size changes, because bufferKey is built from m_width and m_height.
        CPathResultManager::getInstance()->deleteResultLink(bufferKey());
        m_width = std::max(width, 0);
        m_height = std::max(height, 0);
        CPathResultManager::getInstance()->createResultLink(bufferKey());
        m_finder = std::make_unique<CPathFinder>(*this, m_width, m_height);
        m_finder->setReopenCloseNodes(false);
    }
    clearMapCollision();
}

int CAStarAdaptor::getPathResultGone(int x, int y, bool diagonal) const
{
    return getWeights(x, y) + (diagonal ? kDiagonalStepCost : kStraightStepCost);
}

bool CAStarAdaptor::exclusion(int x, int y) const
{
    if (!m_exclusion)
        return false;
    const auto& [area, radius] = *m_exclusion;
    // Distance to the nearest edge, 0 inside. With right = 4 and radius 2, a cell at x = 6 level
    // with the area gives 4 <= 4 and is excluded.
    const int64_t dx = std::max({area.left - x, 0, x - area.right});
    const int64_t dy = std::max({area.top - y, 0, y - area.bottom});
    return dx * dx + dy * dy <= int64_t{radius} * radius;
}
