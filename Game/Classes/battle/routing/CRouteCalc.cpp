#include "battle/routing/CRouteCalc.h"

#include "battle/routing/CA_Star.h"
#include "core/Saturate.h"

#include <algorithm>
#include <cmath>

namespace
{

// A step that is level with the end of its leg costs more than a diagonal one. Target choices compare these sums.
constexpr int kAlignedStepCost = 7;
constexpr int kDiagonalStepCost = 5;

constexpr int kMaxEndRing = 511;
constexpr float kTolerance = 0.1f;

constexpr RCalc_Vector kStartSubstitutes[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, 1}, {1, 1}, {-1, -1}, {1, -1}};

int squaredCellDistance(const RCalc_Vector& a, const RCalc_Vector& b)
{
    const int dx = saturate<int>(a.x - b.x);
    const int dy = saturate<int>(a.y - b.y);
    return dx * dx + dy * dy;
}

int stepCost(const RCalc_Vector& point, const RCalc_Vector& legEnd)
{
    return point.x == legEnd.x || point.y == legEnd.y ? kAlignedStepCost : kDiagonalStepCost;
}

// Walks a leg in unit steps: diagonally until one coordinate has arrived, then along the other.
class LegWalk
{
public:
    LegWalk(const RCalc_Vector& from, const RCalc_Vector& to)
        : m_point(from), m_end(to), m_step{direction(to.x - from.x), direction(to.y - from.y)}
    {
    }

    bool arrived() const
    {
        return std::abs(m_end.x - m_point.x) <= kTolerance && std::abs(m_end.y - m_point.y) <= kTolerance;
    }

    const RCalc_Vector& advance()
    {
        m_point = {approach(m_point.x, m_step.x, m_end.x), approach(m_point.y, m_step.y, m_end.y)};
        return m_point;
    }

private:
    static float direction(float difference)
    {
        return std::abs(difference) > kTolerance ? std::copysign(1.0f, difference) : 0.0f;
    }

    static float approach(float value, float step, float limit)
    {
        if (step == 0)
            return value;
        return step > 0 ? std::min(value + step, limit) : std::max(value + step, limit);
    }

    RCalc_Vector m_point;
    RCalc_Vector m_end;
    RCalc_Vector m_step;
};

} // namespace

CRouteCalc::CRouteCalc() : m_search(std::make_unique<nsAStar::CA_Star>()) {}

CRouteCalc::~CRouteCalc() = default;

void CRouteCalc::reset()
{
    m_table.fill(0);
    m_search->clearMapCollision();
}

bool CRouteCalc::loadData(const int16_t* weights)
{
    std::copy_n(weights, m_table.size(), m_table.begin());
    m_search->loadMapCollision(m_table.data(), kGridSize, kGridSize);
    return true;
}

void CRouteCalc::setMask(int x, int y, int16_t weight)
{
    // Refused: an off-grid cell has the index of (0, 0), whose weight it would overwrite.
    if (!route_grid::contains(x, y))
        return;
    m_table[getPointIndex(x, y)] = weight;
    m_search->setMapCollision(x, y, weight);
}

bool CRouteCalc::isCollision(float x, float y) const
{
    return !route_grid::containsPoint(x, y) || getWeights(saturate<int>(x), saturate<int>(y)) == route_grid::kBlocked;
}

bool CRouteCalc::calc(RCalc_Vector from, RCalc_Vector& to, RouteResult* out, const Rangle& /*area*/, int& weight,
                      int range, bool ignoreWallWeight)
{
    if (!out)
        return false;
    if (squaredCellDistance(from, to) <= range * range)
    {
        out->points = {from, from};
        weight = 0;
        return false;
    }
    if (!fixErrPt(from) || !ajustEndPt(to))
        return false;
    if (from == to || !searchRawRoute(from, to, range, ignoreWallWeight))
    {
        out->points = {from, from};
        return false;
    }

    fixRoute();
    if (m_straight.points.size() < 2)
    {
        out->points = {from, m_raw.points.back()};
        weight += stepCost(from, to);
    }
    else
    {
        weight = analogPath(*out);
    }
    return true;
}

