/*
 * Searches a grid for a route by growing fronts of marked cells until one touches the other's
 * mark. A map is loaded first; start() or start_DoubleDir() then searches a copy of its terrain,
 * and getResult() joins the two parent chains at the meeting point. The single search grows only
 * the forward front, with the end cell as its target; the double one grows both in turn. A rim of
 * blocked cells around the grid stands in for bounds checks.
 */
#include "battle/routing/CA_Star.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace nsAStar
{
namespace
{

// Straight steps come before diagonal ones. The order decides which cell is opened first, and so
// which of several equal routes is found; changing it changes routes.
constexpr CellPos kNeighbours[] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}, {1, 1}, {1, -1}, {-1, -1}, {-1, 1}};
constexpr CellPos kEndSubstitutes[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};

constexpr int kStepCost = 5;
constexpr int16_t kNoParent = -1;

std::unique_ptr<CA_Star>& sharedSearch()
{
    static std::unique_ptr<CA_Star> search;
    return search;
}

} // namespace

CA_Star* CA_Star::GetInstance()
{
    std::unique_ptr<CA_Star>& search = sharedSearch();
    if (!search)
        search = std::make_unique<CA_Star>();
    return search.get();
}

// Pointers from GetInstance() dangle after this, and the next instance starts with a cleared map
// that must be loaded again.
void CA_Star::ReleaseInstance()
{
    sharedSearch().reset();
}

CA_Star::CA_Star()
{
    // Each front's own mark is the one the opposite front looks for, so expand() serves both
    // directions unchanged.
    m_forward.own = m_backward.other = Mark::FromStart;
    m_forward.other = m_backward.own = Mark::FromEnd;
    clearMapCollision();
}

void CA_Star::loadMapCollision(const int* const* columns, int width, int height)
{
    // Cells beyond the given width and height stay as cleared: free and without weight.
    clearMapCollision();
    for (int x = 0; x < width; ++x)
    {
        for (int y = 0; y < height; ++y)
            setMapCollision(x, y, static_cast<int16_t>(columns[x][y]));
    }
}

void CA_Star::loadMapCollision(const int16_t* weights, int width, int height)
{
    clearMapCollision();
    // A finer map is folded down: at twice kGridSize the scale is 2, and columns 2 and 3 both land
    // in column 1.
    const int scale = std::max(1, height / kGridSize);
    for (int y = 0; y < height; ++y)
    {
        for (int x = 0; x < width; ++x)
        {
            // Zeros are skipped so that a free fine cell cannot erase a weight or block already
            // set in the same coarse cell. Among nonzero ones the last read wins.
            if (const int16_t weight = weights[x + width * y])
                setMapCollision(x / scale, y / scale, weight);
        }
    }
}

void CA_Star::setMapCollision(int x, int y, int16_t weight)
{
    if (!route_grid::contains(x, y))
        return;
    // Negative weights are stored as 0, so they cannot lower a step's cost; blocking is kept
    // apart, in the terrain.
    m_weights[indexOf(x, y)] = std::max<int16_t>(weight, 0);
    m_terrain[indexOf(x, y)] = weight == route_grid::kBlocked ? Mark::Blocked : Mark::Unseen;
}

void CA_Star::clearMapCollision()
{
    m_weights.fill(0);
    // Blocks everything, then reopens the grid's rows, which leaves the rim blocked.
    m_terrain.fill(Mark::Blocked);
    for (int y = 0; y < kGridSize; ++y)
        std::fill_n(&m_terrain[indexOf(0, y)], kGridSize, Mark::Unseen);
}

bool CA_Star::isCalcCollision(float x, float y) const
{
    // The range test must come first, as it guards the index.
    return !route_grid::containsPoint(x, y) ||
           m_terrain[indexOf(static_cast<int>(x), static_cast<int>(y))] == Mark::Blocked;
}

int CA_Star::getWeights(int x, int y) const
{
    return route_grid::contains(x, y) && !m_ignoreWallWeight ? m_weights[indexOf(x, y)] : 0;
}

bool CA_Star::start(const RCalc_Vector& from, const RCalc_Vector& to, AStarLevel level)
{
    if (!beginSearch(from, to, level))
        return false;
    while (!m_found && !m_forward.open.empty())
        m_found = expand(m_forward, m_backward);
    return m_found;
}

