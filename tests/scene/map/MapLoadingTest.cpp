// Map files, their three kinds of ground, and the geometry of their areas.

#include "Engine/base/Log.h"
#include "Engine/nodes/sprites/RenderBatchNode.h"
#include "core/CellPos.h"
#include "core/NumberPattern.h"
#include "scene/map/CMapInfoManager.h"
#include "support/MapTest.h"

using engine::Point;

namespace
{

using MapLoading = MapTest;

// Describes a single area, with the id 0, whose middle lies at (2700, 2016). The two numbers fill
// the two %d in order; the result can be joined with other elements of a map file.
std::string area(int cellsX, int cellsY)
{
    return fillNumberPattern(R"(<Areas><Area Id="0" MapBaseType="1" MapBaseScale="1" CellX="%d" CellY="%d"
        CellWidth="64" CellHeight="48" PositionX="2700" PositionY="2016"/></Areas>)",
                             {cellsX, cellsY});
}

// Three columns and four rows of 256 x 192 blocks, doubled to 512 x 384. The columns fill the
// width of 1536 exactly, but four rows need 1536 and the map is 1400 high, so the last row would
// reach 136 below it. The %d in the names are left for the loader.
constexpr const char* kBlocks = R"(<Images><Ground MapWidth="1536" MapHeigth="1400" SceneWidth="512" MaxZoom="1.5"
    MaxScale="2" plistName="resource/scene/ground_%d.plist" plistLength="1" FileName="meadow_%d_%d.png" width="3"
    height="4" BlockWidth="256" BlockHeight="192" ScaleX="2" ScaleY="2"/></Images>)";

TEST_F(MapLoading, CellsAndPointsConvertBothWays)
{
    const auto square = loadMap(MapType::Images, area(84, 84));
    EXPECT_EQ(square->GetMapPositionByCell(0, 42, 42, false), Point(2700, 2016));
    // With true the point moves by half a cell height: 2016 - 24 = 1992.
    EXPECT_EQ(square->GetMapPositionByCell(0, 42, 42, true), Point(2700, 1992));
    EXPECT_EQ(square->GetMapPositionByCell(0, 0, 0, false), Point(2700, 0));
    // A step along x is half a cell each way, (32, 24), so 84 steps from (2700, 0) lead to (2700 +
    // 2688, 2016).
    EXPECT_EQ(square->GetMapPositionByCell(0, 84, 0, false), Point(5388, 2016));
    // There is no area 3, and an unknown area gives the zero point.
    EXPECT_EQ(square->GetMapPositionByCell(3, 42, 42, false), Point());

    // Unequal sides show up a mix-up of the two counts, which the square area would hide.
    const auto oblong = loadMap(MapType::Images, area(40, 62));
    for (const Point cell : {Point(0, 0), Point(39, 1), Point(7, 61)})
    {
        const Point point = oblong->GetMapPositionByCell(0, cell.x, cell.y, false);
        EXPECT_EQ(oblong->GetCellPosition(static_cast<int>(point.x), static_cast<int>(point.y)), cell);
    }
}

TEST_F(MapLoading, FreeImagesMakeTheMapAsLargeAsTheyReach)
{
    m_content.write("resource/scene/meng_ban_2.png.pvr.ccz",
                    *engine::Files::read("resource/scene/s_coords_white_line.png"));
    const auto map = loadMap(MapType::Images, R"(<Images MengBanId="2">
        <Image FileName="resource/scene/map_base_1.png.pvr.ccz" x="1000" y="0"/>
        <Image FileName="resource/scene/absent.png" x="9000" y="9000"/>
        <Image FileName="resource/scene/map_base_1.png.pvr.ccz" x="0" y="100"/></Images>)");

    // The picture is 384 x 1008. The one at x = 1000 sets the width, 1000 + 384, and the one at y
    // = 100 the height, 100 + 1008. The absent file at 9000 adds nothing to either.
    EXPECT_EQ(map->GetMapWidth(), 1384);
    EXPECT_EQ(map->GetMapHeight(), 1108);
    EXPECT_EQ(map->GetMapCount(), 0);
    EXPECT_EQ(groundOf(*map).size(), 2u);
    EXPECT_EQ(map->getChildren().back()->boundingBox(), engine::Rect(0, 0, 1024, 768)) << "the screen mask";
}

