/*
 * Follows a new building from the ghost that the player moves about to the site that the server
 * confirms. readyForBuild puts up the ghost as the selected building, sureToBuild asks the server
 * with 1300, and its answer 1301 turns the ghost into a building or, for walls, also brings up the
 * next ghost. Several tests leave out the request and deliver the answer directly, since a ghost
 * is enough for it to be taken.
 */
#include "OwnCity.h"

#include "core/CEventCenter.h"
#include "scene/SceneManager.h"
#include "scene/map/NormalMap.h"

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::StartsWith;

namespace
{
class Placement : public OwnCity
{
protected:
    // The hall comes first because it sets how many buildings are allowed; the money keeps the
    // price from stopping a test.
    void SetUp() override
    {
        OwnCity::SetUp();
        sendList({{1, TownHall, 1, {40, 40}}});
        GetMainPlayer()->SetMoney(5000);
        GetMainPlayer()->SetCrystal(5000);
    }

    // Valid only while something is selected; with no ghost there is nothing to ask for its cell.
    static CellPos ghostCell() { return city().getSelectedBuild()->getCell(); }
};
} // namespace

TEST_F(Placement, SendsOneRequestAndHoldsTheGhostUntilItsAnswer)
{
    EXPECT_FALSE(city().readyForBuild(77, 12, 30));
    ASSERT_TRUE(city().readyForBuild(Mine, 12, 30));
    // The second call comes before any answer and sends nothing, so the player cannot pay twice.
    city().sureToBuild();
    city().sureToBuild();
    // Type 12, index -1 as none is given yet, then the cell 12, 30 as 0c and 1e.
    EXPECT_THAT(requests(1300), ElementsAre(StartsWith("1300: 0c000000 ffffffff 0c001e00 00000000")));
    EXPECT_FALSE(city().giveupToBuild(/*force*/ false));
    EXPECT_FALSE(city().readyForBuild(Wall, 20, 20));

    sendStarted(9, Wall, 0, {12, 30});
    EXPECT_EQ(city().getBuilding(9), nullptr) << "another type's answer";
    // A new list ends the wait for an answer, so the ghost can be given up again without force.
    sendList({});
    EXPECT_TRUE(city().giveupToBuild(/*force*/ false));
}

TEST_F(Placement, ASiteGetsOneBuilderWhoLeavesWhenItIsDone)
{
    int placed = 0;
    CEventCenter::Register("NewBuildPlaced", this, [&](const int& index) { placed = index; });
    city().readyForBuild(Mine, 30, 30);
    sendStarted(9, Mine, 10, {30, 30});
    EXPECT_EQ(placed, 9);
    EXPECT_EQ(city().getSelectedBuild(), nullptr);
    // The Mine starts at 30, 30 and covers four cells each way, so 33, 33 is still part of the
    // site. It stays at level 0 until the work ends.
    EXPECT_EQ(city().getBuilding(33, 33)->getLevel(), 0);
    EXPECT_EQ(city().getBuilderCount(), 1u);
    EXPECT_THAT(city().getBuildingQueue(), ElementsAre(9));

    sendFinished(9);
    // The builder needs time to walk off; the count reaches zero only after that.
    run(10s);
    EXPECT_EQ(city().getBuilding(9)->getLevel(), 1);
    EXPECT_EQ(city().getBuilderCount(), 0u);
}

TEST_F(Placement, AChainStartsOnTheFirstFreeSideAndKeepsItsDirection)
{
    city().readyForBuild(Wall, 38, 40);
    sendStarted(2, Wall, 0, ghostCell());
    EXPECT_EQ(city().getBuilding(2)->getLevel(), 1);
    // The hall starts at 40, 40, right beside the wall, so the chain goes on to 38, 42.
    EXPECT_EQ(ghostCell(), (CellPos{38, 42}));
    sendStarted(3, Wall, 0, ghostCell());
    EXPECT_EQ(ghostCell(), (CellPos{38, 44}));
    // This answer puts the wall at 30, to the left of the ghost at 38, and the chain turns that
    // way: 30 - 2 = 28.
    sendStarted(4, Wall, 0, {30, 44});
    EXPECT_EQ(ghostCell(), (CellPos{28, 44}));

    // The loop ends when no further ghost appears; the bound of 30 only keeps a missing limit from
    // running on.
    for (int index = 5; index < 30 && city().getSelectedBuild(); ++index)
        sendStarted(index, Wall, 0, ghostCell());
    EXPECT_EQ(city().getBuildNumByID(Wall), 20) << "all that the town hall allows";
}

// Dropped anywhere, the ghost stays where it is and so does the camera: nothing is committed by a drag.
TEST_F(Placement, DroppingTheGhostMovesNothing)
{
    ASSERT_TRUE(city().readyForBuild(Mine, 40, 30));
    // Lets the camera come to rest before its centre is taken as the one to compare with.
    run(1s);
    NormalMap& map = *SceneManager::GetInstance()->GetSpecifyMap(eSceneType::Home);
    const engine::Point centre = map.GetVisibleRect().centre();
    CCityController& ghost = *city().getSelectedBuild();
    for (const CellPos cell : {CellPos{76, 76}, {2, 76}, {76, 2}, {12, 12}})
    {
        ghost.tryMoveTo(cell.x, cell.y);
        ghost.applyNewPos();
        run(1s);
        EXPECT_EQ(map.GetVisibleRect().centre(), centre) << cell.x << ", " << cell.y;
        EXPECT_EQ(ghost.getCell(), cell);
    }
}
