// The wall line: a run of wall pieces laid out, turned a quarter about its centre piece, and put back.

#include "legacy/WallNode.h"
#include "scene/nodes/NodeManager.h"
#include "support/UITest.h"

namespace
{
using testing::ElementsAre;
using testing::Pair;

// A piece stands on a cell of 64 x 32 points, like the older map's.
constexpr float kCellWidth = 32;
constexpr float kCellHeight = 16;

class WallLine : public UITest
{
protected:
    WallLine()
    {
        // The manager is emptied first, so that the pieces come from the list written here and not
        // from one loaded earlier.
        NodeManager::Clear();
        m_content.write("resource/xml/node/NodeList.xml",
                        R"(<Nodes NodeScaleBase="1"><Node Id="30"><Level Id="1" Type="1" FileName="wall.xml"/></Node>
                           </Nodes>)");
        // The base's offsetX of 3 has no part in the layout. It is there so that a test can see
        // the wall take it over from its pieces.
        m_content.write("resource/xml/node/wall.xml", R"(<node><states><state Id="0" FileName="wall/0.png"/>
            <state Id="2" FileName="wall/2.png"/><state Id="3" FileName="wall/3.png"/></states>
            <base width="2" height="2" offsetX="3"/></node>)");
        // Standing, along y and along x: three shades of stone.
        for (const auto& [state, shade] : {std::pair(0, 200), std::pair(2, 150), std::pair(3, 110)})
        {
            engine::Image stone(66, 44);
            for (int y = 0; y < stone.height(); ++y)
            {
                for (int x = 0; x < stone.width(); ++x)
                {
                    // A joint runs along every tenth row, and upright joints stand 28 pixels
                    // apart, shifted by 14 from one course to the next: at x = 0, 28 and 56 in the
                    // first course, at 14 and 42 in the second.
                    const bool mortar = y % 10 == 0 || (x + (y / 10) * 14) % 28 == 0;
                    const auto level = static_cast<std::uint8_t>(mortar ? shade / 2 : shade);
                    stone.at(x, y) = {level, static_cast<std::uint8_t>(level * 9 / 10),
                                      static_cast<std::uint8_t>(level * 7 / 10), 255};
                }
            }
            // The empty write makes the file and gives back its path, which savePng then fills.
            stone.savePng(m_content.write("resource/wall/" + std::to_string(state) + ".png.pvr.ccz", ""));
        }
    }

    // A piece on that cell, where the map would put it.
    static INode* pieceAt(int cellX, int cellY)
    {
        INode* piece = NodeManager::GetInstance()->GetNode(30, 1);
        piece->Play(0);
        piece->placement.cellX = static_cast<std::int8_t>(cellX);
        piece->placement.cellY = static_cast<std::int8_t>(cellY);
        // Cell (4, 6) lies at ((4 - 6) x 32, -(4 + 6) x 16) = (-64, -160). A step of one piece,
        // two cells, along x is therefore (64, -32), and along y it is (-64, -32).
        piece->setPosition(engine::Point((cellX - cellY) * kCellWidth, -(cellX + cellY) * kCellHeight));
        return piece;
    }

    // The cells come in list order, which the tests rely on to see how a run was sorted. A wall is
    // a node with a cell of its own, so it can be passed here too.
    static std::vector<std::pair<int, int>> cellsOf(const std::vector<INode*>& pieces)
    {
        std::vector<std::pair<int, int>> cells;
        for (const INode* piece : pieces)
            cells.emplace_back(piece->placement.cellX, piece->placement.cellY);
        return cells;
    }

