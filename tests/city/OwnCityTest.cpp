/*
 * Feeds building messages to a client in its own city and checks what the build manager, the
 * queue, the models and the notifications make of them. Most tests send a list with 1303, follow
 * it with starts, ends or cancels of work, and then look at three records that need not agree: the
 * building itself, the building queue, and the list of upgrades behind the phone's notices. Time
 * moves only through run or requests, so seconds in a record are counted from the moment it is
 * delivered. Building 0 in a lookup means none, and negative indices belong to building 0, the
 * landing strip and the placeholders of areas.
 */
#include "OwnCity.h"
#include "support/CostGrowth.h"
#include "support/LoggedLines.h"

#include "core/app/GameLogic.h"
#include "data/city/AreaDivideConfigMgr.h"
#include "scene/BaseScene.h"
#include "scene/SceneManager.h"
#include "scene/map/NormalMap.h"
#include "scene/models/CBuildModel.h"
#include "ui/TipUIMgr.h"

#include <sys/inotify.h>
#include <unistd.h>

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Key;
using testing::StartsWith;

namespace
{
CCityController::MenuEntries menuOf(CCityController& building)
{
    CCityController::MenuEntries entries;
    building.onDisplayMenuBar(entries);
    return entries;
}
} // namespace

TEST_F(OwnCity, TakesItsOwnListOnlyAndSkipsWhatTheTablesLack)
{
    // Writes over the owner that list has put at offset 8, so the message belongs to another user
    // and is ignored.
    m_server->deliver(list({{1, TownHall, 1, {40, 40}}}).i64(8, kUserId + 1));
    EXPECT_EQ(city().getTownhall(), nullptr);

    // Four cases in one list: index 0, an unknown type, a known type at an unknown level, and a
    // cell beyond the grid, where 340, 240 is read as 40, 40.
    sendList({{0, Wall, 1, {20, 20}}, {2, 77, 1, {24, 24}}, {3, Mine, 9, {28, 28}}, {4, TownHall, 2, {340, 240}}});
    EXPECT_EQ(city().getBuilding(-1)->getBuildType(), Wall);
    EXPECT_EQ(city().getBuilding(2), nullptr);
    EXPECT_EQ(city().getBuilding(3), nullptr);
    EXPECT_EQ(city().getTownhall()->getCell(), (CellPos{40, 40}));
    // The hall starts at 40 and still answers at 47, so it covers at least eight cells each way.
    EXPECT_EQ(city().getBuilding(47, 47), city().getTownhall());
}

// A list of buildings that the tables lack names the first of them, once a city, where each list sent again named each.
TEST_F(OwnCity, BuildingsThatTheTablesLackAreNamedOnceACity)
{
    std::vector<Record> unknown;
    for (int index = 1; index <= 2000; ++index)
        unknown.push_back({index, 77, 1, {24, 24}});
    const std::string log = logOf([&] {
        sendList(unknown);
        sendList(unknown);
    });
    // The first count proves that the right kind is named, the second that no other line stands
    // beside it for the 4000 records sent.
    EXPECT_EQ(linesHolding(log, "invalid build config id=77 lv=1"), 1);
    EXPECT_EQ(linesHolding(log, "invalid build config"), 1);
    EXPECT_EQ(city().getBuilding(1), nullptr);
}

// A list of buildings at work: each sends a builder, takes its place in the queue and is announced. The notifications
// were worked out and written again for each, each builder swept all the others and all the routes were made anew, so
// that twice the list cost four times; now about twice. Each ends before the one sent before it, so that its place is
// at the front of the queue: finding the place, which is bounded by the buildings that a city holds, is not measured.
TEST_F(OwnCity, EachKindOfBuildingThatTheTablesLackIsNamedInItsOwnLine)
{
    const std::string log = logOf([&] {
        // Four records but three kinds: the third repeats type 77 at level 1. Type and level count
        // together, so a Mine, type 12, is named for its level 9 although the type is known.
        sendList({{1, 77, 1, {24, 24}}, {2, 78, 1, {24, 24}}, {3, 77, 1, {24, 24}}, {4, Mine, 9, {28, 28}}});
    });
    EXPECT_EQ(linesHolding(log, "invalid build config id=77 lv=1"), 1);
    EXPECT_EQ(linesHolding(log, "invalid build config id=78 lv=1"), 1);
    EXPECT_EQ(linesHolding(log, "invalid build config id=12 lv=9"), 1);
    EXPECT_EQ(linesHolding(log, "invalid build config"), 3);
}