TEST_F(MapLoading, BlocksComeAFewAtATimeFromTheTopLeftAndAreCulled)
{
    const auto map = loadMap(MapType::Blocks, kBlocks, /*drawNow*/ false);
    EXPECT_EQ(map->GetMapCount(), 12);
    // A call adds at most five blocks, so the third has two left to add and the fourth none.
    for (const std::size_t expected : {5, 10, 12, 12})
    {
        map->LoadMap(5);
        EXPECT_EQ(groundOf(*map).size(), expected);
    }

    const auto& blocks = groundOf(*map);
    // Heights count from the bottom: the first row stands at 1400 - 384 = 1016, and block 5, in
    // column 2 of the second row, at 1400 - 768 = 632.
    EXPECT_EQ(blocks[0]->boundingBox(), engine::Rect(0, 1016, 512, 384));
    EXPECT_EQ(blocks[5]->getPosition(), Point(1024, 632));
    // Block 10 is in column 1 of the fourth row, where 1400 - 4 x 384 = -136 would put it below
    // the map.
    EXPECT_EQ(blocks[10]->getPosition(), Point(512, 0)) << "the last row is raised onto the map";

    // Block 2 is the top right corner and block 9 the bottom left one. The view begins at the
    // bottom left, and the move to (1536, 1400) swaps which of them is shown.
    EXPECT_FALSE(blocks[2]->isVisible());
    EXPECT_TRUE(blocks[9]->isVisible());
    map->CameraMoveTo(1536, 1400, 0);
    EXPECT_TRUE(blocks[2]->isVisible());
    EXPECT_FALSE(blocks[9]->isVisible());

    map->SetZoomScale(9, 0);
    // MaxScale 2 applies to a SceneWidth of 512; in the window of 1024 it doubles to 4.
    EXPECT_EQ(map->GetZoomScale(), 4) << "the limit is for a window half as wide";
}

// One picture makes a map 384 wide and 1008 high. In the 1024 x 768 view at zoom 1 the lowest offsets are
// (1024 - 384, 768 - 1008) = (640, -240): across, the map stands at 640, its right edge on the view's.
TEST_F(MapLoading, AMapNarrowerThanTheViewStandsAtTheViewLessTheMap)
{
    const auto map = loadMap(MapType::Images, R"(<Images>
        <Image FileName="resource/scene/map_base_1.png.pvr.ccz" x="0" y="0"/></Images>)");
    ASSERT_EQ(map->GetMapWidth(), 384);
    ASSERT_EQ(map->GetMapHeight(), 1008);
    m_scene.add(map.get());
    const auto offset = [&] { return map->GetContentNode()->getPosition(); };

    // The middle of the map would come to (512 - 192, 384 - 504).
    map->CameraMoveTo(192, 504, 0);
    EXPECT_EQ(offset(), Point(640, -120));
    // The corner would come to (512, 384), which is held at (640, 0). The opposite corner, below,
    // would come to (128, -624) and is held at (640, -240).
    map->CameraMoveTo(0, 0, 0);
    EXPECT_EQ(offset(), Point(640, 0));
    map->CameraMoveTo(384, 1008, 0);
    EXPECT_EQ(offset(), Point(640, -240));
    map->CameraMoveTo(192, 504, 0.5f);
    advance(1);
    EXPECT_EQ(offset(), Point(640, -120)) << "and so it does all along a timed move";
}