bool CA_Star::start_DoubleDir(const RCalc_Vector& from, const RCalc_Vector& to, AStarLevel level)
{
    if (!beginSearch(from, to, level))
        return false;
    // The fronts take turns, one cell each. Once the forward one meets the other, the backward
    // expansion is skipped, which keeps the meeting cells just recorded.
    while (!m_found && !m_forward.open.empty() && !m_backward.open.empty())
        m_found = expand(m_forward, m_backward) || expand(m_backward, m_forward);
    return m_found;
}

void CA_Star::getResult(RouteResult& result) const
{
    result.points.clear();
    if (!m_found)
        return;
    // The forward chain runs from the meeting back to the start and needs reversing; the backward
    // one already runs towards the end. Chains C, B, A and D, E become A, B, C, D, E.
    appendChain(m_forward.meeting, result.points);
    std::reverse(result.points.begin(), result.points.end());
    appendChain(m_backward.meeting, result.points);
}

RCalc_Vector CA_Star::pointOf(int cell)
{
    // Undoes the shift of one that the rim adds: cell kStride + 1 is the point 0, 0.
    return {static_cast<float>(cell % kStride - 1), static_cast<float>(cell / kStride - 1)};
}

RCalc_Vector CA_Star::fixErrPt(const RCalc_Vector& end) const
{
    if (!isCalcCollision(end.x, end.y))
        return end;
    for (const CellPos& offset : kEndSubstitutes)
    {
        const RCalc_Vector substitute{end.x + offset.x, end.y + offset.y};
        if (!isCalcCollision(substitute.x, substitute.y))
            return substitute;
    }
    // With no free neighbour the blocked end is returned as it is, and beginSearch() then tests
    // only that it lies on the grid.
    return end;
}

bool CA_Star::beginSearch(const RCalc_Vector& from, const RCalc_Vector& to, AStarLevel level)
{
    m_found = false;
    const RCalc_Vector end = fixErrPt(to);
    if (!route_grid::containsPoint(from.x, from.y) || !route_grid::containsPoint(end.x, end.y))
        return false;

    m_level = static_cast<int>(level);
    // Searching marks cells, so each search works on a fresh copy and the loaded terrain survives.
    // The parents need no reset, because chains pass only through cells written in this search.
    m_marks = m_terrain;
    const int startCell = indexOf(static_cast<int>(from.x), static_cast<int>(from.y));
    const int endCell = indexOf(static_cast<int>(end.x), static_cast<int>(end.y));
    beginFront(m_forward, startCell, endCell);
    beginFront(m_backward, endCell, startCell);
    return true;
}

void CA_Star::beginFront(Front& front, int origin, int goal)
{
    front.goal = goal;
    front.open.clearHeap();
    front.open.addToHeap(origin, 0);
    m_parents[origin] = kNoParent;
    // A blocked origin can be left, but the other side cannot reach it.
    if (m_marks[origin] != Mark::Blocked)
        m_marks[origin] = front.own;
}

// Opens the neighbours of the front's best cell; true as soon as one of them belongs to the opposite front.
bool CA_Star::expand(Front& front, Front& opposite)
{
    const int cell = front.open.popHeapMinNode();
    const int fromGoalX = cell % kStride - front.goal % kStride;
    const int fromGoalY = cell / kStride - front.goal / kStride;
    for (const CellPos& step : kNeighbours)
    {
        // Needs no bounds check: the rim is blocked, so it is not opened and the front cannot step
        // past it.
        const int next = cell + step.x + step.y * kStride;
        if (m_marks[next] == Mark::Unseen)
        {
            // The cost is that of this one step, not a sum from the origin. Weight 20, distance 3
            // and a level of 2 give 25 + 6 = 31. A higher level pulls harder towards the goal.
            const int cost = kStepCost + (m_ignoreWallWeight ? 0 : m_weights[next]);
            const int distance = std::abs(fromGoalX + step.x) + std::abs(fromGoalY + step.y);
            front.open.addToHeap(next, cost + distance * m_level);
            // Marking on opening puts a cell in one heap at most once, so its first parent and
            // estimate stand.
            m_marks[next] = front.own;
            m_parents[next] = static_cast<int16_t>(cell);
        }
        else if (m_marks[next] == front.other)
        {
            // Both sides are recorded, as getResult() walks one chain from each.
            front.meeting = cell;
            opposite.meeting = next;
            return true;
        }
    }
    return false;
}

void CA_Star::appendChain(int cell, std::vector<RCalc_Vector>& points) const
{
    for (; cell != kNoParent; cell = m_parents[cell])
        points.push_back(pointOf(cell));
}

} // namespace nsAStar
