#include "scene/nodes/AStarPlus.h"

#include <gmock/gmock.h>

#include <array>
#include <cstdlib>
#include <list>
#include <vector>

using namespace testing;
using walk::point;

namespace
{
constexpr unsigned char kObstacle = 151;

class AStarPlusTest : public Test
{
protected:
    AStarPlusTest() { m_finder->setMapHandler(m_grid.data()); }
    ~AStarPlusTest() override { AStarPlus::Release(); }

    unsigned char& at(int x, int y) { return m_grid[walk::cellOf(x, y)]; }

    std::vector<point> route(walk::walkParam param)
    {
        m_finder->startSearch(param, 0);
        return m_finder->getPathList();
    }

    std::vector<int> codes(walk::walkParam param, int len = 8)
    {
        std::vector<signed char> buffer(static_cast<size_t>(len), 99);
        m_finder->Find(param, buffer.data(), len);
        return {buffer.begin(), buffer.end()};
    }

    std::array<unsigned char, walk::kCellCount> m_grid{};
    AStarPlus* m_finder = AStarPlus::Instance();
};

TEST_F(AStarPlusTest, TheStartIsSmoothedAwayWithTheRun)
{
    // (2, 0) is first reached diagonally from (1, 1), then more cheaply straight from (1, 0).
    EXPECT_THAT(codes({0, 0, 3, 0, 0, 0, 0}, 5), ElementsAre(7, 7, 7, -1, -1));
    EXPECT_THAT(route({0, 0, 3, 0, 0, 0, 0}), ElementsAre(point{3, 0}));
    EXPECT_EQ(m_finder->getFirstWall(), (point{-1, -1}));
    EXPECT_THAT(route({0, 0, 4, 2, 0, 0, 0}), ElementsAre(_, point{4, 2}));
    EXPECT_THAT(route({2, 2, 1, 1, 0, 0, 0}), ElementsAre(point{1, 1}));

    std::list<point> list{{9, 9}};
    m_finder->getPathList(list);
    m_finder->getPathList(list);
    EXPECT_THAT(list, ElementsAre(point{9, 9}, point{1, 1}, point{1, 1}));
}

TEST_F(AStarPlusTest, UnreachableEndsAndRefusals)
{
    at(3, 0) = kObstacle;
    EXPECT_THAT(route({0, 0, 3, 0, 0, 0, 0}), IsEmpty());
    // The best cell is the first met at Manhattan distance 1: (2, 0), reached before (3, 1) and (4, 0).
    EXPECT_THAT(route({0, 0, 3, 0, 0, 0, 1}), ElementsAre(point{2, 0}));

    // Shut in: the best cell is the start itself.
    m_grid.fill(kObstacle);
    at(5, 5) = 0;
    EXPECT_THAT(route({5, 5, 9, 5, 0, 0, 1}), IsEmpty());

    m_grid.fill(0);
    EXPECT_THAT(route({5, 5, 5, 5, 0, 0, 0}), IsEmpty());
    EXPECT_THAT(route({5, 5, 7, 5, 1, 3, 0}), IsEmpty()); // already in the band
    EXPECT_THAT(route({0, 0, 84, 0, 0, 0, 1}), IsEmpty());
    EXPECT_THAT(codes({0, 0, 84, 0, 0, 0, 1}, 3), ElementsAre(-1, -1, -1));
    m_finder->setMapHandler(nullptr);
    EXPECT_THAT(route({0, 0, 3, 0, 0, 0, 0}), IsEmpty());
}

TEST_F(AStarPlusTest, RangeModeStopsAtTheFirstWaveInTheBand)
{
    for (long seed = 0; seed < 6; ++seed)
    {
        srand48(seed);
        const std::vector<point> path = route({0, 10, 5, 10, 1, 2, 0});
        ASSERT_THAT(path, Not(IsEmpty()));
        const point end = path.back();
        EXPECT_EQ(end.x, 3); // the first wave to reach Chebyshev distance 2 is the third
        EXPECT_LE(std::abs(end.y - 10), 2);
    }
}

TEST_F(AStarPlusTest, LongRoutesAndObstacles)
{
    // A wall across the grid but for a gap at the bottom.
    for (int y = 0; y < walk::kGridSide - 1; ++y)
        at(40, y) = 200;
    const std::vector<point> path = route({0, 0, 80, 0, 0, 0, 0});
    ASSERT_THAT(path, Not(IsEmpty()));
    EXPECT_EQ(path.back(), (point{80, 0}));
    EXPECT_THAT(path, Contains(point{40, 83}));

    EXPECT_TRUE(m_finder->isObstacle(40, 0));
    EXPECT_FALSE(m_finder->isObstacle(40, 83));
    EXPECT_TRUE(m_finder->isObstacle(-1, 0));
    EXPECT_TRUE(m_finder->isObstacle(0, 84));

    // A buffer too short for the route keeps its part from the start to the cell of the last restart, which comes
    // after every three cells followed back from the end: (2, 0) of five, and (1, 0) of ten.
    m_grid.fill(0);
    EXPECT_THAT(codes({0, 0, 5, 0, 0, 0, 0}, 4), ElementsAre(7, 7, -1, -1));
    EXPECT_THAT(codes({0, 0, 10, 0, 0, 0, 0}, 4), ElementsAre(7, -1, -1, -1));

    short cells[] = {1, 2, 3, 4};
    AStarPlus::PathReverse(cells, 3);
    EXPECT_THAT(cells, ElementsAre(3, 2, 1, 4));
    AStarPlus::PathReverse(cells, 1);
    EXPECT_THAT(cells, ElementsAre(3, 2, 1, 4));
}
} // namespace
