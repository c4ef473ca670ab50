/*
 * Checks which hero stands in which building, and how the station dialogs show and change that.
 * The first fixture drives the attachment manager alone with hand-written server messages: 2980
 * brings the full list, 2982 a single change, and an accepted one reaches the listener as
 * building, place and hero. The dialog tests run in a whole city, where sending a hero in or away
 * ends in 2981 requests, compared as little-endian words for hero, building and place code, with
 * hero -1 to empty a place. takeRequests also forgets what it returns, so a later comparison sees
 * only newer requests.
 */
#include "city/CCityHeroAttachManager.h"
#include "city/dialogs/BatteryIntoHeroUI.h"
#include "city/dialogs/HeroCells.h"
#include "city/dialogs/HeroDefanceSelect.h"
#include "core/CEventCenter.h"
#include "player/Player.h"
#include "support/CityTest.h"
#include "ui/lists/CUITableView.h"

using namespace testing;

namespace
{
// The fixture is its own listener, so what the manager announces is kept in heard in the order it
// came.
struct HeroAttachment : Test, ICityHeroAttachManagerListener
{
    // A record of the list is three little-endian integers: hero, building and place code.
    // "07000000 1e000000 0c000000" is hero 7 in building 30 with code 12, which is read as place
    // 2, while code 1 is read as place 0.
    HeroAttachment()
    {
        stations.initMsg();
        stations.RegisterListener(this);
        // Registering the same listener again must not double its calls: one list leaves one entry
        // in heard.
        stations.RegisterListener(this);
        // Heroes 5 and 7, and two with codes that name no place.
        server.deliver(2980, "04000000 05000000 0c000000 01000000 07000000 1e000000 0c000000"
                             "08000000 28000000 00000000 09000000 29000000 ffffff7f");
    }

    void onAttachHeroChanged(int building, int place, int hero) override { heard.push_back({building, place, hero}); }

    // Result 1 accepts the change and 0 refuses it; hero -1 empties the place instead of filling
    // it.
    void change(int result, int hero, int building, int code)
    {
        server.deliver(serverFrame(2982, 20).u8(4, result).i32(8, hero).i32(12, building).i32(16, code));
    }

