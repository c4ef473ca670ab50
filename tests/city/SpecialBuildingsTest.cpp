/*
 * Builds one building of a given type and level at a time and checks what it offers the player:
 * menu buttons, bubbles, information rows and the face of its model. State comes from the record
 * passed to addBuilding(), from messages of the fake server, or from finished work. The rows and
 * menus are compared as plain strings, so their order counts as well as their content.
 */
#include "city/CustomInfoRow.h"
#include "city/controllers/scenery/CCityOrnamentController.h"
#include "city/controllers/scenery/CCityWeedController.h"
#include "player/Player.h"
#include "player/recruit/RecruitDataManager.h"
#include "scene/models/CBuildModel.h"
#include "support/CityTest.h"
#include "ui/text/LabelBMFontPair.h"

using namespace testing;
using namespace std::chrono_literals;

namespace
{
struct SpecialBuildings : CityTest
{
    // Drops the captions and keeps the values in the order in which the building lists them.
    static std::vector<std::string> infoValuesOf(CCityController& building)
    {
        CCityController::InfoRows rows;
        building.onDisplayInfoUI(rows);
        std::vector<std::string> values;
        for (const auto& [caption, value] : rows)
            values.push_back(value);
        return values;
    }
};

TEST_F(SpecialBuildings, EachKindHasItsOwnMenu)
{
    // The menu depends on more than the type: type 4 at level 0 offers an upgrade instead of the
    // way in, type 15 offers collecting once something is stored, and type 31 trades its upgrade
    // button for another at level 3.
    const std::pair<Record, std::vector<std::string>> cases[] = {
        {{.type = 2, .level = 3}, {"b_btn_info", "b_btn_draw", "b_btn_enter"}},
        {{.type = 4, .level = 3}, {"b_btn_info", "b_btn_enter"}},
        {{.type = 4, .level = 0}, {"b_btn_info", "b_btn_up 1500!"}},
        {{.type = 6, .level = 3}, {"b_btn_info", "b_btn_strategic"}},
        {{.type = 7, .level = 3}, {"b_btn_info", "b_btn_pit"}},
        {{.type = 15, .level = 3, .storage = 0}, {"b_btn_info"}},
        {{.type = 15, .level = 3, .storage = 1}, {"b_btn_info", "b_btn_collect"}},
        {{.type = 31, .level = 1}, {"b_btn_info", "b_btn_up 1000!"}},
        {{.type = 31, .level = 3}, {"b_btn_info", "b_btn_evo"}},
        {{.type = 33, .level = 3}, {"b_btn_info", "b_btn_defend"}},
        {{.type = 35, .level = 3}, {"b_btn_info"}},
        {{.type = 101}, {"b_btn_sell"}},
        {{.type = 167}, {"b_btn_info"}},
        {{.type = 201}, {"b_btn_remove 100!"}},
        {{.type = 202}, {"b_btn_remove 200"}},
    };
    // Exactly the price of type 202, which therefore shows no "!". The 100 of type 201 keeps its
    // mark with the same crystal.
    GetMainPlayer()->SetCrystal(200);
    for (const auto& [record, menu] : cases)
        EXPECT_EQ(menuOf(addBuilding(record)), menu) << record.type << " at level " << record.level;

    // While its removal is running, a weed offers no button at all.
    CCityController& weed = addBuilding({.type = 201});
    weed.doRemoving(10);
    EXPECT_THAT(menuOf(weed), IsEmpty());
}

TEST_F(SpecialBuildings, TheGuildButtonPutsTheMenuAwayAndLeavesTheHallChosen)
{
    CCityController& hall = addBuilding({.type = 5});
    for (const char* name : {"", "Rowan"})
    {
        GetMainPlayer()->SetName(name);
        // The hall is still selected from the round before, so it is deselected first to make the
        // next selection open the menu afresh.
        city().setSelectedBuild(0);
        city().setSelectedBuild(hall.getIndexID());
        ASSERT_NE(hall.getModel()->getMenuBar(), nullptr);
        choose(hall, "b_btn_alliance");
        EXPECT_EQ(hall.getModel()->getMenuBar(), nullptr) << "named " << name;
        EXPECT_TRUE(hall.isSelected()) << "named " << name;
    }
}

// Free recruits left, and the cool-down that the server gave.
TEST_F(SpecialBuildings, ThePubAnnouncesAFreeRecruitOnlyOnTheServersWord)
{
    const CCityController& pub = addBuilding({.type = 2, .level = 3});
    const auto tell = [this](int freeLeft, int coolDown) {
        m_server->deliver(serverFrame(2500, 24).i32(4, freeLeft).i32(8, 3).i32(12, coolDown));
    };
    // The bubble needs at least one free recruit and a cool-down of zero or less: -5 counts as
    // over, while -1 recruits count as none.
    const std::tuple<int, int, const char*> cases[] = {
        {1, 0, "Free hero"}, {0, 0, ""}, {1, 3, ""}, {3, -5, "Free hero"}, {-1, 0, ""}};
    for (const auto& [freeLeft, coolDown, bubble] : cases)
    {
        tell(freeLeft, coolDown);
        EXPECT_EQ(bubbleOf(pub), bubble) << freeLeft << " left, " << coolDown << " s";
    }

    // Five seconds outlast the cool-down of three. The local count stops at 0 and does not go on
    // to -2, and reaching it does not bring the bubble by itself.
    tell(1, 3);
    run(5s);
    EXPECT_EQ(RecruitDataManager::singleton()->getRecruitInfo()->coolDownLeft, 0);
    EXPECT_EQ(bubbleOf(pub), "") << "until the server says so";
}

TEST(SceneryTypes, TheRangesExcludeTheirBounds)
{
    // Ornaments run from 101 to 199 and weeds from 201 to 249. For 100, 200 and 250 both create()
    // functions return null.
    for (const int type : {100, 101, 199, 200, 201, 249, 250})
    {
        EXPECT_EQ(CCityOrnamentController::create(type) != nullptr, type == 101 || type == 199) << type;
        EXPECT_EQ(CCityWeedController::create(type) != nullptr, type == 201 || type == 249) << type;
    }
}

TEST_F(SpecialBuildings, TheyListTheirOwnValues)
{
    EXPECT_THAT(infoValuesOf(addBuilding({.type = 31})), ElementsAre("1000", "10", "40", "12"));
    EXPECT_THAT(infoValuesOf(addBuilding({.type = 34})), ElementsAre("900", "10", "55", "18", "6"));
    // A negative store is shown as 0. The 3600 is an hour's production at one gold a second.
    EXPECT_THAT(infoValuesOf(addBuilding({.type = 12, .storage = -5})), ElementsAre("0/2000", "3600", "700", "10"));
    EXPECT_THAT(infoValuesOf(addBuilding({.type = 41})), ElementsAre("50%", "4", "5s", "3"));
    EXPECT_THAT(infoValuesOf(addBuilding({.type = 43})), ElementsAre("0", "3", "200", "3"));
}

// The sample watchtower has three levels.
TEST_F(SpecialBuildings, ATowerListsItsDamageNowAndNextUntilItsLastLevel)
{
    // At level 2 there is a next level to compare with, so three rows come; at level 3 the list
    // stays empty. The cell moves with the level, to x = 40 and x = 50, which keeps the two towers
    // apart.
    for (const auto& [level, rows] : {std::pair{2, 3u}, {3, 0u}})
    {
        CCityController::UpgradeRows upgrade;
        addBuilding({.type = 31, .level = level, .cell = {20 + 10 * level, 20}}).onDisplayUpgradeUI(upgrade);
        ASSERT_EQ(upgrade.size(), rows) << level;
        // back() may not be called on an empty list, which is what the last level gives.
        if (rows)
        {
            EXPECT_EQ(std::get<1>(upgrade.back()), "52") << level;
        }
    }
}

TEST_F(SpecialBuildings, ATrophysRowIsSafeToFillAfterItHasGone)
{
    // The rows outlive the building here. The first one depends on the trophy and must report
    // false once it is gone, while the last can still be filled. The reference to the trophy is
    // not used after the removal.
    CCityController& trophy = addBuilding({.type = 167, .storage = 3600});
    CCityController::InfoRows rows;
    trophy.onDisplayInfoUI(rows);
    city().removeBuilding(trophy.getIndexID());

    // One label serves as both arguments, since just the result of fill() matters.
    LabelBMFontPair label;
    EXPECT_FALSE(CustomInfoRow::fill(rows.front(), label, label));
    EXPECT_TRUE(CustomInfoRow::fill(rows.back(), label, label));
}

TEST_F(SpecialBuildings, AnAreasGuardianAppearsOnceTheTownHallIsHighEnough)
{
    // The placeholder is found by its cell. Finishing the town hall's work changes its face from
    // "lock" to "open" without any further sync, and even then it can't be selected.
    city().syncAreaPlaceholder(0, true);
    CCityController& outpost = *city().getBuilding(72, 4);
    EXPECT_EQ(bubbleOf(outpost), "icon");
    EXPECT_EQ(outpost.getModel()->getFaceName(), "lock");

    finishWork(*city().getTownhall());
    EXPECT_EQ(outpost.getModel()->getFaceName(), "open");
    EXPECT_FALSE(outpost.canSelect());
}
} // namespace