TEST_F(OwnCity, AListOfBuildingsAtWorkCostsTwiceForTwiceAsMany)
{
    // The outer function clears the city and builds the records; the sending alone is in the
    // function it returns, so the preparation stays apart from it.
    const CostGrowth growth = growthWhenDoubled([this](int times) {
        city().clear();
        std::vector<Record> busy;
        // The cells run through a grid of 40 by 40 in steps of 2: index 41 lands on 4, 4. A Mine
        // is wider than that, so neighbours overlap, which a list from the server may do. Index 1
        // ends after 99,999 seconds and index 2 after 99,998.
        for (int index = 1; index <= 500 * times; ++index)
            busy.push_back({index, Mine, 1, {2 + index % 40 * 2, 2 + index / 40 % 40 * 2}, 100'000 - index});
        return [this, busy] { sendList(busy); };
    });
    // Linear cost gives a factor near 2 and quadratic cost one near 4, so 3 separates the two and
    // leaves room for noise.
    EXPECT_LT(growth.factor(), 3) << growth;
    EXPECT_EQ(upgrading().size(), 1000u);
}

// The device's notifications of a list of buildings at work: one a building, none in the quiet hours from 22:00 nor
// within half an hour of the one before, all written in one opening of the file, where each line opened it again.
TEST_F(OwnCity, BuildingsAtWorkAreAnnouncedInOneWritingOfTheFile)
{
    // Non-blocking, so that the reading loop below ends when no events are left instead of waiting
    // for more.
    const int watch = inotify_init1(IN_NONBLOCK);
    ASSERT_GE(watch, 0);
    // With the closes, so that opens one after another are not told as one.
    ASSERT_GE(inotify_add_watch(watch, m_data.path().c_str(), IN_OPEN | IN_CLOSE), 0);
    // The clock stands at noon; 13:00, 13:01:40, 14:00 and about 23:06.
    sendList({{1, Mine, 1, {20, 20}, 3600},
              {2, Mine, 1, {30, 30}, 3700},
              {3, Mine, 1, {40, 40}, 7200},
              {4, Mine, 1, {50, 50}, 40'000}});

    int opens = 0;
    // The buffer is read through inotify_event pointers, so it needs the alignment of that type.
    alignas(inotify_event) char events[4096];
    for (ssize_t size; (size = read(watch, events, sizeof events)) > 0;)
    {
        // One read can return several events of different lengths, each a fixed head followed by
        // len bytes of name, so the step forward is worked out from the event itself.
        for (const char* at = events; at < events + size;)
        {
            const auto* event = reinterpret_cast<const inotify_event*>(at);
            // The watch is on the whole directory, so opens of other files arrive as well and are
            // told apart by name; events about the directory itself carry no name.
            opens +=
                (event->mask & IN_OPEN) != 0 && event->len > 0 && std::string(event->name) == "torva_notify_file.txt";
            at += sizeof(inotify_event) + event->len;
        }
    }
    close(watch);
    EXPECT_EQ(opens, 1);
    const auto line = [](int64_t time) { return std::to_string(time) + "&Your Gold Mine has reached level 2.&1\r\n"; };
    // After the head line and the one of force full again.
    const std::string file = dataFile("torva_notify_file.txt");
    EXPECT_THAT(file, StartsWith("86400& & \r\n"));
    // The times come from the upgrading list, which also holds buildings 2 and 4: being listed
    // there does not mean that a line is written.
    EXPECT_THAT(file, EndsWith("&0\r\n" + line(upgrading().at(1)) + line(upgrading().at(3))));
    // The head line, the one of force full again and the two buildings make four.
    EXPECT_EQ(std::ranges::count(file, '\n'), 4);
}

TEST_F(OwnCity, ABuildingSentAgainLeavesNothingOfItsOldSelf)
{
    // The store is selected and at work when its second record arrives, so its cells, count, queue
    // place, builder and selection all have to be given up.
    sendList({{1, GoldStore, 1, {20, 20}, 30}, {2, Camp, 1, {50, 50}}});
    city().setSelectedBuild(1);
    // checkBlock answers -1 for a taken cell and 0 for a free one.
    EXPECT_EQ(city().checkBlock(22, 22), -1);

    sendList({{1, GoldStore, 2, {30, 30}}, {2, Camp, 1, {50, 50}}});
    // The capacity is that of the level 2 store alone; the level 1 store it replaces must not be
    // added to it.
    EXPECT_EQ(GetMainPlayer()->GetMaxMoney(), 30000);
    EXPECT_EQ(city().getBuildNumByID(GoldStore), 1);
    EXPECT_EQ(city().getBuildingID(22, 22), 0);
    EXPECT_EQ(city().checkBlock(22, 22), 0);
    EXPECT_EQ(city().checkBlock(32, 32), -1);
    EXPECT_THAT(city().getBuildingQueue(), IsEmpty());
    EXPECT_THAT(upgrading(), ElementsAre(Key(1))) << "kept until the work is reported ended";
    EXPECT_EQ(city().getBuilderCount(), 0u);
    EXPECT_EQ(city().getSelectedBuild(), nullptr);
    // The camp is sent twice as well. Its number stays 1, so taking it out must free the number
    // before it is put in again.
    EXPECT_EQ(city().getBuilding(2)->getStorage(), 1) << "the camp's number";
}

TEST_F(OwnCity, AReloadLeavesOnlyTheLandingStrip)
{
    sendList({{1, TownHall, 1, {40, 40}, 30}});
    // A building being placed is pending too, so the reload has to drop the ghost along with the
    // hall and its work.
    city().readyForBuild(Mine, 20, 20);
    GameLogic::singleton()->ReloadGame();

    EXPECT_THAT(city().getAllBuild(), IsEmpty());
    EXPECT_THAT(upgrading(), IsEmpty());
    EXPECT_EQ(city().getSelectedBuild(), nullptr);
    EXPECT_EQ(city().getBuildingID(42, 42), 0);
    EXPECT_EQ(city().checkBlock(42, 42), 0);
    // The strip is no entry in the list of buildings, yet its cells stay marked with -1.
    EXPECT_EQ(city().getBuildingID(4, 40), -1);
}

TEST_F(OwnCity, CountsAdvancedTowersWithTheFirstAndFindsTheNearestBuildingToATap)
{
    sendList({{1, 31, 1, {20, 22}}, {2, 33, 2, {22, 18}}, {3, 35, 1, {40, 40}}});
    // Types 31 and 33 are counted together, type 35 is not.
    EXPECT_EQ(city().getBuildNumByID(31), 2);
    EXPECT_EQ(city().getMaxBuildLV(33), 2);
    EXPECT_EQ(city().findBuildingID(21, 21), 1);
    // The tower starts at 40, so a tap at 37 is three cells off and still finds it, while one at
    // 36, four cells off, finds nothing.
    EXPECT_EQ(city().findBuildingID(37, 40), 3);
    EXPECT_EQ(city().findBuildingID(36, 40), 0);
}

// A building of server index 0 is kept under -1, which also marks the landing strip.
TEST_F(OwnCity, ATapOnTheLandingStripFindsNoBuilding)
{
    sendList({{0, Mine, 1, {20, 20}}});
    ASSERT_NE(city().getBuilding(-1), nullptr);
    // Here -1 is a real answer, the Mine of index 0. A caller must therefore not take a negative
    // result for a miss; that is 0.
    EXPECT_EQ(city().findBuildingID(21, 21), -1);
    EXPECT_EQ(city().findBuildingID(4, 40), 0);
}

TEST_F(OwnCity, QueuesWorkByItsEndWithTheNewestOfEqualsFirst)
{
    sendList({{1, Mine, 1, {20, 20}, 50}, {2, Mine, 1, {30, 30}, 20}, {3, Mine, 1, {40, 40}, -20}});
    // Building 3 gets the same end as building 1 and goes before it, while building 2 ends after
    // 20 seconds and stays in front.
    sendStarted(3, Mine, 50);
    EXPECT_THAT(city().getBuildingQueue(), ElementsAre(2, 3, 1));
    sendFinished(3);
    EXPECT_THAT(city().getBuildingQueue(), ElementsAre(2, 1));
    EXPECT_THAT(upgrading(), ElementsAre(Key(1), Key(2)));
}

TEST_F(OwnCity, ACancelRemovesASiteKeepsAnUpgradeAtItsLevelAndCanBeRefused)
{
    sendList({{1, Mine, 0, {20, 20}, 10}, {2, Mine, 2, {30, 30}, 100}});
    // A 1 in byte 8 refuses the cancel. The work goes on, but its entry in the upgrading list is
    // gone already.
    m_server->deliver(serverFrame(1306, 9).i32(4, 2).u8(8, 1));
    EXPECT_TRUE(city().getBuilding(2)->isBusy());
    EXPECT_THAT(upgrading(), ElementsAre(Key(1))) << "a refusal still ends the phone's notice";

    // With byte 8 left at zero the cancel is granted. Building 1 is a site of level 0 and
    // disappears; building 2 only loses its work and stays at level 2.
    for (const int index : {1, 2})
        m_server->deliver(serverFrame(1306, 9).i32(4, index));
    EXPECT_EQ(city().getBuilding(20, 20), nullptr);
    EXPECT_EQ(city().getBuilding(2)->getLevel(), 2);
    EXPECT_FALSE(city().getBuilding(2)->isBusy());
    EXPECT_THAT(city().getBuildingQueue(), IsEmpty());
    EXPECT_THAT(upgrading(), IsEmpty());
}

TEST_F(OwnCity, OnlyRecordsOfRunningWorkChangeTheUpgradingList)
{
    sendList({{1, Mine, 1, {20, 20}, 30}, {2, Mine, 1, {30, 30}}, {3, Mine, 1, {40, 40}, -20}});
    EXPECT_THAT(upgrading(), ElementsAre(Key(1)));
    const auto due = upgrading().at(1);

    run(3s);
    // Counted anew, the work would end at 3 + 50 = 53 seconds after the first list instead of 30.
    // The entry made first is kept.
    sendList({{1, Mine, 1, {20, 20}, 50}});
    EXPECT_EQ(upgrading().at(1), due) << "the first due time stays";
    sendList({{1, Mine, 1, {20, 20}}});
    EXPECT_THAT(upgrading(), ElementsAre(Key(1))) << "an idle record takes nothing out";
}

TEST_F(OwnCity, TheEndOfADragShowsEveryBubbleAgainEvenOverWork)
{
    sendList({{1, GoldStore, 1, {20, 20}, 30}, {2, GoldStore, 1, {30, 30}}});
    CBuildModel& busy = *city().getBuilding(1)->getModel();
    busy.showNotice("ui/icon/icon_currency_2.png", nullptr);
    // Work hides the bubble, although it has just been asked for.
    EXPECT_FALSE(busy.getNoticeVisible());

    city().setSelectedBuild(2);
    city().getBuilding(2)->tryMoveTo(40, 40);
    // Selecting 0 ends the drag. It shows the bubbles of other buildings too, without asking
    // whether they are at work.
    city().setSelectedBuild(0);
    EXPECT_TRUE(busy.getNoticeVisible());
}

TEST_F(OwnCity, AnnouncesOnlyAnUpgradeThatEndsJustBeforeItsTime)
{
    sendList({{1, Mine, 1, {20, 20}, 12}, {2, Mine, 1, {30, 30}, 1}, {3, Mine, 1, {40, 40}, 5}});
    // After two seconds building 1 has 10 seconds left, building 2 is a second late and building 3
    // has 3 seconds left. Only the last is close enough before its end to be announced.
    run(2s);
    sendFinished(1);
    sendFinished(2);
    EXPECT_THAT(TipUIMgr::singleton()->standingTips(), IsEmpty());
    sendFinished(3);
    EXPECT_THAT(TipUIMgr::singleton()->standingTips(), ElementsAre(HasSubstr("level 2")));

    for (int time = 0; time < 2; ++time)
        sendFinished(3);
    // Three ends arrive for a building of level 1: it goes to 2, then 3, and the third changes
    // nothing because the tables have no level 4.
    EXPECT_EQ(city().getBuilding(3)->getLevel(), 3) << "the highest";
}

TEST_F(OwnCity, ALevelUpKeepsTheBubbleAndPutsADraggedBuildingBack)
{
    sendList({{1, TownHall, 1, {40, 40}, 60}});
    CCityController& hall = *city().getTownhall();
    hall.getModel()->showNotice("ui/icon/icon_currency_2.png", nullptr);
    city().setSelectedBuild(1);
    hall.tryMoveTo(20, 20);

    // The level rises in the middle of the drag, so the model has to be renewed without losing its
    // bubble or staying at 20, 20.
    sendFinished(1);
    city().setSelectedBuild(0);
    EXPECT_TRUE(hall.getModel()->getNoticeVisible());
    engine::Point shownAt;
    hall.getModel()->getLogicPosition(shownAt.x, shownAt.y);
    EXPECT_EQ(shownAt, engine::Point(40, 40));
}

TEST_F(OwnCity, ABuildingRemovedWhileDraggedCrumblesWhereItStood)
{
    sendList({{1, GoldStore, 1, {20, 20}}});
    CCityController& store = *city().getBuilding(1);
    // Taken before the drag; the size is needed below to find the centre of the cells at 20, 20.
    const Rangle area = store.getArea();
    city().setSelectedBuild(1);
    store.tryMoveTo(40, 40);

    BaseScene& scene = *SceneManager::GetInstance()->GetSpecifyScene(eSceneType::Home);
    engine::Node& layer = *scene.GetMapLayer()->GetContainer(eMapContentLevel::Model);
    store.onRemoved();
    ASSERT_FALSE(layer.getChildren().empty());
    // Read before the test plays an effect of its own, so that the last child is still the one
    // that the removal added.
    const engine::Point crumbled = layer.getChildren().back()->getPosition();
    // The centre of its committed cells, in whole cells.
    const unsigned expected =
        scene.PlayGroundEffect(4028, static_cast<float>(20 + area.w / 2), static_cast<float>(20 + area.h / 2));
    ASSERT_NE(expected, 0u);
    EXPECT_EQ(crumbled, scene.GetSceneEffect(expected)->getPosition());
}

TEST_F(OwnCity, UnloadingTheModelsAwayFromHomeKeepsTheSelection)
{
    sendList({{1, TownHall, 1, {40, 40}}, {2, Mine, 1, {20, 20}}});
    city().setSelectedBuild(2);
    // Only the models go. The buildings and the selected index stay, so the same building is
    // selected before and after the reload.
    city().unloadAllModel();
    EXPECT_TRUE(city().isAllBuildUnloaded());
    EXPECT_EQ(city().getSelectedBuild(), city().getBuilding(2));

    city().reloadAllModel();
    EXPECT_FALSE(city().isAllBuildUnloaded());
    EXPECT_EQ(city().getSelectedBuild(), city().getBuilding(2));
}

TEST_F(OwnCity, AMoveIsSentOnlyFromFreeEvenCellsInsideTheCity)
{
    sendList({{1, TownHall, 1, {40, 40}}, {2, Mine, 1, {20, 20}}});
    CCityController& mine = *city().getBuilding(2);
    city().setSelectedBuild(2);
    // From 38, 38 the Mine would reach into the hall at 40, 40. Neither cell is accepted, and
    // ending the selection leaves the Mine at 20, 20.
    for (const CellPos taken : {CellPos{38, 38}, {1, 30}})
    {
        mine.tryMoveTo(taken.x, taken.y);
        mine.applyNewPos();
    }
    city().setSelectedBuild(0);
    EXPECT_EQ(mine.getCell(), (CellPos{20, 20}));
    EXPECT_THAT(requests(1313), IsEmpty());

    mine.tryMoveTo(31, 83);
    mine.applyNewPos();
    // The request holds 1e and 4e, which are 30 and 78: 31 is rounded down to an even cell, and 83
    // is pulled back until the whole building fits.
    EXPECT_THAT(requests(1313), ElementsAre("1313: 02000000 1e004e00"));
    // The cells change hands without the test delivering an answer. The Mine now covers 30 to 33
    // and 78 to 81, so 33, 81 is its last corner.
    EXPECT_EQ(city().getBuildingID(20, 20), 0);
    EXPECT_EQ(city().getBuildingID(33, 81), 2);
}

TEST_F(OwnCity, TheMenuPricesTheUpgradeOrOffersToEndTheWork)
{
    sendList({{1, Mine, 1, {20, 20}}, {2, Guild, 0, {30, 30}, 30}});
    // One less than the price of 600, so the entry has to be marked as a warning.
    GetMainPlayer()->SetCrystal(599);
    const tMenuBarInfo upgrade = menuOf(*city().getBuilding(1)).at(1);
    EXPECT_EQ(upgrade.extraIconPath, "ui/icon/icon_currency_3.png");
    EXPECT_EQ(upgrade.extraText, "600");
    EXPECT_TRUE(upgrade.isWarning);

    const auto captioned = [](const char* key) { return testing::Field(&tMenuBarInfo::textKey, key); };
    // A building at work offers its end instead of an upgrade, and this holds for a site of level
    // 0 too.
    EXPECT_THAT(menuOf(*city().getBuilding(2)),
                ElementsAre(captioned("b_btn_info"), captioned("b_btn_cancel"), captioned("b_btn_speed")));
}

TEST_F(OwnCity, TheGuildButtonAsksForTheGuildListWithoutAGuild)
{
    GetMainPlayer()->SetName("Rowan");
    sendList({{1, Guild, 1, {30, 30}}});
    // The last entry of the menu is the guild's. The entries are a temporary that lives until the
    // end of the statement, so the callback is still valid when it is called.
    menuOf(*city().getBuilding(1)).back().onClick();
    EXPECT_THAT(requests(2207), ElementsAre(testing::StartsWith("2207: 05040302 01000000 02000000 00000000")));
}

TEST_F(OwnCity, OnlyProducersTakeTouchesOnTheirBubbles)
{
    sendList({{1, TownHall, 1, {40, 40}}, {2, Mine, 1, {20, 20}}, {3, Arena, 1, {30, 30}}, {4, Guild, 1, {50, 50}}});
    std::vector<int> offered;
    city().forEachBuildForEvent([&](CCityController* building) { offered.push_back(building->getIndexID()); });
    std::erase_if(offered, [](int index) { return index < 0; }); // The areas' placeholders
    EXPECT_THAT(offered, ElementsAre(2));
}

TEST_F(OwnCity, ASelectedBuildingsSignKeepsItsPlaceInTheDrawingOrder)
{
    sendList({{1, Arena, 1, {30, 30}}, {2, Mine, 1, {26, 26}}});
    city().setSelectedBuild(1);
    for (const int index : {1, 2})
    {
        // The sign carries the negated order of its model. The unselected Mine is checked as well,
        // so selecting must not make an exception.
        CBuildModel& model = *city().getBuilding(index)->getModel();
        EXPECT_EQ(model.getInfoNode()->getZOrder(), static_cast<int>(-model.getZOrder())) << index;
    }
}

TEST_F(OwnCity, ClearsWeedsAndRepairsRuins)
{
    sendList({{1, Bush, 1, {20, 20}}, {2, Bush, 1, {24, 24}}, {3, Mine, 1, {30, 30}, -60}});
    // Without seconds at offset 8 the weed goes at once; with 10 it is first worked on and goes
    // when 1327 reports the end.
    m_server->deliver(serverFrame(1326, 12).i32(4, 1));
    m_server->deliver(serverFrame(1326, 12).i32(4, 2).i32(8, 10));
    EXPECT_EQ(city().getBuilding(1), nullptr);
    EXPECT_TRUE(city().getBuilding(2)->isBusy());
    m_server->deliver(serverFrame(1327, 12).i32(4, 2).i32(8, 150));
    // With the last one gone the type has no list at all, so callers get null and not an empty
    // list.
    EXPECT_EQ(city().getIdxListByTypeID(Bush), nullptr);

    EXPECT_EQ(city().getBuilding(3)->getModel()->getFaceName(), "die");
    m_server->deliver(serverFrame(1330, 8).i32(4, 3));
    EXPECT_EQ(city().getBuilding(3)->getModel()->getFaceName(), "idle");
}

TEST_F(OwnCity, ABattleCarKeepsItsCellsWhenSomethingElseIsRemoved)
{
    sendList({{1, Bush, 1, {20, 20}}});
    // The car comes from the client and not from a server list; taking out a building must not
    // free the cells it stands on.
    const CCityController* car = city().addBattleCar(/*campIndex*/ 2);
    city().removeBuilding(1);
    EXPECT_EQ(city().getBuilding(car->getCell().x, car->getCell().y), car);
}

TEST_F(OwnCity, TheOutpostsOfAreasWonFallAfterTheNextChangeOfState)
{
    sendList({{1, TownHall, 2, {40, 40}}});
    city().updateAreaPlaceholder(2);
    // The area is won, but nothing falls however long one waits; the fall hangs on the change of
    // state below.
    run(5s);
    EXPECT_EQ(city().getCurrentAreaID(), 1);
    const CCityController* outpost = city().getBuilding(72, 4);
    // Kept because the outpost is looked up again after its removal, when the pointer can no
    // longer be used.
    const int index = outpost->getIndexID();

    city().onGameStateChange();
    run(600ms);
    // With area 2 won the current one is 2 + 1 = 3. The cells are free while the outpost still
    // plays its fall, and the building itself goes later.
    EXPECT_EQ(city().getCurrentAreaID(), 3);
    EXPECT_EQ(city().getBuildingID(72, 72), 0);
    EXPECT_EQ(outpost->getModel()->getFaceName(), "die");
    run(3s);
    EXPECT_EQ(city().getBuilding(index), nullptr);

    // What stands on an area still locked cannot be selected; the tap brings a tip naming the
    // level it needs.
    city().setSelectedBuild(city().getBuildingID(14, 72));
    EXPECT_EQ(city().getSelectedBuild(), nullptr);
    EXPECT_THAT(TipUIMgr::singleton()->standingTips(), ElementsAre(HasSubstr("level 4")));
}

TEST_F(OwnCity, AreasLaidAgainTakeThePlaceOfThePlaceholdersLaidBefore)
{
    sendList({{1, TownHall, 2, {40, 40}}});
    // The placeholders, by the area each stands on.
    const auto placeholdersUpTo = [](int area) {
        // Placeholders have negative indices and carry their area as storage. No building of index
        // 0 is sent here, since it would be kept under -1 and counted too.
        return std::ranges::count_if(city().getAllBuild(), [area](const auto& entry) {
            return entry.first < 0 && entry.second->getStorage() <= area;
        });
    };
    const auto laid = placeholdersUpTo(1000);
    ASSERT_GT(placeholdersUpTo(2), 0);
    // As the role information of each login does.
    for (int again = 0; again < 3; ++again)
        GetMainPlayer()->GetCityManager()->syncAreaID(0);
    // Laying the areas again replaces the earlier placeholders, so three more rounds leave the
    // number as it was.
    EXPECT_EQ(placeholdersUpTo(1000), laid);

    city().updateAreaPlaceholder(2);
    city().onGameStateChange();
    run(600ms);
    run(3s);
    EXPECT_EQ(placeholdersUpTo(2), 0) << "the areas won keep none of their outposts";
}

// An area table of more blocks than the grid has cells lays placeholders up to that bound and names the rest once,
// where each block made a model and its layouts until the scene had no nodes left for its dialogs.
TEST_F(OwnCity, AnAreaTableOfFarTooManyBlocksLaysPlaceholdersUpToABound)
{
    constexpr int kAreas = 8000;
    // The bound is 84 * 84 = 7056, below the 8000 areas of one placeholder each, so the table is
    // sure to reach it.
    constexpr long kMostPlaceholders = 84 * 84;
    std::string rows;
    for (int area = 1; area <= kAreas; ++area)
        rows += "<Area AreaNum=\"" + std::to_string(area) +
                "\" UnLockLv=\"99\" BlockInfo=\"72,4,8,8\">"
                "<Building BuildingID=\"250\" Level=\"1\" PosX=\"72\" PosY=\"4\"/></Area>";
    m_content.write("resource/xml/area_divide.xml", "<Areas>" + rows + "</Areas>");
    // The table has to be read again after it is written, and before the list makes the city lay
    // its areas.
    AreaDivideConfigMgr::singleton()->init();
    const std::string log = logOf([this] {
        sendList({{1, TownHall, 2, {40, 40}}});
        // Each further laying meets the bound again, yet the warning is expected once.
        city().syncAreaPlaceholder(0, false);
        city().syncAreaPlaceholder(0, false);
    });
    EXPECT_EQ(std::ranges::count_if(city().getAllBuild(), [](const auto& entry) { return entry.first < 0; }),
              kMostPlaceholders);
    EXPECT_EQ(linesHolding(log, "lays more than 7056 placeholders"), 1);
}

TEST_F(OwnCity, SurvivesShortAndSenselessReplies)
{
    sendList({{1, TownHall, 1, {40, 40}}});
    // Each message comes once without a body and once with its 60 bytes after the id filled with
    // 7f, which makes every index, count and time in it huge.
    for (const int id : {1301, 1303, 1304, 1306, 1320, 1326, 1327, 1330, 1341, 1344, 1345})
    {
        m_server->deliver(serverFrame(id));
        m_server->deliver(serverFrame(id, 64).bytes(4, std::string(60, '\x7f')));
    }
    // Gives delayed work started by these messages time to run before the hall is checked.
    run(1s);
    EXPECT_EQ(city().getTownhall()->getLevel(), 1);
}