// Moves a blocked point to a free neighbour; false when there is none.
bool CRouteCalc::fixErrPt(RCalc_Vector& point) const
{
    if (!isCollision(point))
        return true;
    for (const RCalc_Vector& offset : kStartSubstitutes)
    {
        const RCalc_Vector substitute{point.x + offset.x, point.y + offset.y};
        if (!isCollision(substitute))
        {
            point = substitute;
            return true;
        }
    }
    return false;
}

// Moves a blocked point to the first free cell of the growing squares around it. The squares reach one cell less
// towards +x and +y; recorded battles depend on the cell that this picks.
bool CRouteCalc::ajustEndPt(RCalc_Vector& point) const
{
    if (!isCollision(point))
        return true;
    const int x = saturate<int>(point.x);
    const int y = saturate<int>(point.y);
    for (int ring = 1; ring <= kMaxEndRing; ++ring)
    {
        for (int cx = std::max(x - ring, 0); cx < std::min(x + ring, kGridSize); ++cx)
        {
            for (int cy = std::max(y - ring, 0); cy < std::min(y + ring, kGridSize); ++cy)
            {
                if (getWeights(cx, cy) != route_grid::kBlocked)
                {
                    point = {static_cast<float>(cx), static_cast<float>(cy)};
                    return true;
                }
            }
        }
    }
    return false;
}

// Fills the raw route and cuts it where it comes within range; false when that leaves nothing to walk.
bool CRouteCalc::searchRawRoute(const RCalc_Vector& from, const RCalc_Vector& to, int range, bool ignoreWallWeight)
{
    m_search->ignoreWallWeight(ignoreWallWeight);
    if (!m_search->start(from, to, m_raw, AStarLevel::Greedy))
        return false;

    std::vector<RCalc_Vector>& raw = m_raw.points;
    raw.front() = from;
    raw.back() = to;
    if (range > 0)
    {
        const auto isInRange = [&](const RCalc_Vector& point) {
            return squaredCellDistance(point, to) < range * range;
        };
        const auto firstInRange = std::find_if(raw.begin(), raw.end(), isInRange);
        if (firstInRange != raw.end())
            raw.erase(firstInRange + 1, raw.end());
    }
    return raw.size() >= 2;
}

// Straightens the raw route: from each corner on to the farthest point in sight. A corner on the last point but one
// ends the route there, one short.
void CRouteCalc::fixRoute()
{
    const std::vector<RCalc_Vector>& raw = m_raw.points;
    const size_t last = raw.size() - 1;
    m_straight.points = {raw.front()};
    for (size_t corner = 0; corner + 1 < last;)
    {
        size_t next = last;
        while (next > corner + 1 && !canThroughOut(raw[corner], raw[next]))
            --next;
        m_straight.points.push_back(raw[next]);
        corner = next;
    }
}

// Line of sight: neither a building nor a wall lies on the leg.
bool CRouteCalc::canThroughOut(const RCalc_Vector& from, const RCalc_Vector& to) const
{
    for (LegWalk walk(from, to); !walk.arrived();)
    {
        const RCalc_Vector& point = walk.advance();
        const int weight = getWeights(saturate<int>(point.x), saturate<int>(point.y));
        if (weight > 0 || weight == route_grid::kBlocked)
            return false;
    }
    return true;
}

// Writes the straightened route cell by cell, each corner twice, and returns its weight.
int CRouteCalc::analogPath(RouteResult& out) const
{
    const std::vector<RCalc_Vector>& corners = m_straight.points;
    int weight = 0;
    out.points.clear();
    for (size_t leg = 0; leg + 1 < corners.size(); ++leg)
    {
        const RCalc_Vector& legEnd = corners[leg + 1];
        out.points.push_back(corners[leg]);
        LegWalk walk(corners[leg], legEnd);
        if (walk.arrived())
            out.points.push_back(legEnd);
        while (!walk.arrived())
        {
            const RCalc_Vector& point = walk.advance();
            const int x = saturate<int>(point.x);
            const int y = saturate<int>(point.y);
            out.points.push_back({static_cast<float>(x), static_cast<float>(y)});
            weight += getWeights(x, y) + stepCost(point, legEnd);
        }
    }
    return weight;
}
