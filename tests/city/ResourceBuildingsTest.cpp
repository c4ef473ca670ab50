/*
 * Puts mines and stores into a test city, moves the game clock with frame() or ends building work
 * with finishWork(), then checks stored amounts, bubbles, selection and the player's limits. A tap
 * is played through setSelectedBuild(), which either collects or selects, depending on the room
 * left for gold. Requests taken from the fake server show whether a collection was really asked
 * for.
 */
#include "city/controllers/resources/CCityResourceBuildController.h"
#include "player/Player.h"
#include "support/CityTest.h"

using namespace std::chrono_literals;
using namespace testing;

namespace
{
// A mine of level 1 makes one gold a second, and holds 2000.
struct Producers : CityTest
{
    // Each call sets the player's gold anew, so with several mines the last call decides it.
    CCityResourceBuildController& addMine(int stored, int gold = 0)
    {
        GetMainPlayer()->SetMaxMoney(10000);
        GetMainPlayer()->SetMoney(gold);
        return addBuilding<CCityResourceBuildController>({.type = 12, .storage = stored});
    }
};

TEST_F(Producers, TheyFillInStepsUpToTheirCapacityAndShowABubbleAboveTwoPercent)
{
    // Production comes in steps of five seconds: nothing after 4.9 s, 5 gold after 5.9 s. Two
    // percent of 2000 is 40, which is not yet enough for a bubble; 45 is. A step stops at 2000,
    // but 2500 is not cut down to it.
    const CCityController& mine = addMine(40);
    const CCityController& nearlyFull = addMine(1999);
    const CCityController& overfull = addMine(2500);
    frame(4900ms);
    EXPECT_EQ(mine.getStorage(), 40);
    EXPECT_EQ(bubbleOf(mine), "");

    frame(1000ms);
    EXPECT_EQ(mine.getStorage(), 45);
    EXPECT_EQ(bubbleOf(mine), "icon");
    EXPECT_EQ(nearlyFull.getStorage(), 2000);
    EXPECT_EQ(overfull.getStorage(), 2500);
}

TEST_F(Producers, ATapCollectsWhatFitsInsteadOfSelecting)
{
    // There is room for 10000 - 9000 = 1000, so 500 of the 1500 stay in the mine.
    const CCityController& mine = addMine(1500, /*gold*/ 9000);
    city().setSelectedBuild(mine.getIndexID());
    EXPECT_THAT(m_server->takeRequests(), ElementsAre("1319: 02000000"));
    EXPECT_EQ(mine.getStorage(), 500);
    EXPECT_EQ(city().getSelectedBuild(), nullptr);
}

TEST_F(Producers, WithTheStoresOverfullATapSelectsAndNothingIsCollected)
{
    CCityController& mine = addMine(1500, /*gold*/ 12000);
    city().setSelectedBuild(mine.getIndexID());
    EXPECT_TRUE(mine.isSelected());
    choose(mine, "b_btn_collect");
    EXPECT_THAT(m_server->takeRequests(), IsEmpty());
    EXPECT_EQ(mine.getStorage(), 1500);
}

TEST_F(Producers, TrophiesAddTheirBonusAsFarAsThereIsRoom)
{
    const auto& mine = addMine(1000);
    addBuilding({.type = 169, .cell = {30, 30}});
    addBuilding({.type = 170, .cell = {34, 30}});
    m_server->deliver(serverFrame(1344, 16));

    // The base amount takes the room first. At 8900 there is room for 1100: 1000 stored and 100 of
    // the 150 bonus.
    for (const auto [gold, amount, bonus] : {std::array{0, 1000, 150}, {8900, 1000, 100}, {9500, 500, 0}})
    {
        GetMainPlayer()->SetMoney(gold);
        int extra = -1;
        EXPECT_EQ(mine.getStorageNum(extra), amount);
        EXPECT_EQ(extra, bonus);
    }
}

TEST_F(Producers, OneThatIsSelectedWhenItsUpgradeEndsStaysSelected)
{
    const CCityController& mine = addMine(1000, /*gold*/ 10000);
    city().setSelectedBuild(mine.getIndexID());
    // Now there is room again, yet the end of the upgrade must not collect.
    GetMainPlayer()->SetMoney(0);
    city().upgradeBuild(mine.getIndexID(), 60);
    finishWork(mine);
    EXPECT_TRUE(mine.isSelected());
    EXPECT_THAT(m_server->takeRequests(), IsEmpty());
    city().setSelectedBuild(0);
    EXPECT_EQ(bubbleOf(mine), "icon");
}

TEST_F(Producers, AfterItsUpgradeTheBubbleComesBackWithTheNextStepOfProduction)
{
    const CCityController& mine = addMine(1000);
    city().upgradeBuild(mine.getIndexID(), 60);
    frame(5000ms);
    EXPECT_EQ(bubbleOf(mine), "");

    finishWork(mine);
    EXPECT_EQ(bubbleOf(mine), "");
    frame(5000ms);
    EXPECT_EQ(bubbleOf(mine), "icon");
}

using Stores = CityTest;

TEST_F(Stores, OnlyANewLevelRaisesThePlayersMaximum)
{
    CCityController& store = addBuilding({.type = 11, .seconds = 30});
    store.onUpgradeDone(false);
    EXPECT_EQ(GetMainPlayer()->GetMaxCrystal(), 10000);
    finishWork(store);
    EXPECT_EQ(GetMainPlayer()->GetMaxCrystal(), 30000);
    EXPECT_EQ(GetMainPlayer()->GetMaxMoney(), 0);
}
} // namespace