TEST_F(MapLoading, TilesFormADiamondAndDecorationsFollow)
{
    const auto map = loadMap(MapType::Tiles, area(6, 6) + R"(<Images><Ground MapWidth="4000" MapHeigth="3000"
        FileName="resource/scene/move_base.png.pvr.ccz" BlockWidth="33" BlockHeight="50" BlockCount="2"/></Images>
        <Others><Tree FileName="resource/scene/move_base.png.pvr.ccz" x="10" y="500" ScaleX="2" ScaleY="1"/></Others>)",
                             /*drawNow*/ false);
    const engine::Node* batch = groundOf(*map).front();
    // Half of 6 cells each way makes 3 x 3 = 9 tiles, and the tree is the tenth piece. The calls
    // with 4 and 5 therefore place the tiles and leave the tree for the last one.
    EXPECT_EQ(map->GetMapCount(), 10);

    map->LoadMap(4);
    map->LoadMap(5);
    std::vector<Point> tiles;
    for (const engine::Node* tile : batch->getChildren())
        tiles.push_back(tile->getPosition());
    // The rows hold 1, 2, 3, 2 and 1 tiles, from the top down and from left to right. A tile spans
    // two cells, so neighbouring rows are 48 apart and shifted by 64.
    const std::vector<Point> rows = {{0, 144},  {-64, 96}, {64, 96}, {-128, 48}, {0, 48},
                                     {128, 48}, {-64, 0},  {64, 0},  {0, -48}};
    EXPECT_EQ(tiles, rows);
    EXPECT_EQ(groundOf(*map).front(), batch);

    map->LoadMap(5);
    // The y of 500 is the tree's top edge: with a height of 108 its bottom is at 392. ScaleX
    // doubles the width alone.
    EXPECT_EQ(groundOf(*map).front()->boundingBox(), engine::Rect(10, 392, 132, 108));
}

TEST_F(MapLoading, FaultyMapsAreEmptyButWork)
{
    const engine::Ref<NormalMap> maps[] = {
        CMapInfoManager::GetInstance()->GetMap(99, MapKind::Normal, true),
        loadMap(MapType::Blocks, R"(<Areas><Area Id="0"/></Areas><Images><Ground width="-2" height="-2"/></Images>)"),
        loadMap(MapType::Tiles, ""),
        loadMap(static_cast<MapType>(7), kBlocks),
    };
    for (NormalMap* map : maps)
    {
        // Starts as a valid area number, so the check below also proves that the tap reached the
        // handler.
        int tappedArea = 0;
        map->SetTarge(this);
        map->SetTouchEvent([&](int area, int, int, INode*) { tappedArea = area; });
        m_scene.add(map);
        map->SetZoomScale(0.5f, 0);
        map->CameraMoveTo(500, 500, 0);
        tap({300, 300});

        EXPECT_EQ(tappedArea, IMap::kNoArea);
        EXPECT_EQ(map->GetCellPosition(300, 300), Point(-1, -1));
        EXPECT_TRUE(groundOf(*map).empty());
        // Taken off again, so that the next map's tap is not shared with this one.
        map->removeFromParent();
    }
}

TEST_F(MapLoading, AMapOfAnUnlistedIdAddsAnEmptyEntryToTheList)
{
    CMapInfoManager* manager = CMapInfoManager::GetInstance();
    // Looking up an unlisted id must not list it by itself; GetMap below is what adds the entry.
    ASSERT_EQ(manager->GetMapInfo(98), nullptr);
    const engine::Ref<NormalMap> map = manager->GetMap(98, MapKind::Normal, true);

    const MapInfo* entry = manager->GetMapInfo(98);
    ASSERT_NE(entry, nullptr);
    // The new entry is filed under 98 but holds default values, so its own id is 0 and not the
    // key.
    EXPECT_EQ(entry->id, 0);
    EXPECT_EQ(entry->type, MapType::Images);
    EXPECT_EQ(entry->name, "");
    EXPECT_EQ(entry->fileName, "");
    EXPECT_EQ(map->GetMapInfo()->id, 0);
    EXPECT_EQ(manager->GetMapInfo(7)->id, 7);
}

TEST_F(MapLoading, BatchesAreKeptByLevelAndTextureUpToNine)
{
    NormalMap* map = showMap(kBattleMap);
    const engine::Node* batch = map->GetBatchContainer(eMapContentLevel::BuildBatch, 1);
    EXPECT_EQ(map->GetBatchContainer(eMapContentLevel::BuildBatch, 1), batch);
    // Key 1 is in use on the other level and still gives a new batch here, so level and key count
    // together. These eight and the first make nine, and the next request gets null until the
    // layer is cleared.
    for (unsigned key = 1; key <= 8; ++key)
        EXPECT_NE(map->GetBatchContainer(eMapContentLevel::MovingBatch, key), batch);
    EXPECT_EQ(map->GetBatchContainer(eMapContentLevel::MovingBatch, 9), nullptr);

    map->ClearBatchLayer();
    EXPECT_EQ(map->GetContainer(eMapContentLevel::MovingBatch)->getChildrenCount(), 0);
    EXPECT_NE(map->GetBatchContainer(eMapContentLevel::MovingBatch, 9), nullptr);
}

