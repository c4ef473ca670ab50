/*
 * Follows a hero camp through the life of its troop: refilling, training, patrolling, upgrading,
 * moving and the battle car that its construction brings. The server's messages change the hero,
 * his soldiers or the training, and the tests read the result from the camp's bubble, menu, title,
 * badge and patrol figures. Choices from the menu are confirmed in message boxes where there is
 * one, and checked by the request sent.
 */
#include "city/controllers/troops/CCityHeroCampController.h"
#include "city/figures/CCityNPCSoldier.h"
#include "data/hero/HeroConfigManager.h"
#include "player/Player.h"
#include "scene/models/CBuildModel.h"
#include "scene/models/CModel.h"
#include "support/CityTest.h"
#include "ui/text/CUILabelBMFont.h"

using namespace std::chrono_literals;
using namespace testing;

namespace
{
// Hero 1 leads up to six swordsmen, at 20 elixir each.
struct HeroCamp : CityTest
{
    // The camp has to exist first, because its index goes into the hero's record and into the
    // stationing that makes him its hero.
    CCityHeroCampController& addCamp(const Record& record, int soldiers)
    {
        auto& camp = addBuilding<CCityHeroCampController>(record);
        sendHero(1, soldiers, 100, camp.getIndexID());
        station(1, camp, 1);
        return camp;
    }

    // What the badge over the camp's hero reads.
    static std::string levelOverHero(const CCityHeroCampController& camp)
    {
        // The patrol must not be empty, as its front is the hero's own figure.
        const auto* model = dynamic_cast<const CModel*>(camp.getPatrol().front()->getModel());
        return model ? Widget(findVisible(model->getInfoNode(), "m_pTextLv")).text() : "";
    }

    // The visible title over a building.
    static std::string titleOf(const CCityController& building)
    {
        for (engine::Node* child : building.getModel()->getInfoNode()->getChildren())
        {
            if (dynamic_cast<CUILabelBMFont*>(child) && child->isVisible())
                return Widget(child).text();
        }
        return "";
    }

    // Bytes 4 to 6 say whose troop it is, and byte 7 how many soldiers it now has.
    void sendTroop(int count) { m_server->deliver(serverFrame(2603, 8).u8(4, 1).u8(5, 1).u8(6, 1).u8(7, count)); }

