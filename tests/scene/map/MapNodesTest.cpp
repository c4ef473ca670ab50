// Data-driven nodes on the cells of a map.

#include "scene/map/GroundBases.h"
#include "scene/nodes/INode.h"
#include "support/MapTest.h"

#include <set>

using engine::Point;

namespace
{

class MapNodes : public MapTest
{
protected:
    // Two cells wide, with a road of one cell around.
    MapNodes()
    {
        // The building is 2 x 2 cells, and a road of one cell on either side makes the full
        // footprint 2 + 2 x 1 = 4.
        info.width = info.height = 2;
        info.roadX = info.roadY = 1;
        info.fullWidth = info.fullHeight = 4;
    }

    // The nodes are given a pointer to the one shared info, so a test that changes it later
    // changes what nodes already placed go by.
    engine::Ref<INode> makeNode()
    {
        auto node = engine::makeRef<INode>();
        node->SetNode(&info);
        return node;
    }

    const engine::Node::Children& patches() const { return map->GetAreaInfo(0)->areaBase->GetNode()->getChildren(); }

    NodeInfo info;
    NormalMap* map = showMap(kBattleMap);
};

TEST_F(MapNodes, AFootprintKeepsClearOfTheEdgesAndOfOthers)
{
    const auto first = makeNode();
    const auto second = makeNode();
    NodeData data;
    // The given cell is the building's corner, and the road begins one cell before it. Columns 1
    // to 4 are refused and 2 to 5 accepted; at 81 the footprint would end on 83, the last column,
    // and is refused too.
    EXPECT_FALSE(map->AddNodeToCell(0, 2, 6, first, &data));
    EXPECT_FALSE(map->AddNodeToCell(0, 81, 6, first, &data));
    EXPECT_EQ(data.node, nullptr);

    EXPECT_TRUE(map->AddNodeToCell(0, 3, 6, first, &data));
    // A cell's number is its row times 84 plus its column: this is (5, 8), the far corner of the
    // footprint from (2, 5) to (5, 8).
    EXPECT_EQ(map->GetNodeByCell(8 * 84 + 5), first);
    EXPECT_FALSE(map->IsOccupied(0, 6, 8));
    // This footprint would start at (5, 8), the one cell it shares with the first node.
    EXPECT_FALSE(map->AddNodeToCell(0, 6, 9, second, nullptr));
    EXPECT_TRUE(map->AddNodeToCell(0, 8, 9, second, nullptr));
    EXPECT_GT(first->placement.mapZOrder, second->placement.mapZOrder);

    EXPECT_TRUE(map->ReplaceNodeByData(&data, 4, 6)) << "onto its own cells";
    EXPECT_FALSE(map->IsOccupied(0, 2, 5));
    EXPECT_FALSE(map->ReplaceNode(first, 8, 10));
    // The cell was part of the node's own footprint before the move, so a refusal also gives up
    // the old cells.
    EXPECT_FALSE(map->IsOccupied(0, 4, 6)) << "a refused node claims nothing";
    EXPECT_TRUE(map->NodesIsOverlapped(first, second));
}

TEST_F(MapNodes, ATapFindsTheNodeOnItsCell)
{
    const auto node = makeNode();
    map->AddNodeToCell(0, 40, 40, node, nullptr);
    map->CameraMoveToCentre();
    std::vector<INode*> found;
    map->SetTarge(this);
    map->SetTouchEvent([&](int, int, int, INode* tapped) { found.push_back(tapped); });

    // The footprint covers columns 39 to 42 and rows 39 to 42. The first tap hits the corner of
    // the road, the second the column just beyond it, which still calls the handler but with no
    // node.
    tap(screenPointOf(*map, 42, 39));
    tap(screenPointOf(*map, 43, 39));
    EXPECT_EQ(found, (std::vector<INode*>{node, nullptr}));

    // The look-up by the picture's size, which a tap may fall back to, finds nothing even on the node's own cell.
    Point cell;
    int area = IMap::kNoArea;
    EXPECT_EQ(map->GetNodeByNodeSize(map->GetMapPositionByCell(0, 40.5f, 40.5f, false), &cell, &area), nullptr);
}

TEST_F(MapNodes, ThePatchOfEarthFitsTheFootprintAndMovesWithIt)
{
    const auto node = makeNode();
    const auto patchRect = [this] { return static_cast<engine::Sprite*>(patches().back().get())->getTextureRect(); };
    map->AddNodeToCell(0, 42, 42, node, nullptr);
    // Four cells of 32 x 24 make 128 x 96. The top is 48 because the patches for one block of two
    // cells lie above those for two.
    EXPECT_EQ(patchRect(), engine::Rect(0, 48, 128, 96));

    // The changed id takes effect when the node is placed again: the patch comes from the next
    // column of the sheet, and the old one is replaced.
    info.id = 101;
    map->ReplaceNode(node, 44, 42);
    ASSERT_EQ(patches().size(), 1u);
    EXPECT_EQ(patchRect(), engine::Rect(128, 48, 128, 96));
    EXPECT_EQ(patches().back()->getPosition(), Point(32, 48));
}

TEST_F(MapNodes, ThePatchesAreStackedRowByRowOnTheirSheet)
{
    AreaInfo area = *map->GetAreaInfo(0);
    area.cellHeight = 14;
    area.mapBaseScale = 0.6f;
    AreaBase bases(area);
    // Twelve cells are 6 blocks, so their row starts below those for 1 to 5 blocks: (1 + 2 + 3 + 4
    // + 5) x 28 / 0.6 = 700.
    info.fullWidth = 12;
    const auto node = makeNode();
    bases.AddBase(node);
    ASSERT_EQ(bases.GetNode()->getChildrenCount(), 1);
    // 28 / 0.6 added up in floats over 1 to 5 blocks is exactly 700; fifteen times it falls short.
    const auto* patch = static_cast<engine::Sprite*>(bases.GetNode()->getChildren().back().get());
    EXPECT_EQ(patch->getTextureRect().origin.y, 700);
}

TEST_F(MapNodes, RandomCellsCoverTheRoadAndNothingElse)
{
    const auto node = makeNode();
    map->AddNodeToCell(0, 11, 21, node, nullptr);
    std::set<std::pair<float, float>> cells;
    for (int draw = 0; draw < 500; ++draw)
    {
        const Point cell = map->GetRandomCellByNode(node);
        EXPECT_TRUE(cell.x == 10 || cell.x == 13 || cell.y == 20 || cell.y == 23);
        cells.emplace(cell.x, cell.y);
    }
    // The 4 x 4 footprint less the 2 x 2 building leaves 12 road cells, and 500 draws are ample to
    // meet them all.
    EXPECT_EQ(cells.size(), 12u);

    info.roadX = 0;
    EXPECT_EQ(map->GetRandomCellByNode(node), Point(10, 20));
}

TEST_F(MapNodes, ThePlacementKindGivesTheOrder)
{
    const auto node = makeNode();
    node->setPosition(100, 50);
    const auto orderOf = [&](int kind) {
        map->AddNode(node, nullptr, kind, 30);
        return node->placement.mapZOrder;
    };
    // The kinds run in this order on one node: the last keeps the order that the one before it has
    // set, so it proves nothing if moved to the front.
    EXPECT_EQ(orderOf(5), -99);
    // The map is 3328 wide and 2496 high. The height counts in whole map widths, so x decides just
    // between nodes at the same height; kPlaceOnTop leaves out the 50.
    EXPECT_EQ(orderOf(IMap::kPlaceByPosition), (2496 - 50) * 3328 + 100);
    EXPECT_EQ(orderOf(IMap::kPlaceOnTop), 2496 * 3328 + 100);
    EXPECT_EQ(orderOf(IMap::kKeepOrder), 2496 * 3328 + 100);
    EXPECT_EQ(node->move->speed, 30);
}

} // namespace

// The marker under a node of the home map lies on the ground, beneath every level, lowered by the node's width in half
// cells; a new marker takes the place of the old one, and none takes it away.
TEST_F(MapNodes, TheHomeMapLaysOneMarkerOnTheGroundUnderANode)
{
    map->removeFromParent();
    map = showMap(kHomeMap);
    const auto node = makeNode();
    ASSERT_TRUE(map->AddNodeToCell(0, 40, 40, node, nullptr));
    const auto first = engine::makeRef<AdditionalBase>();
    const auto second = engine::makeRef<AdditionalBase>();
    engine::Node* const ground = map->GetContentNode()->getChildren().front().get();

    map->SetAdditionalBase(node, first);
    EXPECT_EQ(first->getParent(), ground);
    // The node is 2 cells wide, so the marker is lowered by two half cells.
    const float drop = 2 * map->GetAreaInfo(0)->halfCellHeight;
    EXPECT_EQ(first->getPosition(), map->GetMapPositionByCell(0, 40, 40, false) - Point(0, drop));

    map->SetAdditionalBase(node, second);
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(second->getParent(), ground);
    map->SetAdditionalBase(node, nullptr);
    EXPECT_EQ(second->getParent(), nullptr);
}
