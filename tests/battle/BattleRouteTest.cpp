/*
 * Checks the searches for a way over the battle grid, from the route calculator down to the two
 * search classes under it. The BattleRoute fixture sets the weights of cells, asks for a route and
 * compares the points, the weight and the goal, which the calculator may move. The typed tests
 * take both search classes through the same map with one gap. The replaced operator new counts
 * allocations, so that the pinned run can demand that searching makes none. Weights stay on the
 * grid between the calls of a test, so its steps build on each other.
 */
#include "battle/routing/CA_Star.h"
#include "battle/routing/CRouteCalc.h"
#include "battle/routing/finder/CAStarAdaptor.h"
#include "core/CellPos.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <random>

namespace
{
// Counts what the whole program takes from operator new, the test framework included, so only the
// difference between two readings means something.
size_t g_allocations = 0;
}

// The sanitizer keeps its own allocator, with which the count stays at 0.
#ifndef __SANITIZE_ADDRESS__
[[gnu::noinline]] void* operator new(size_t size)
{
    ++g_allocations;
    return std::malloc(size);
}

// Belongs to the operator new above: its blocks come from malloc and have to go back through free.
[[gnu::noinline]] void operator delete(void* block) noexcept
{
    std::free(block);
}

[[gnu::noinline]] void operator delete(void* block, size_t) noexcept
{
    std::free(block);
}
#endif

// GoogleTest finds this by the namespace of its argument, so it stays outside the unnamed
// namespace. Failures then show coordinates instead of raw bytes.
void PrintTo(const RCalc_Vector& point, std::ostream* out)
{
    *out << '(' << point.x << ", " << point.y << ')';
}

namespace
{

using Points = std::vector<RCalc_Vector>;

// The weight handed to each calculation. Reading it back afterwards means that the calculation
// wrote nothing.
constexpr int kUntouched = 1000;
// Costly but passable, unlike a blocked cell.
constexpr int16_t kWall = 100;

void expectConnected(const Points& points, const RCalc_Vector& from, const RCalc_Vector& to)
{
    ASSERT_FALSE(points.empty());
    EXPECT_EQ(points.front(), from);
    EXPECT_EQ(points.back(), to);
    // A step may go straight or diagonally, so neither coordinate may change by more than 1. A
    // point listed twice passes as well.
    for (size_t i = 1; i < points.size(); ++i)
        EXPECT_LE(std::max(std::abs(points[i].x - points[i - 1].x), std::abs(points[i].y - points[i - 1].y)), 1);
}

class BattleRoute : public testing::Test
{
protected:
    // Sets the goal and the weight anew but leaves m_result as it was, so that a test can see
    // whether a failed call touched the earlier points.
    bool route(RCalc_Vector from, RCalc_Vector to, int range = 0, bool ignoreWalls = false)
    {
        m_goal = to;
        m_weight = kUntouched;
        return m_calc.calc(from, m_goal, &m_result, Rangle{}, m_weight, range, ignoreWalls);
    }

    // Covers x up to but not including x + w, and likewise for y. A rectangle may hang over the
    // edge, since the calculator refuses cells off the grid.
    void fill(const Rangle& cells, int16_t weight)
    {
        for (int x = cells.x; x < cells.x + cells.w; ++x)
        {
            for (int y = cells.y; y < cells.y + cells.h; ++y)
                m_calc.setMask(x, y, weight);
        }
    }

    bool crosses(int weight) const
    {
        return std::ranges::any_of(m_result.points, [&](const RCalc_Vector& point) {
            return m_calc.getWeights(static_cast<int>(point.x), static_cast<int>(point.y)) == weight;
        });
    }

    CRouteCalc m_calc;
    RouteResult m_result;
    RCalc_Vector m_goal;
    int m_weight = 0;
};

TEST_F(BattleRoute, OnOpenGround)
{
    const struct
    {
        const char* name;
        RCalc_Vector to;
        int range;
        bool walks;
        Points points;
        int weight;
    } cases[] = {
        {"straight steps cost 7", {3, 0}, 0, true, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}, 21},
        {"diagonal steps cost 5 but the last", {3, 3}, 0, true, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}, 17},
        {"in range already", {3, 4}, 5, false, {{0, 0}, {0, 0}}, 0},
        {"stops strictly inside the range", {5, 0}, 3, true, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}, 21},
        {"a single step adds to the weight given", {1, 1}, 0, true, {{0, 0}, {1, 1}}, kUntouched + 5},
    };
    // The range is read in two ways. A start exactly 5 from its goal counts as in range 5, but a
    // walk with range 3 to (5, 0) passes (2, 0), which is 3 away, and ends at (3, 0). Longer walks
    // replace the weight, while a single step adds 5 to the 1000 given.
    for (const auto& expected : cases)
    {
        SCOPED_TRACE(expected.name);
        EXPECT_EQ(route({0, 0}, expected.to, expected.range), expected.walks);
        EXPECT_EQ(m_result.points, expected.points);
        EXPECT_EQ(m_weight, expected.weight);
    }
}