    void sendTraining(int count, int secondsEach)
    {
        m_server->deliver(
            serverFrame(2604, 16).u8(4, 1).u8(5, 1).u8(6, count).i32(8, secondsEach).i32(12, secondsEach));
    }
};

TEST_F(HeroCamp, ItsBubbleAndMenuFollowTheTroop)
{
    EXPECT_EQ(bubbleOf(addBuilding({.type = 3, .cell = {40, 40}})), "No hero");
    CCityController& camp = addCamp({.type = 3}, 4);
    EXPECT_EQ(bubbleOf(camp), "Refill");
    // Two of six soldiers are missing, at 20 each.
    EXPECT_EQ(menuOf(camp).back(), "b_btn_replenish 40!");

    GetMainPlayer()->SetCrystal(40);
    choose(camp, "b_btn_replenish");
    EXPECT_THAT(m_server->takeRequests(), ElementsAre("2618: 01000000 01000000"));

    // A soldier in training replaces the bubble by a progress bar, and the menu offers to speed it
    // up.
    sendTraining(1, 125);
    EXPECT_EQ(bubbleOf(camp), "");
    EXPECT_TRUE(camp.getModel()->isInProgress());
    choose(camp, "b_btn_speed");
    EXPECT_THAT(alertText(), HasSubstr("2m 05s")) << "125 s: whole minutes, then two-digit seconds";
    tap("message_box_1", "m_pBtnCose");
    EXPECT_THAT(m_server->takeRequests(), ElementsAre("2625: 01000000"));

    // The full troop arrives before the training is reported as over, so the camp has nothing left
    // to refill when the bar goes.
    sendTroop(6);
    sendTraining(0, 0);
    EXPECT_FALSE(camp.getModel()->isInProgress());
    EXPECT_EQ(menuOf(camp).back(), "b_btn_hero");
}

// The number in a camp's title is the value that its record holds, as it stands.
TEST_F(HeroCamp, ItsTitleShowsTheNumberThatItHolds)
{
    CCityHeroCampController& camp = addBuilding<CCityHeroCampController>({.type = 3});
    // Zero is a number like any other here and must not be left out of the title.
    for (const int number : {4, 0})
    {
        camp.setStorage(number);
        camp.showTitle();
        EXPECT_THAT(titleOf(camp), EndsWith("No. " + std::to_string(number)));
    }
}

TEST_F(HeroCamp, ThePatrolGrowsInPlaceAndIsRebuiltWhenItShrinks)
{
    const auto& camp = addCamp({.type = 3}, 2);
    const int heroFigure = camp.getPatrol().front()->getID();
    // The patrol is the hero and his soldiers, so 5 soldiers make 6 figures. Growth adds figures
    // and keeps the hero's, with the same id.
    sendTroop(5);
    EXPECT_THAT(camp.getPatrol(), SizeIs(6));
    EXPECT_EQ(camp.getPatrol().front()->getID(), heroFigure);
    sendTroop(1);
    EXPECT_THAT(camp.getPatrol(), SizeIs(2));
    // With the hero taken away, his soldiers leave too.
    station(-1, camp, 1);
    EXPECT_THAT(camp.getPatrol(), IsEmpty());
}

// By the hero's whole record, and by the attributes that a fight's experience brings.
TEST_F(HeroCamp, TheBadgeOverItsHeroFollowsHisLevel)
{
    const auto& camp = addCamp({.type = 3}, 4);
    EXPECT_EQ(levelOverHero(camp), "1");
    sendHero(1, 4, 100, camp.getIndexID(), /*level*/ 2);
    EXPECT_EQ(levelOverHero(camp), "2");

    const int soldierId = HeroConfigManager::singleton()->GetConfig(1)->baseSoldier.first;
    m_server->deliver(
        serverFrame(2602, 28).u8(4, 1).u8(7, 1).u8(8, 3).u8(9, soldierId).u8(10, 100).u16(22, camp.getIndexID()));
    // Only the level changes by this message: the hero and his 4 soldiers still make 5 figures.
    EXPECT_EQ(levelOverHero(camp), "3");
    EXPECT_THAT(camp.getPatrol(), SizeIs(5));
}

TEST_F(HeroCamp, AnUpgradeKeepsItsBuilderAndItsBarWhileThePatrolChangesAndMoves)
{
    auto& camp = addCamp({.type = 3, .seconds = 80}, 4);
    // Shrinking rebuilds the patrol during the upgrade, which must not take the builder or the
    // progress bar with it.
    sendTroop(1);
    camp.tryMoveTo(40, 20);
    camp.applyNewPos();
    run(15s);
    EXPECT_EQ(city().getBuilderCount(), 1u);
    EXPECT_TRUE(camp.getModel()->isInProgress());
    for (const CCityNPCSoldier* figure : camp.getPatrol())
        EXPECT_NEAR(figure->getPos().x, 43, 5);

    // With the upgrade over the bubble shows again, and a troop of 1 is short.
    camp.onUpgradeDone(false);
    EXPECT_EQ(bubbleOf(camp), "Refill");
}

TEST_F(HeroCamp, TheGatheringPointStaysInReachAndOffTheLandingStrip)
{
    const auto& camp = addCamp({.type = 3, .cell = {10, 20}}, 0);
    const std::pair<CellPos, CellPos> cases[] = {{{15, 25}, {15, 25}}, {{33, 23}, {21, 23}}, {{6, 23}, {10, 23}}};
    // The pairs are copied because fixFocusPos corrects its arguments in place. The first point is
    // left alone, x 33 is pulled back to 21 and x 6 forward to 10.
    for (auto [point, expected] : cases)
    {
        camp.fixFocusPos(point.x, point.y);
        EXPECT_EQ(point, expected) << point.x << ' ' << point.y;
    }
}

TEST_F(HeroCamp, ItsConstructionBringsOneBattleCarWhichShowsTheHerosForce)
{
    const auto& camp = addCamp({.type = 3, .level = 0, .seconds = 5}, 6);
    const size_t before = city().getAllBuild().size();
    finishWork(camp);
    // Finishing a second time must not bring a second car.
    finishWork(camp);
    ASSERT_EQ(city().getAllBuild().size(), before + 1);
    CCityController& car = *city().getBuilding(-102);
    EXPECT_EQ(bubbleOf(car), "icon");
    EXPECT_THAT(menuOf(car), ElementsAre("b_btn_atkhero"));

    sendHero(1, 6, /*force*/ 0, camp.getIndexID());
    EXPECT_EQ(bubbleOf(car), "Tired");
    EXPECT_THAT(menuOf(car), ElementsAre("b_btn_atkhero", "b_btn_reply 50"));
    choose(car, "b_btn_reply");
    // The car disappears while its box is still open. Confirming has to work without the building,
    // and the request still names hero 1.
    city().removeBuilding(-102);
    tap("message_box_1", "m_pBtnCose");
    EXPECT_THAT(m_server->takeRequests(), ElementsAre("2619: 01000000"));
}
} // namespace
