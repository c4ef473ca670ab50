/*
 * Finds routes by flooding the walking grid outward from the start, wave by wave. Find runs the
 * flood, picks an end from the first wave that holds a target, and has _buildRoute write the steps
 * as direction codes; startSearch then turns the codes into cells and thins them to turning
 * points. The cost, parent, direction and wave arrays are members reused by each search, so one
 * instance can run one search at a time. A grid must be set beforehand, or the route stays empty.
 */
#include "scene/nodes/AStarPlus.h"

#include "scene/nodes/AStarWalk.h"

#include <algorithm>
#include <cstdlib>

using walk::point;

namespace
{
// Runs parallel to walk::kSteps, so both must keep the same order. 14 to 10 approximates the
// length of a diagonal against a straight step.
constexpr std::uint16_t kStepCost[8] = {14, 10, 14, 10, 14, 10, 14, 10};
constexpr int kNoCost = 65535;
constexpr std::int16_t kEndMark = -1;
constexpr std::int8_t kUnvisited = -1;

int chebyshev(int dx, int dy)
{
    return std::max(std::abs(dx), std::abs(dy));
}
} // namespace

AStarPlus* AStarPlus::m_This = nullptr;

AStarPlus* AStarPlus::Instance()
{
    if (!m_This)
        m_This = new AStarPlus();
    return m_This;
}

// The grid pointer goes with the instance, so the next Instance() needs setMapHandler again.
void AStarPlus::Release()
{
    delete m_This;
    m_This = nullptr;
}

bool AStarPlus::isObstacle(short x, short y) const
{
    return !walk::inGrid(x, y) || !m_map || m_map[walk::cellOf(x, y)] > walk::kLastOpen;
}

void AStarPlus::PathReverse(short* cells, int n)
{
    if (cells && n >= 2)
        std::reverse(cells, cells + n);
}

void AStarPlus::Find(walk::walkParam p, signed char* codes, int len)
{
    if (!codes || len <= 0)
        return;
    // With each slot already an end mark, every early return below leaves an empty route.
    std::fill(codes, codes + len, -1);
    if (!m_map || !walk::inGrid(p.startX, p.startY) || !walk::inGrid(p.endX, p.endY))
        return;
    const auto isTarget = [&p](int distance, int x, int y) {
        // A band of 1 to 2 accepts a cell at offset (2, 1), whose Chebyshev distance is 2. A
        // maxRange of 0 asks for the end cell itself.
        return p.maxRange == 0 ? x == p.endX && y == p.endY : p.minRange <= distance && distance <= p.maxRange;
    };
    const int start = walk::cellOf(p.startX, p.startY);
    const int startDistance = chebyshev(p.startX - p.endX, p.startY - p.endY);
    // This also keeps the start from being chosen as a target, which _buildRoute could not handle:
    // the start has no parent.
    if (isTarget(startDistance, p.startX, p.startY))
        return;
    // The best starts at the start's Chebyshev distance, and is beaten by Manhattan distances below it.
    int best = startDistance;
    int bestCell = start;

    // Clearing the directions is enough, since a cell's cost and parent are read only after its
    // direction shows that this search reached it.
    m_direction.fill(kUnvisited);
    m_direction[start] = 0;
    m_cost[start] = 0;
    m_wave[0] = static_cast<std::int16_t>(start);
    int waveSize = 1;
    std::vector<int> candidates;
    while (true)
    {
        int nextSize = 0;
        for (int i = 0; i < waveSize; ++i)
        {
            const int cell = m_wave[i];
            const int x = cell % walk::kGridSide;
            const int y = cell / walk::kGridSide;
            const int dx = std::abs(x - p.endX);
            const int dy = std::abs(y - p.endY);
            if (isTarget(std::max(dx, dy), x, y))
                candidates.push_back(cell);
            // From a start 5 by 3 cells away, best begins at 5, so a cell needs a sum of 4 or less
            // to become the fallback.
            if (dx + dy < best)
            {
                best = dx + dy;
                bestCell = cell;
            }
            for (int code = 0; code < 8; ++code)
            {
                const int nx = x + walk::kSteps[code].dx;
                const int ny = y + walk::kSteps[code].dy;
                if (isObstacle(static_cast<short>(nx), static_cast<short>(ny)))
                    continue;
                const int next = walk::cellOf(nx, ny);
                // Held below kNoCost: a wrapped cost would let a cell's parent chain run in a circle.
                const int cost = std::min(m_cost[cell] + kStepCost[code], kNoCost - 1);
                if (m_direction[next] == kUnvisited)
                {
                    // A wave with no room left leaves the cell unvisited, for a later wave to reach.
                    if (nextSize == kWaveSize)
                        continue;
                    m_nextWave[nextSize++] = static_cast<std::int16_t>(next);
                }
                else if (cost >= m_cost[next])
                {
                    continue;
                }
                // Both new cells and cheaper ways into known ones arrive here. A known cell is not
                // queued again, so cells already reached from it keep their older costs.
                m_direction[next] = static_cast<std::int8_t>(code);
                m_cost[next] = static_cast<std::uint16_t>(cost);
                m_parent[next] = static_cast<std::int16_t>(cell);
            }
        }

        // The whole wave is expanded before its targets are compared, and a cheaper target in a
        // later wave is not looked for.
        if (!candidates.empty())
        {
            // The cheapest candidate, though an earlier cheaper one is taken at once one time in three.
            int end = candidates.front();
            int bestCost = kNoCost;
            for (const int candidate : candidates)
            {
                // With costs 24, 20 and 20, the first is kept one time in three, otherwise the
                // second; the third is no improvement.
                if (m_cost[candidate] >= bestCost)
                    continue;
                end = candidate;
                if (lrand48() % 3 == 0)
                    break;
                bestCost = m_cost[candidate];
            }
            _buildRoute(start, end, codes, len);
            return;
        }
        if (nextSize == 0)
        {
            if (bestCell != start && p.nearest == 1)
                _buildRoute(start, bestCell, codes, len);
            return;
        }
        std::copy_n(m_nextWave.begin(), nextSize, m_wave.begin());
        waveSize = nextSize;
    }
}

