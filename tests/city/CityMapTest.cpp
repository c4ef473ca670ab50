/*
 * Checks the two grids of the city without running a city: CCityMapManager, which records the
 * building id of each cell and searches for free space, and CityRoutes, which holds walking
 * weights and finds paths around footprints. Each test fills a fresh grid, and most then probe
 * cells at its borders, where an index error would show first.
 */
#include "city/CCityMapManager.h"
#include "city/CityRoutes.h"
#include "data/city/BuildConfigManager.h"

#include <gmock/gmock.h>

namespace
{
std::optional<CellPos> findSpace(CCityMapManager& map, CellPos wanted, int size)
{
    CellPos found;
    return map.findSpaceArea(wanted.x, wanted.y, size, size, found.x, found.y) ? std::optional(found) : std::nullopt;
}

std::vector<RCalc_Vector> pathOf(CityRoutes& routes, CellPos from, RCalc_Vector to)
{
    // The path is copied from the engine's list into a vector, so that tests can index points from
    // its end.
    SSList<RCalc_Vector> path;
    routes.getPath(from, to, path);
    std::vector<RCalc_Vector> points;
    for (const RCalc_Vector& point : path)
        points.push_back(point);
    return points;
}

BuildConfig sixCellsAroundFour()
{
    BuildConfig building;
    building.width = building.height = 6;
    building.buildingWidth = building.buildingHeight = 4;
    return building;
}
} // namespace

TEST(CityMap, KeepsToItsGrid)
{
    CCityMapManager map;
    EXPECT_TRUE(map.setAreaID(5, -12, -12, 1, 1));
    EXPECT_EQ(map.getID(-12, -12), 5);
    EXPECT_EQ(map.getID(-13, -11), 0);
    EXPECT_EQ(map.getID(0, 96), 0);

    // Two cells from 93 cover 93 and 94 and fit; from 94 they would reach 95. Such an area is
    // refused as a whole, so cell 94 stays empty too.
    EXPECT_TRUE(map.checkAreaID(5, 93, 0, 2, 2));
    EXPECT_FALSE(map.checkAreaID(5, 94, 0, 2, 2));
    EXPECT_FALSE(map.setAreaID(5, 94, 0, 2, 2));
    EXPECT_EQ(map.getID(94, 0), 0);
}

TEST(CityMap, ABuildingMayOverlapOnlyItselfAndFreesOnlyItsOwnCells)
{
    CCityMapManager map;
    map.setAreaID(7, 10, 10, 4, 4);
    // Setting overwrites: cell (13, 13) now belongs to 8, which is why building 7 no longer fits
    // its old place.
    map.setAreaID(8, 13, 13, 2, 2);
    EXPECT_TRUE(map.checkAreaID(7, 8, 8, 4, 4));
    EXPECT_FALSE(map.checkAreaID(7, 10, 10, 4, 4));

    // Here 0 is the new id and 7 the one it replaces, so cells of other buildings stay as they
    // are.
    map.setAreaID(0, 7, 10, 10, 4, 4);
    EXPECT_EQ(map.getID(12, 12), 0);
    EXPECT_EQ(map.getID(13, 13), 8);
}

TEST(CityMap, SearchesOutwardsFromTheEvenCellInAFixedOrder)
{
    CCityMapManager map;
    for (const CellPos expected : {CellPos{12, 8}, {10, 8}, {11, 7}, {12, 10}, {12, 6}, {14, 8}, {8, 8}, {10, 10}})
    {
        ASSERT_EQ(findSpace(map, {13, 9}, 1), expected);
        // Taking each cell found forces the next search further out, which reveals the order.
        map.setAreaID(1, expected.x, expected.y, 1, 1);
    }
}

TEST(CityMap, FindsNoSpaceBeyondTheBuildableCells)
{
    CCityMapManager map;
    EXPECT_EQ(findSpace(map, {0, 0}, 4), (CellPos{2, 2}));
    EXPECT_EQ(findSpace(map, {82, 40}, 4), (CellPos{76, 40}));
    // Fills cells 2 to 81 in both directions, which leaves no room even for two by two.
    map.setAreaID(1, 2, 2, 80, 80);
    EXPECT_EQ(findSpace(map, {40, 40}, 2), std::nullopt);
}

TEST(CityRoutes, LeadAroundBuildingsAndStepOntoOneFromBelow)
{
    CityRoutes routes;
    routes.block(sixCellsAroundFour(), {20, 20});

    EXPECT_THAT(pathOf(routes, {10, 10}, {10.5f, 10.5f}), testing::ElementsAre(RCalc_Vector{10.5f, 10.5f}));
    const auto around = pathOf(routes, {18, 22}, {28, 22});
    EXPECT_GT(around.size(), 1u);
    for (const RCalc_Vector& point : around)
        EXPECT_EQ(routes.getWeight(static_cast<int>(point.x), static_cast<int>(point.y)), 0);

    // The target lies within the walls, so the route first reaches the footprint's lower edge at
    // the target's x, and its last step goes straight up to the whole cell.
    const auto inside = pathOf(routes, {10, 10}, {22.5f, 23});
    ASSERT_GE(inside.size(), 2u);
    EXPECT_EQ(inside[inside.size() - 2], (RCalc_Vector{22.5f, 20}));
    EXPECT_EQ(inside.back(), (RCalc_Vector{22, 23}));
}

TEST(CityRoutes, ClipAFootprintAtTheEdge)
{
    CityRoutes routes;
    // Only part of this footprint lies on the grid and none of the next. Column 0 stays free, so
    // nothing spills over into another row.
    routes.block(sixCellsAroundFour(), {81, 81});
    routes.block(sixCellsAroundFour(), {99, 99});
    EXPECT_EQ(routes.getWeight(83, 83), -1);
    EXPECT_EQ(routes.getWeight(0, 83), 0);
    EXPECT_EQ(routes.getWeight(0, 0), 0);
}