    // Declared before the manager, so it is built first and destroyed last.
    FakeServer server;
    CCityHeroAttachManager stations;
    std::vector<std::array<int, 3>> heard;
};

TEST_F(HeroAttachment, TheFullListDecodesPlacesAndSkipsBadCodes)
{
    EXPECT_THAT(*stations.getHeroByBuildID(12), ElementsAre(5));
    // Hero 7 holds place 2, so the two places before it are filled up with -1.
    EXPECT_THAT(*stations.getHeroByBuildID(30), ElementsAre(-1, -1, 7));
    EXPECT_EQ(stations.getBuildByHeroID(8), -1);
    EXPECT_EQ(stations.getBuildByHeroID(9), -1);
    // A full list is announced once as a whole, with -1 for building, place and hero, not once for
    // each hero.
    EXPECT_THAT(heard, ElementsAre(ElementsAre(-1, -1, -1)));
}

TEST_F(HeroAttachment, AHeroThatMovesLeavesItsPlaceAndDisplacesTheHolder)
{
    change(1, 7, 12, 1);
    // Hero 7 was the only one here, so the building's list shrinks to nothing instead of keeping
    // three entries of -1.
    EXPECT_THAT(*stations.getHeroByBuildID(30), IsEmpty());
    EXPECT_EQ(stations.getBuildByHeroID(7), 12);
    EXPECT_EQ(stations.getBuildByHeroID(5), -1);
    // The listener hears the decoded place 0, not the code 1 that was sent.
    EXPECT_THAT(heard.back(), ElementsAre(12, 0, 7));

    // Emptying a place leaves its entry behind as -1, unlike the move above, which left building
    // 30 with an empty list.
    change(1, -1, 12, 0);
    EXPECT_THAT(*stations.getHeroByBuildID(12), ElementsAre(-1));
    EXPECT_EQ(stations.getBuildByHeroID(7), -1);
}

TEST_F(HeroAttachment, RefusalsAndBadCodesChangeNothing)
{
    change(0, 7, 12, 1);
    change(1, 7, 12, -1);
    // 256 is turned down like -1, and neither reaches the listener: heard still holds just the
    // entry of the full list.
    change(1, 7, 12, 256);
    EXPECT_EQ(stations.getBuildByHeroID(7), 30);
    EXPECT_EQ(heard.size(), 1u);
}

using StationDialogs = CityTest;

TEST_F(StationDialogs, ATowerIsEmptiedBeforeAHeroEntersTheSlotLastFilled)
{
    // Settle="2" gives the tower two slots, which the two heroes below fill under codes 10 and 11.
    m_content.write("resource/xml/hero_enter_building.xml", R"(<all><Building ID="32" Settle="2"/></all>)");
    const CCityController& tower = addBuilding({.type = 32});
    for (const int hero : {1, 2, 3})
        sendHero(hero, 0);
    station(1, tower, 10);
    station(2, tower, 11);
    BatteryIntoHeroUI::singleton()->show(tower.getIndexID());

    BatteryIntoHeroUI::singleton()->onCellClicked(3);
    // Both holders are sent out first, codes 0a and 0b, and only then does hero 3 enter at 0b,
    // which is 11, where hero 2 was put last.
    EXPECT_THAT(m_server->takeRequests(),
                ElementsAre("2981: ffffffff 02000000 0a000000", "2981: ffffffff 02000000 0b000000",
                            "2981: 03000000 02000000 0b000000"));
    // Hero 1 is still stationed as far as the client knows, so a click on it asks only for its own
    // place to be emptied.
    BatteryIntoHeroUI::singleton()->onCellClicked(1);
    EXPECT_THAT(m_server->takeRequests(), ElementsAre("2981: ffffffff 02000000 0a000000"));
}

TEST_F(StationDialogs, ASixthCampIsAnnouncedButSelectsNoCard)
{
    int lastCamp = 0;
    for (int camp = 0; camp < 6; ++camp)
        lastCamp = addBuilding({.type = 3, .cell = {12 + 8 * camp, 20}}).getIndexID();
    std::vector<int> announced;
    CEventCenter::Register("HeroDefenceSelectChanged", this, [&](const int& card) { announced.push_back(card); });

    HeroDefanceSelect* dialog = HeroDefanceSelect::singleton();
    dialog->onShowDefanceSelectUI(lastCamp);
    // The dialog has five cards, so the sixth camp has index 5 but no card to select. The index is
    // announced all the same, as the 5 in the list below shows.
    EXPECT_EQ(dialog->getCurrentSelectedCell(), -1);
    tap("hero_defender_select", "m_pBtnGraySelect_2");
    // The second tap on the card already selected announces nothing; cards count from 0 in the
    // event, so button 2 gives 1.
    tap("hero_defender_select", "m_pBtnGraySelect_2");
    EXPECT_THAT(announced, ElementsAre(5, 1));
    EXPECT_THAT(m_server->takeRequests(), IsEmpty());

    engine::Node* node = nullptr;
    engine::Node* parent = nullptr;
    float x = 0;
    float y = 0;
    EXPECT_TRUE(dialog->getController(node, parent, "car", 1, x, y));
    EXPECT_EQ(node, member("hero_defender_select", "m_pBtnGraySelect_2").node());
    // A "car" index past the last card and a "cell" without heroes in the list are refused by the
    // return value.
    EXPECT_FALSE(dialog->getController(node, parent, "car", 5, x, y));
    EXPECT_FALSE(dialog->getController(node, parent, "cell", 0, x, y));
}

// A hero cell lower than the list still gets a slot as high as the list.
TEST_F(StationDialogs, AListSlotIsAsWideAsAHeroCellAndAsHighAsTheList)
{
    // Fixes the cell at 90 by 70 before the dialog is first built, so two heroes must make a table
    // 2 * 90 = 180 wide.
    m_content.write("resource/ui/hero_defender_select_cell.ccbi", R"(<layout><CUILayer size="90,70"/></layout>)");
    engine::Files::setSearchPaths(std::vector(engine::Files::searchPaths()));
    const CCityController& camp = addBuilding({.type = 3});
    sendHero(1, 0);
    sendHero(2, 0);
    HeroDefanceSelect::singleton()->onShowDefanceSelectUI(camp.getIndexID());

    const engine::Node* list = member("hero_defender_select", "m_pListview").node();
    ASSERT_TRUE(list);
    const CUITableView* table = nullptr;
    // Keeps the first table found among the children; the cast gives null for the others.
    for (const engine::Node* child : list->getChildren())
        table = table ? table : dynamic_cast<const CUITableView*>(child);
    ASSERT_TRUE(table);
    EXPECT_EQ(table->getContentSize().width, 2 * 90);
    // Rows stand from the top: a slot as high as the list starts at its foot, a lower one above it.
    const engine::Node* rows = table->getContainer();
    ASSERT_EQ(rows->getChildrenCount(), 2);
    for (const engine::Node* cell : rows->getChildren())
        EXPECT_EQ(cell->getPosition().y, 0);
}

// A hero who leads no soldiers changes only the card's picture: the card still has a hero, which a tap sends away.
TEST_F(StationDialogs, ACardKeepsItsHeroWhenTheNextOneLeadsNoSoldiers)
{
    const CCityController& camp = addBuilding({.type = 3});
    sendHero(1, 0);
    m_server->deliver(serverFrame(2601, 96).u8(8, 2).u8(11, 1).u8(12, 1).u8(17, 1));
    station(1, camp, 1);
    HeroDefanceSelect::singleton()->onShowDefanceSelectUI(camp.getIndexID());
    // Hero 2 takes over the place of hero 1 while the dialog is open, so the card has to be
    // brought up to date instead of built afresh.
    station(2, camp, 1);

    tap("hero_defender_select", "m_pBtnNormal_1");
    // The expected text is put together with one leading zero, which is right only for a single
    // digit: index 2 becomes "02000000".
    ASSERT_LT(camp.getIndexID(), 10);
    const std::string index = "0" + std::to_string(camp.getIndexID()) + "000000";
    EXPECT_THAT(m_server->takeRequests(), ElementsAre("2981: ffffffff " + index + " 01000000"));
}

TEST_F(StationDialogs, ACardsRefillOffersOnlyWhatIsMissing)
{
    const CCityController& camp = addBuilding({.type = 3});
    sendHero(1, 0);
    station(1, camp, 1);
    HeroDefanceSelect::singleton()->onShowDefanceSelectUI(camp.getIndexID());
    GetMainPlayer()->SetCredit(100);
    GetMainPlayer()->SetMaxCrystal(1000);
    // A full refill costs 120 and 119 are there, so exactly 1 is missing.
    GetMainPlayer()->SetCrystal(119);

    tap("hero_defender_select", "m_pBtnDefenderAdd_1");
    EXPECT_EQ(member("message_box_1", "m_pTextGetRewardIcon").text(), "120");
    tap("message_box_1", "m_pBtnCose");
    EXPECT_THAT(alertText(), HasSubstr("need 1 "));
    // The first confirmation only leads to a second question about the missing 1; the request goes
    // out after that is confirmed too.
    EXPECT_THAT(m_server->takeRequests(), IsEmpty());
    tap("message_box_1", "m_pBtnCose");
    EXPECT_THAT(m_server->takeRequests(), ElementsAre("2618: 01000000 01000000"));
}
// Only a hero the server has sent has a level to show.
TEST_F(StationDialogs, AListCellKeepsItsLevelForAHeroThatIsNotOwned)
{
    const CCityController& tower = addBuilding({.type = 32});
    sendHero(1, 0, 100, 0, 7);
    const engine::Ref<BatteryHeroCellUI> cell(BatteryHeroCellUI::createCell());
    ASSERT_TRUE(cell);
    cell->setHeroID(1, tower.getIndexID());
    // The whole text is kept for the comparison below, so the test does not depend on its wording
    // beyond the 7 that hero 1 was sent with.
    const std::string owned = cell->member("m_pText_army_num_1").text();
    EXPECT_THAT(owned, HasSubstr("7"));

    cell->setHeroID(2, tower.getIndexID());
    EXPECT_EQ(cell->member("m_pText_army_num_1").text(), owned);
}

TEST_F(StationDialogs, ASlotWithoutItsIconShowsNoHeroLevel)
{
    // This layout has the level label but no icon beside it, and the level 7 sent below must then
    // stay out of the label.
    m_content.write("resource/ui/tower_talent.ccbi", R"(<layout><CUILayer size="100%,100%">
        <CCLabelBMFont name="m_pTextHeroLv_1" text="b_portrait_level"/>
    </CUILayer></layout>)");
    engine::Files::setSearchPaths(std::vector(engine::Files::searchPaths()));
    const CCityController& tower = addBuilding({.type = 32});
    sendHero(1, 0, 100, 0, 7);
    station(1, tower, 10);
    BatteryIntoHeroUI::singleton()->show(tower.getIndexID());
    frame();
    EXPECT_THAT(member("tower_talent", "m_pTextHeroLv_1").text(), Not(HasSubstr("7")));
}
} // namespace
