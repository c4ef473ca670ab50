#include "scene/nodes/AStarWalk.h"
#include "scene/nodes/PathTool.h"
#include "support/CostGrowth.h"

#include <gmock/gmock.h>

#include <array>
#include <list>
#include <vector>

using namespace testing;
using walk::point;

namespace
{
constexpr unsigned char kWall = 160;
constexpr unsigned char kBlocked = 255;

class AStarWalkTest : public Test
{
protected:
    AStarWalkTest() { m_finder->setMapHandler(m_grid.data()); }
    ~AStarWalkTest() override { AStarWalk::Release(); }

public:
    // Also for the grids of the cases in a table.
    unsigned char& at(int x, int y) { return m_grid[walk::cellOf(x, y)]; }

    // Only row 0 is open: the one way from a cell to another along it.
    void corridor()
    {
        m_grid.fill(kBlocked);
        for (int x = 0; x < walk::kGridSide; ++x)
            at(x, 0) = 0;
    }

protected:
    std::vector<point> route(walk::walkParam param, unsigned char allowBlockedEnd = 0)
    {
        m_finder->startSearch(param, allowBlockedEnd);
        return m_finder->getPathList();
    }

    std::array<unsigned char, walk::kCellCount> m_grid{};
    AStarWalk* m_finder = AStarWalk::Instance();
};

struct RouteCase
{
    const char* name;
    void (*grid)(AStarWalkTest&);
    walk::walkParam param;
    std::vector<point> route;
    point firstWall;
};

void open(AStarWalkTest&) {}

TEST_F(AStarWalkTest, RoutesOnSmallGrids)
{
    const RouteCase cases[] = {
        {"start is the end", open, {5, 5, 5, 5, 0, 0, 0}, {}, {-1, -1}},
        {"two points are never smoothed", open, {0, 0, 2, 0, 0, 0, 0}, {{1, 0}, {2, 0}}, {-1, -1}},
        {"a straight run keeps its ends", open, {0, 0, 3, 0, 0, 0, 0}, {{1, 0}, {3, 0}}, {-1, -1}},
        {"a turn keeps its corner", open, {0, 0, 4, 2, 0, 0, 0}, {{1, 1}, {2, 2}, {4, 2}}, {-1, -1}},
        {"range mode stops at the band", open, {0, 0, 10, 0, 0, 3, 0}, {{1, 0}, {7, 0}}, {-1, -1}},
        {"range mode starting in the band", open, {4, 4, 6, 4, 1, 3, 0}, {}, {-1, -1}},
        // sqrt(20) counts as 4: the distance is cut to a whole number before it is compared.
        {"the band takes the truncated distance", open, {0, 0, 6, 4, 0, 4, 0}, {{1, 1}, {2, 2}}, {-1, -1}},
        // (10, 0) and (11, 0), reached first, are nearer than the band.
        {"range mode below the minimum",
         [](AStarWalkTest& t) { t.corridor(); },
         {9, 0, 10, 0, 2, 3, 0},
         {{8, 0}},
         {-1, -1}},
        {"each wall run marks the cell after it",
         [](AStarWalkTest& t) {
             t.corridor();
             t.at(2, 0) = t.at(5, 0) = kWall;
         },
         {0, 0, 7, 0, 0, 0, 0},
         {{1, 0}, {-3, 0}, {4, 0}, {-6, 0}, {7, 0}},
         {2, 0}},
    };
    for (const RouteCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_grid.fill(0);
        c.grid(*this);
        EXPECT_THAT(route(c.param), ElementsAreArray(c.route));
        EXPECT_EQ(m_finder->getFirstWall(), c.firstWall);
    }
}

TEST_F(AStarWalkTest, WallsAreCrossedAndMarked)
{
    corridor();
    at(2, 0) = kWall;
    EXPECT_THAT(route({0, 0, 4, 0, 0, 0, 0}), ElementsAre(point{1, 0}, point{-3, 0}, point{4, 0}));
    EXPECT_EQ(m_finder->getFirstWall(), (point{2, 0}));

    // Only walls after the start: nothing is stored, but the wall is known.
    at(1, 0) = kWall;
    EXPECT_THAT(route({0, 0, 2, 0, 0, 0, 0}), IsEmpty());
    EXPECT_EQ(m_finder->getFirstWall(), (point{1, 0}));

    // A wall in the band is no place to stop.
    corridor();
    at(7, 0) = kWall;
    EXPECT_THAT(route({0, 0, 10, 0, 0, 3, 0}), ElementsAre(point{1, 0}, point{6, 0}, point{-8, 0}));
    EXPECT_EQ(m_finder->getFirstWall(), (point{7, 0}));

    // Diagonal steps squeeze between blocked cells, and cost more through a wall.
    m_grid.fill(kBlocked);
    at(0, 0) = at(1, 1) = at(2, 2) = 0;
    EXPECT_THAT(route({0, 0, 2, 2, 0, 0, 0}), ElementsAre(point{1, 1}, point{2, 2}));
}

TEST_F(AStarWalkTest, OfEqualCostTheNewestOpenNodeGoesFirst)
{
    // From (0, 1) around the blocked (1, 1): (1, 0) is offered after (1, 2), at the same f.
    m_grid.fill(kBlocked);
    for (int x = 0; x < 3; ++x)
        at(x, 0) = at(x, 1) = at(x, 2) = 0;
    at(1, 1) = kBlocked;
    EXPECT_THAT(route({0, 1, 2, 1, 0, 0, 0}), ElementsAre(point{1, 0}, point{2, 1}));
}

TEST_F(AStarWalkTest, UnreachableAndRefusedSearches)
{
    corridor();
    at(6, 0) = kBlocked;
    EXPECT_THAT(route({0, 0, 8, 0, 0, 0, 1}), ElementsAre(point{1, 0}, point{5, 0}));
    EXPECT_THAT(route({0, 0, 8, 0, 0, 0, 0}), IsEmpty());
    EXPECT_THAT(route({0, 0, 6, 0, 0, 0, 0}), IsEmpty()); // a blocked end
    EXPECT_THAT(route({0, 0, 6, 0, 0, 0, 1}, /*allowBlockedEnd*/ 1), ElementsAre(point{1, 0}, point{5, 0}));

    // A refused search leaves no route, not the previous one.
    EXPECT_THAT(route({0, 0, 3, 0, 0, 0, 0}), Not(IsEmpty()));
    EXPECT_THAT(route({0, 0, 90, 0, 0, 0, 0}), IsEmpty());
    EXPECT_THAT(route({0, 0, 3, 0, 0, 0, 0}), Not(IsEmpty()));
    m_finder->setMapHandler(nullptr);
    EXPECT_THAT(route({0, 0, 3, 0, 0, 0, 0}), IsEmpty());
}

TEST_F(AStarWalkTest, ListsAreAppendedTo)
{
    m_finder->startSearch({0, 0, 3, 0, 0, 0, 0}, 0);
    std::list<point> list{{9, 9}};
    m_finder->getPathList(list);
    m_finder->getPathList(list);
    EXPECT_THAT(list, ElementsAre(point{9, 9}, point{1, 0}, point{3, 0}, point{1, 0}, point{3, 0}));

    PathTool* tool = PathTool::Instance();
    tool->setMapHandler(m_grid.data());
    tool->startSearch({0, 0, 0, 4, 0, 0, 0}, 0);
    EXPECT_THAT(tool->getPathList(), ElementsAre(point{0, 1}, point{0, 4}));
    EXPECT_EQ(tool->getFirstWall(), (point{-1, -1}));
    EXPECT_EQ(PathTool::randGet(0), 0);
    EXPECT_LT(PathTool::randGet(4), 4);
    PathTool::Release();
    EXPECT_EQ(AStarWalk::Instance(), m_finder);
}

TEST(AStarWalkSmoothing, StraightRunsKeepTheirEnds)
{
    std::vector<point> path{{0, 0}, {1, 1}, {2, 2}, {3, 2}, {4, 2}, {-6, -2}, {7, 2}};
    AStarWalk::floyd(path);
    EXPECT_THAT(path, ElementsAre(point{0, 0}, point{2, 2}, point{4, 2}, point{-6, -2}, point{7, 2}));
}
// A long staircase, two steps along and one up, keeps the corners in time that grows with its points: each point
// taken out moved all the points after it.
TEST(AStarWalkSmoothing, ALongStaircaseIsSmoothedInTimeThatGrowsWithIt)
{
    constexpr int kSteps = 30000;
    const auto staircase = [](int steps) {
        std::vector<point> path{{0, 0}};
        for (int step = 0; step < steps; ++step)
        {
            point next = path.back();
            (step % 3 == 2 ? next.y : next.x) += 1;
            path.push_back(next);
        }
        return path;
    };
    std::vector<point> small = staircase(6);
    AStarWalk::floyd(small);
    EXPECT_THAT(small, ElementsAre(point{0, 0}, point{2, 0}, point{2, 1}, point{4, 1}, point{4, 2}));
    const CostGrowth growth = growthWhenDoubled([&staircase](int times) {
        return [path = staircase(times * kSteps), times]() mutable {
            AStarWalk::floyd(path);
            EXPECT_EQ(path.size(), static_cast<size_t>(2 * times * kSteps / 3 + 1));
        };
    });
    EXPECT_LT(growth.factor(), 3) << growth;
}
} // namespace