TEST_F(BattleRoute, ListsCornersTwiceAndMayEndOneShort)
{
    // Blocks (2, 0) and (2, 1), so the way leads round (2, 2), the corner that is listed twice.
    fill({2, 0, 1, 2}, route_grid::kBlocked);
    ASSERT_TRUE(route({0, 0}, {5, 0}));
    EXPECT_EQ(m_result.points, (Points{{0, 0}, {1, 1}, {2, 2}, {2, 2}, {3, 1}, {4, 0}, {5, 0}}));

    m_calc.reset();
    fill({1, 1, 1, 1}, route_grid::kBlocked);
    ASSERT_TRUE(route({0, 1}, {2, 1}));
    EXPECT_EQ(m_result.points, (Points{{0, 1}, {1, 2}}));
}

TEST_F(BattleRoute, MovesBlockedEndsToFreeCells)
{
    fill({20, 20, 3, 3}, route_grid::kBlocked);
    fill({5, 5, 1, 1}, route_grid::kBlocked);
    ASSERT_TRUE(route({5, 5}, {21, 21}));
    EXPECT_EQ(m_result.points.front(), (RCalc_Vector{4, 5}));
    // The goal lies in the middle of a blocked square with blocked neighbours, so it moves two
    // cells out, to (19, 19).
    EXPECT_EQ(m_goal, (RCalc_Vector{19, 19}));

    const Points earlier = m_result.points;
    EXPECT_FALSE(route({21, 21}, {40, 40})) << "the start and its neighbours are blocked";
    // A start that cannot be freed is given up before anything is written: points and weight are
    // those from before the call.
    EXPECT_EQ(m_result.points, earlier);
    EXPECT_EQ(m_weight, kUntouched);
}

TEST_F(BattleRoute, AWeightOffTheGridIsRefusedAndReadsAsThatOfTheFirstCell)
{
    m_calc.setMask(-1, 5, route_grid::kBlocked);
    m_calc.setMask(kGridSize, 0, kWall);
    EXPECT_EQ(m_calc.getWeights(0, 0), 0);
    EXPECT_TRUE(route({0, 0}, {3, 0}));

    // Marks the first cell, so that a reading off the grid can be told from a plain 0.
    m_calc.setMask(0, 0, kWall);
    EXPECT_EQ(m_calc.getWeights(-1, 5), kWall);
}

TEST_F(BattleRoute, GoesRoundAShortWallAndThroughALongOne)
{
    // Rows 37 to 43 of one column, so a detour of a few rows is cheaper than crossing.
    fill({40, 37, 1, 7}, kWall);
    ASSERT_TRUE(route({30, 40}, {50, 40}));
    EXPECT_FALSE(crosses(kWall));
    ASSERT_TRUE(route({30, 40}, {50, 40}, 0, /*ignoreWalls*/ true));
    EXPECT_TRUE(crosses(kWall));

    // Now rows 5 to 74, which makes the way round dearer than the weight of the wall.
    fill({40, 5, 1, 70}, kWall);
    ASSERT_TRUE(route({30, 40}, {50, 40}));
    EXPECT_TRUE(crosses(kWall));
    EXPECT_GT(m_weight, kWall);
}

TEST_F(BattleRoute, AFailedSearchLeavesNoTrace)
{
    // Cuts the grid in two from edge to edge, so x 60 cannot be reached from x 2.
    fill({40, 0, 1, kGridSize}, route_grid::kBlocked);
    ASSERT_TRUE(route({2, 2}, {30, 17}));
    const Points fresh = m_result.points;

    EXPECT_FALSE(route({2, 2}, {60, 2}));
    // A search that fails on its way leaves the start twice, other than a blocked start, which
    // leaves the earlier points.
    EXPECT_EQ(m_result.points, (Points{{2, 2}, {2, 2}}));
    EXPECT_EQ(m_weight, kUntouched);

    ASSERT_TRUE(route({2, 2}, {30, 17}));
    EXPECT_EQ(m_result.points, fresh);
}

