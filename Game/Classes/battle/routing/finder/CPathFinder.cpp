/*
 * Searches a grid for a route with A*, or tests whether the straight line between two cells is
 * clear. FindPath pops the cell with the lowest estimate, closes it and lets expand open its
 * neighbours, until the goal is popped; tracePath then follows the parents back. The nodes stay
 * allocated between searches and are told apart by marks, so beginSearch must run before the first
 * open.
 */
#include "battle/routing/finder/CPathFinder.h"

#include "battle/BattleMath.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace
{

// The straight steps come first.
constexpr CellPos kSteps[] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}, {1, -1}, {1, 1}, {-1, 1}, {-1, -1}};
constexpr size_t kStraightStepCount = 4;

constexpr double kHeavyDiagonalFactor = 2.41;
constexpr double kTieBreakerFactor = 0.001;
constexpr int kTurnPenalty = 20;
constexpr uint8_t kLastOpenMark = 254;

} // namespace

CPathFinder::CPathFinder(const ICollisionSet& grid, int width, int height)
    : m_grid(grid), m_width(width), m_nodes(width * height), m_open(width * height)
{
}

bool CPathFinder::FindPath(const CellPos& start, const CellPos& goal, std::vector<CellPos>& path)
{
    path.clear();
    if (m_grid.isBlock(start.x, start.y) || m_grid.isBlock(goal.x, goal.y))
        return false;

    m_start = start;
    m_goal = goal;
    beginSearch();
    open(start, start, 0);
    for (int closed = 0; closed < m_searchLimit && !m_open.IsEmpty(); ++closed)
    {
        const int index = m_open.Pop();
        if (index == indexOf(goal))
        {
            tracePath(path);
            return true;
        }
        m_nodes[index].status = closedMark();
        expand({index % m_width, index / m_width});
    }
    return false;
}

bool CPathFinder::CheckStraightPath(const CellPos& start, const CellPos& goal, std::vector<CellPos>& path) const
{
    path.clear();
    const int steps = std::max(std::abs(goal.x - start.x), std::abs(goal.y - start.y));
    for (int step = 0; step <= steps; ++step)
    {
        // From (0, 0) to (4, 2) this visits (0, 0), (1, 1), (2, 1), (3, 2) and (4, 2), as lround
        // takes halves away from zero. Equal ends give one cell without dividing by zero.
        const double share = steps > 0 ? static_cast<double>(step) / steps : 0;
        const CellPos cell{static_cast<int>(std::lround(std::lerp(start.x, goal.x, share))),
                           static_cast<int>(std::lround(std::lerp(start.y, goal.y, share)))};
        if (m_grid.isBlock(cell.x, cell.y) || m_grid.getGoneValue(cell.x, cell.y) > 1)
        {
            path.clear();
            return false;
        }
        path.push_back(cell);
    }
    return true;
}

void CPathFinder::beginSearch()
{
    m_open.Clear();
    // A fresh mark makes older nodes count as unseen without a wipe. After 254 the next one would
    // not fit a byte, so the nodes are cleared and marks restart at 2.
    if (m_openMark == kLastOpenMark)
    {
        std::fill(m_nodes.begin(), m_nodes.end(), Node{});
        m_openMark = 0;
    }
    m_openMark += 2;
}

void CPathFinder::open(const CellPos& cell, const CellPos& parent, int g)
{
    m_nodes[indexOf(cell)] = {g, parent, m_openMark};
    m_open.Push(indexOf(cell), g + heuristic(cell));
}

void CPathFinder::expand(const CellPos& cell)
{
    for (const CellPos& step : std::span(kSteps, m_diagonals ? std::size(kSteps) : kStraightStepCount))
    {
        const CellPos next{cell.x + step.x, cell.y + step.y};
        // Tested first because a cell off the grid has no node to look up.
        if (m_grid.isBlock(next.x, next.y))
            continue;
        const Node& known = m_nodes[indexOf(next)];
        const bool isClosed = known.status == closedMark();
        if (isClosed && !m_reopenCloseNodes)
            continue;
        const int g = m_nodes[indexOf(cell)].g + stepCost(cell, next);
        // known.g may be left from an earlier search, so it is compared only when the mark is
        // current.
        const bool isSeen = isClosed || known.status == m_openMark;
        if (!isSeen || g < known.g)
            open(next, cell, g);
    }
}

int CPathFinder::stepCost(const CellPos& cell, const CellPos& next) const
{
    int cost = m_grid.getGoneValue(next.x, next.y);
    if (m_heavyDiagonals && next.x != cell.x && next.y != cell.y)
        cost = static_cast<int>(cost * kHeavyDiagonalFactor);

    const CellPos& previous = m_nodes[indexOf(cell)].parent;
    // The start is its own parent, so any step from it looks like a turn; the test against m_start
    // spares it the penalty.
    const bool turns = next.x - cell.x != cell.x - previous.x || next.y - cell.y != cell.y - previous.y;
    if (m_punishChangeDirection && turns && cell != m_start)
        cost += kTurnPenalty;
    return cost;
}

int CPathFinder::heuristic(const CellPos& cell) const
{
    const int dx = cell.x - m_goal.x;
    const int dy = cell.y - m_goal.y;
    // A step onto free ground can cost as little as 1, so with a larger factor the route found
    // need not be the cheapest.
    int estimate = m_heuristicEstimate * distance(std::abs(dx), std::abs(dy));
    if (m_tieBreaker)
    {
        // Zero on the line from start to goal and growing away from it. For start (0, 0), goal
        // (100, 0) and cell (50, 25) it is 2500, which adds 2; below 1000 it adds nothing.
        const int cross = dx * (m_start.y - m_goal.y) - dy * (m_start.x - m_goal.x);
        estimate += static_cast<int>(std::abs(cross) * kTieBreakerFactor);
    }
    return estimate;
}

int CPathFinder::distance(int dx, int dy) const
{
    switch (m_formula)
    {
    case Formula::Chebyshev:
        return std::max(dx, dy);
    case Formula::Euclidean:
        return battle_math::toInt(battle_math::hypot(dx, dy));
    case Formula::Manhattan:
        break;
    }
    return dx + dy;
}

void CPathFinder::tracePath(std::vector<CellPos>& path) const
{
    // Collects from the goal backwards, hence the reversal. Equal ends give a single cell.
    for (CellPos cell = m_goal; cell != m_start; cell = m_nodes[indexOf(cell)].parent)
        path.push_back(cell);
    path.push_back(m_start);
    std::reverse(path.begin(), path.end());
}