void AStarPlus::_buildRoute(int start, int end, signed char* codes, int len)
{
    // One slot stays free for the end mark.
    len = std::min(len, kWaveSize - 1);
    m_route[0] = static_cast<std::int16_t>(end);
    int count = 1;
    for (int steps = 0;; ++steps)
    {
        // Costs fall along every parent chain, so it meets the start; this only guards that.
        if (steps > walk::kCellCount)
            return;
        const int parent = m_parent[m_route[count - 1]];
        // No step leads into the start, so it is left out and the codes begin with the first move.
        if (parent == start)
        {
            m_route[count] = kEndMark;
            break;
        }
        m_route[count++] = static_cast<std::int16_t>(parent);
        // A route longer than the buffer keeps its part from the start to the cell of the last restart.
        if (count == len)
        {
            // With len 512, a route of 600 steps restarts at the 512th cell from the end and comes
            // out as its first 89 steps.
            m_route[0] = m_route[count - 1];
            count = 1;
        }
    }
    PathReverse(m_route.data(), count);
    for (int i = 0; i < count && i < len; ++i)
        codes[i] = m_direction[m_route[i]];
}

void AStarPlus::startSearch(walk::walkParam param, unsigned char)
{
    m_path.clear();
    if (!m_map)
        return;
    signed char codes[kCodeCount];
    Find(param, codes, kCodeCount);
    point cell{param.startX, param.startY};
    m_path.push_back(cell);
    for (int i = 0; i < kCodeCount && codes[i] >= 0; ++i)
    {
        cell.x = static_cast<std::int16_t>(cell.x + walk::kSteps[codes[i]].dx);
        cell.y = static_cast<std::int16_t>(cell.y + walk::kSteps[codes[i]].dy);
        m_path.push_back(cell);
    }
    AStarWalk::floyd(m_path);
    // floyd needed the start to judge the first step. From (5, 5), the cells (6, 5), (7, 5), (7,
    // 6) end up as (7, 5), (7, 6). After a failed search the start was the sole point, so the path
    // becomes empty.
    m_path.erase(m_path.begin());
    m_firstWall = {-1, -1};
}

void AStarPlus::getPathList(std::list<point>& list) const
{
    list.insert(list.end(), m_path.begin(), m_path.end());
}