// Recorded battles depend on every tie, so the routes of a cluttered map are pinned.
TEST_F(BattleRoute, RoutesArePinnedAndAllocateNothing)
{
    // The standard fixes the numbers of this generator but not those of its distributions, so the
    // coordinates are taken by remainder and come out the same with any library.
    std::mt19937 random(7);
    const auto coordinate = [&] { return static_cast<int>(random() % kGridSize); };
    for (int i = 0; i < 60; ++i)
    {
        // Braces evaluate from left to right, which settles which number becomes x and which y.
        fill({coordinate(), coordinate(), 3, 3}, route_grid::kBlocked);
        // Bars of 15 cells, lying for odd i and standing for even i, with weights from 40 to 99.
        fill({coordinate(), coordinate(), i % 2 ? 15 : 1, i % 2 ? 1 : 15}, static_cast<int16_t>(40 + i));
    }

    // Read after the map is built, so that just the 500 searches and the growth of their result
    // are measured.
    const size_t allocationsBefore = g_allocations;
    uint32_t hash = 0;
    for (int i = 0; i < 500; ++i)
    {
        const RCalc_Vector from{static_cast<float>(coordinate()), static_cast<float>(coordinate())};
        const RCalc_Vector to{static_cast<float>(coordinate()), static_cast<float>(coordinate())};
        route(from, to, i % 6);
        // Refused routes count too: they enter the hash with the untouched weight and whatever
        // points are left.
        hash = hash * 31 + m_weight;
        for (const RCalc_Vector& point : m_result.points)
            hash = hash * 31 + static_cast<uint32_t>(point.x + kGridSize * point.y);
    }
    EXPECT_EQ(g_allocations, allocationsBefore);
    EXPECT_EQ(hash, 2841205349u);
}

template <class Search>
class BattleSearch : public testing::Test
{
};
using Searches = testing::Types<nsAStar::CA_Star, CAStarAdaptor>;
TYPED_TEST_SUITE(BattleSearch, Searches);

TYPED_TEST(BattleSearch, FindsTheOnlyGapUntilItCloses)
{
    const auto search = std::make_unique<TypeParam>();
    std::vector<int16_t> grid(route_grid::kCellCount);
    // Column 10 is a wall from edge to edge with a single opening at row 15.
    for (int y = 0; y < kGridSize; ++y)
        grid[CRouteCalc::getPointIndex(10, y)] = y == 15 ? 0 : route_grid::kBlocked;
    search->loadMapCollision(grid.data(), kGridSize, kGridSize);

    const RCalc_Vector from{2, 2};
    const RCalc_Vector to{20, 3};
    RouteResult result;
    for (const bool twoSided : {false, true})
    {
        ASSERT_TRUE(twoSided ? search->start_DoubleDir(from, to, result) : search->start(from, to, result));
        expectConnected(result.points, from, to);
        // Exactly once: the route goes through the opening and does not list it again.
        EXPECT_EQ(std::ranges::count(result.points, RCalc_Vector{10, 15}), 1);
    }

    search->setMapCollision(10, 15, route_grid::kBlocked);
    EXPECT_FALSE(search->start(from, to, result));
    EXPECT_FALSE(search->start({-3, 2}, to, result));
}

TEST(BattleSharedSearch, IsMadeOnFirstUseAndAnewAfterItsRelease)
{
    nsAStar::CA_Star* const shared = nsAStar::CA_Star::GetInstance();
    EXPECT_EQ(nsAStar::CA_Star::GetInstance(), shared);
    shared->setMapCollision(3, 3, -1);
    EXPECT_TRUE(shared->isCalcCollision(3, 3));
    // The pointer taken above must not be used from here on; the next line asks for a new
    // instance, which knows nothing of the collision at (3, 3).
    nsAStar::CA_Star::ReleaseInstance();
    EXPECT_FALSE(nsAStar::CA_Star::GetInstance()->isCalcCollision(3, 3));
    // Leaves no shared search behind for tests that run later.
    nsAStar::CA_Star::ReleaseInstance();
}

TEST(BattlePathFinder, TakesTheStraightLineAndStopsOutsideTheExclusionArea)
{
    CAStarAdaptor search;
    const std::vector<int16_t> grid(12 * 6);
    search.loadMapCollision(grid.data(), 12, 6);
    search.CheckStraightFirst(true);
    // The area begins at x 5 and the radius is 2. The route ends at (2, 1), three cells off,
    // because (3, 1) would be exactly 2 away.
    search.setRadius({.left = 5, .top = 0, .right = 6, .bottom = 2}, 2);

    RouteResult result;
    ASSERT_TRUE(search.start({0, 1}, {5, 1}, result));
    EXPECT_EQ(result.points, (Points{{0, 1}, {1, 1}, {2, 1}}));
    EXPECT_EQ(search.getGone(), 25);
}

} // namespace