TEST(NumberPattern, FillsOnlyTheNumbersThatItIsGiven)
{
    EXPECT_EQ(fillNumberPattern("g_%d_%02d.png", {12, 3}), "g_12_03.png");
    // With the numbers used up, the remaining %d stays for a later call, and %%d is not shortened
    // to %d.
    EXPECT_EQ(fillNumberPattern("%d_%%d_%d", {1}), "1_%d_%d");
    // Other conversions, a very wide field and a single % stay as plain text, although a number is
    // still there to be used.
    EXPECT_EQ(fillNumberPattern("%s%n%99999999d%", {1}), "%s%n%99999999d%");
}

} // namespace

TEST_F(MapLoading, AGroundFarLargerThanAnyIsNotDrawnAndSaysWhichFile)
{
    engine::recordLog();
    const auto blocks = [](int columns, int rows) {
        // The numbers are taken from left to right, so the three zeros go into the sheet and block
        // names before the columns and rows get theirs.
        return fillNumberPattern(
            R"(<Images><Ground MapWidth="1536" MapHeigth="1400" plistName="resource/scene/ground_%d.plist"
            plistLength="1" FileName="meadow_%d_%d.png" width="%d" height="%d" BlockWidth="256" BlockHeight="192"/></Images>)",
            {0, 0, 0, columns, rows});
    };
    const std::string tiles = R"(<Images><Ground MapWidth="4000" MapHeigth="3000"
        FileName="resource/scene/move_base.png.pvr.ccz" BlockWidth="33" BlockHeight="50" BlockCount="2"/></Images>
        <Others><Tree FileName="resource/scene/move_base.png.pvr.ccz" x="10" y="500" ScaleX="1" ScaleY="1"/></Others>)";
    const struct
    {
        MapType type;
        std::string elements;
        int pieces;
        const char* said;
    } cases[] = {
        // 256 x 256 blocks are still a ground, one more row is not.
        {MapType::Blocks, blocks(256, 256), 65536, nullptr},
        {MapType::Blocks, blocks(256, 257), 0, "has 65792 pieces"},
        // 100,000 x 100,000 overflowed a 32-bit count.
        {MapType::Blocks, blocks(100000, 100000), 0, "has 10000000000 pieces"},
        // Half of 32,767 cells, squared, and the decoration that still comes.
        {MapType::Tiles, area(32767, 32767) + tiles, 1, "has 268402689 pieces"},
    };
    for (const auto& [type, elements, pieces, said] : cases)
    {
        // The pieces are counted without being drawn, which keeps even the 65,536 blocks of the
        // first case quick.
        const auto map = loadMap(type, elements, /*drawNow*/ false);
        EXPECT_EQ(map->GetMapCount(), pieces) << elements;
        if (said)
        {
            EXPECT_TRUE(engine::logContains(std::string("The ground of ") + m_content.path() + "map.xml " + said))
                << said;
        }
    }
}

TEST_F(MapLoading, AGroundOfFarMoreSheetsThanAnyIsNotDrawnAndSaysWhichFile)
{
    engine::recordLog();
    const auto blocks = [](int sheets) {
        return fillNumberPattern(
            R"(<Images><Ground MapWidth="1536" MapHeigth="1400" plistName="resource/scene/ground_%d.plist"
            plistLength="%d" FileName="meadow_%d_%d.png" width="2" height="2" BlockWidth="256" BlockHeight="192"/></Images>)",
            {0, sheets, 0, 0});
    };
    // Each block looks into every sheet: a million of them held a ground of four blocks for 80 seconds.
    EXPECT_EQ(loadMap(MapType::Blocks, blocks(64), /*drawNow*/ false)->GetMapCount(), 4);
    // Has to come before the loop, whose refused grounds put this very message into the log.
    EXPECT_FALSE(engine::logContains("sheets, more than"));
    for (const int sheets : {65, 1'000'000})
    {
        EXPECT_EQ(loadMap(MapType::Blocks, blocks(sheets), /*drawNow*/ false)->GetMapCount(), 0) << sheets;
        EXPECT_TRUE(engine::logContains("The ground of " + m_content.path() + "map.xml has " + std::to_string(sheets) +
                                        " sheets, more than 64"))
            << sheets;
    }
}