    // The pieces are added in the order given and not yet laid out; the caller has to call Reorder
    // before it reads the wall's cell or size.
    WallNode* wallOf(std::initializer_list<std::pair<int, int>> cells)
    {
        auto* wall = engine::make<WallNode>();
        for (const auto& [x, y] : cells)
            wall->AddWall(pieceAt(x, y));
        return wall;
    }
};

// A piece's place is its distance from the lowest cell divided by two. With 6, 8, 10, 4 the 6
// belongs at place 1 and changes with the 8, then the 10 at place 3 changes with the 4, which
// leaves 8, 6, 4, 10. In 4, 20, 6 the 20 would belong at place 8, so it stays until the 6 takes
// place 1 from it.
TEST_F(WallLine, AWallIsLaidOutByOnePassOfSwapsToTheCellsPlaces)
{
    // A piece swapped into a place is not looked at again; one whose place lies past the list stays where it is.
    for (const auto& [added, sorted] : {std::pair(std::vector{8, 4, 6}, std::vector{4, 6, 8}),
                                        {std::vector{6, 8, 10, 4}, std::vector{8, 6, 4, 10}},
                                        {std::vector{4, 20, 6}, std::vector{4, 6, 20}}})
    {
        auto* wall = engine::make<WallNode>();
        for (const int x : added)
            wall->AddWall(pieceAt(x, 6));
        wall->Reorder();
        std::vector<int> xs;
        for (const auto& [x, y] : cellsOf(wall->GetWallList()))
            xs.push_back(x);
        EXPECT_EQ(xs, sorted);
        EXPECT_EQ(wall->placement.cellX, 4);
        EXPECT_EQ(wall->GetNodeInfo()->width, 2 * added.size());
        EXPECT_EQ(wall->GetNodeInfo()->height, 2) << "the piece's";
        EXPECT_EQ(wall->GetNodeInfo()->offsetX, 3);
        const std::vector<INode*> pieces = wall->GetWallList();
        // The lowest piece has to be searched for, as it need not be first: in the second case it
        // ends at index 2.
        const auto lowest =
            std::find_if(pieces.begin(), pieces.end(), [](const INode* piece) { return piece->placement.cellX == 4; });
        ASSERT_NE(lowest, pieces.end());
        EXPECT_EQ((*lowest)->getPosition(), engine::Point()) << "laid out from the lowest";
        EXPECT_EQ(wall->getChildrenCount(), static_cast<int>(added.size()));
        EXPECT_THAT(*wall->GetNodeList(), testing::IsEmpty()) << "children, but not parts";
    }
}

TEST_F(WallLine, ATurnAboutTheCentreTurnsTheRunAndItsSize)
{
    WallNode* wall = wallOf({{4, 6}, {6, 6}, {8, 6}});
    wall->Reorder();
    wall->SetCenterNode(wall->GetWallList()[1]);
    // The centre index counts cells from the start of the run, not pieces: 6 - 4 = 2 for the
    // middle piece.
    EXPECT_EQ(wall->GetCenterIndex(), 2);
    m_scene.add(wall);

    wall->Rotate();
    EXPECT_TRUE(wall->IsAlongY());
    EXPECT_EQ(wall->GetCenterIndex(), 2 * 3 - 2 - 2);
    // The centre piece keeps its cell (6, 6), so the turned run starts two cells before it in y,
    // at (6, 4). The list is reversed, but the pieces still carry the cells they had before the
    // turn.
    EXPECT_THAT(cellsOf({wall}), ElementsAre(Pair(6, 4)));
    EXPECT_THAT(cellsOf(wall->GetWallList()), ElementsAre(Pair(8, 6), Pair(6, 6), Pair(4, 6)));
    EXPECT_EQ(wall->GetNodeInfo()->width, 2);
    EXPECT_EQ(wall->GetNodeInfo()->height, 6);
    // This is a copy of the list, so the same pieces can be looked at in this order after the
    // later calls.
    const std::vector<INode*> pieces = wall->GetWallList();
    EXPECT_EQ(pieces[0]->getPosition(), engine::Point());
    EXPECT_EQ(pieces[0]->getZOrder(), 100);
    EXPECT_EQ(pieces[2]->getZOrder(), 102);
    EXPECT_EQ(pieces[1]->state, 2) << "along y";
    // Each step of the run is mirrored in y.
    EXPECT_EQ(pieces[1]->getPosition(), engine::Point(-2 * kCellWidth, -2 * kCellHeight));

    // Only now do the pieces get the cells of the turned run, counted up from the wall's own cell
    // (6, 4) in steps of two. Revert then brings back the wall's cell, direction and size from
    // before the turn.
    wall->ResetWallPostion();
    EXPECT_THAT(cellsOf(pieces), ElementsAre(Pair(6, 4), Pair(6, 6), Pair(6, 8)));
    wall->Revert();
    EXPECT_FALSE(wall->IsAlongY());
    EXPECT_THAT(cellsOf({wall}), ElementsAre(Pair(4, 6)));
    EXPECT_EQ(wall->GetNodeInfo()->width, 6);
    EXPECT_EQ(wall->GetNodeInfo()->fullHeight, 2);
}

TEST_F(WallLine, ATurnOfARunAlongYMirrorsItsStepsInXAndKeepsTheOrder)
{
    WallNode* wall = wallOf({{6, 4}, {6, 6}, {6, 8}});
    wall->Reorder();
    // Reorder finds the direction from the cells: these share x and differ in y.
    EXPECT_TRUE(wall->IsAlongY());
    EXPECT_EQ(wall->GetNodeInfo()->height, 6);
    wall->SetCenterNode(wall->GetWallList()[1]);
    EXPECT_EQ(wall->GetCenterIndex(), 2);
    wall->Rotate();
    EXPECT_FALSE(wall->IsAlongY());
    EXPECT_THAT(cellsOf({wall}), ElementsAre(Pair(4, 6)));
    EXPECT_THAT(cellsOf(wall->GetWallList()), ElementsAre(Pair(6, 4), Pair(6, 6), Pair(6, 8)));
    const auto pieces = wall->GetWallList();
    EXPECT_EQ(pieces[1]->getPosition(), engine::Point(64, -32));
    EXPECT_EQ(pieces[2]->getPosition(), engine::Point(128, -64));
    EXPECT_EQ(pieces[2]->state, 3);
    // The wall was never placed, so it moves from the origin. Its cell goes from (6, 4) to (4, 6),
    // which is (-2 - 2) x 32 = -128 in x and nothing in y.
    EXPECT_EQ(wall->getPosition(), engine::Point(-128, 0));
    EXPECT_EQ(wall->GetNodeInfo()->width, 6);
    EXPECT_EQ(wall->GetNodeInfo()->fullHeight, 2);
}

TEST_F(WallLine, ASinglePieceOnlyTurnsItsSize)
{
    // One piece shows no direction, so the wall counts as lying along x until it is turned. The
    // piece also keeps the state 0 it was given, where the pieces of a longer run change theirs.
    WallNode* wall = wallOf({{10, 2}});
    wall->Reorder();
    wall->SetCenterNode(wall->GetWallList()[0]);
    wall->Rotate();
    EXPECT_TRUE(wall->IsAlongY());
    EXPECT_EQ(wall->GetNodeInfo()->width, 2);
    EXPECT_EQ(wall->GetNodeInfo()->height, 2);
    EXPECT_EQ(wall->GetWallList()[0]->getZOrder(), 100);
    EXPECT_EQ(wall->GetWallList()[0]->state, 0);
}

TEST_F(WallLine, TheRunIsDrawnAndTurned)
{
    screenshot();
    WallNode* straight = wallOf({{0, 6}, {2, 6}, {4, 6}, {6, 6}, {8, 6}});
    straight->Reorder();
    straight->setPosition(engine::Point(300, 600));
    m_scene.add(straight);
    WallNode* turned = wallOf({{0, 6}, {2, 6}, {4, 6}, {6, 6}, {8, 6}});
    turned->Reorder();
    turned->SetCenterNode(turned->GetWallList()[2]);
    turned->setPosition(engine::Point(300, 300));
    m_scene.add(turned);
    turned->Rotate();
    advance();

    const engine::Image picture = screenshot("wall_line");
    // Scene points count y from the bottom and picture rows from the top, hence the flip. The
    // darkest mortar has a red of 110 / 2 = 55, above the bound of 40, and blue is seven tenths of
    // red, so joints pass as stone too.
    const auto isStone = [&](engine::Point at) {
        const engine::Color4 pixel = picture.at(static_cast<int>(at.x), picture.height() - 1 - static_cast<int>(at.y));
        return pixel.r > 40 && pixel.r > pixel.b;
    };
    // A piece's position is relative to its wall, so the wall has to convert it before the picture
    // is read there.
    for (INode* piece : straight->GetWallList())
        EXPECT_TRUE(isStone(straight->convertToWorldSpace(piece->getPosition()))) << "along x";
    for (INode* piece : turned->GetWallList())
        EXPECT_TRUE(isStone(turned->convertToWorldSpace(piece->getPosition()))) << "turned";
}
} // namespace
