/*
 * Drives the arena lobby and its league list through a fake server: frames are delivered, members
 * found by layout name are tapped or read, and the requests sent back are compared word for word.
 * Each test starts from a lobby already open with five opponents and an emptied request queue.
 * Screens are singletons, so a test that needs another layout writes the file, makes the layout
 * cache forget the old one and only then opens the screen. A lobby that is already standing is
 * closed first.
 */
#include "Engine/layout/Layout.h"
#include "Engine/nodes/Control.h"
#include "screens/arena/CArenaMainUI.h"
#include "screens/arena/CArenaRewardUI.h"
#include "support/CityTest.h"
#include "support/RunningScene.h"
#include "ui/layout/WithLayout.h"
#include "ui/lists/CUITableView.h"

using namespace testing;
using namespace std::chrono_literals;

namespace
{
// With three challenges. The opponents are nameless, and opponent n has the id n and n hundred points.
MessageWriter arenaInfo(int opponents)
{
    // The frame has room for five opponents at most: a 48 byte head and 5 records of 56 bytes make
    // 328. The number of opponents goes in byte 4 and the challenges in byte 5.
    MessageWriter message = serverFrame(2701, 328).u8(4, opponents).u8(5, 3);
    for (int n = 1; n <= opponents; ++n)
    {
        // Opponent n counts from 1, its record from 0. For n = 5 the record starts at 48 + 56 * 4
        // = 272, so the points, 500, stand at 276 and the id at 288.
        const size_t at = 48 + 56 * (n - 1);
        message.i32(at + 4, n * 100).i32(at + 8, 502).i64(at + 16, n);
    }
    return message;
}

class ArenaLobbyTest : public CityTest
{
protected:
    void SetUp() override
    {
        CityTest::SetUp();
        CArenaMainUI::singleton()->showUI(true);
        // The lobby is open before its information arrives, so this delivery fills a standing
        // screen, as a refresh does.
        m_server->deliver(arenaInfo(5));
        run(100ms);
        // Drops whatever opening the lobby has sent, so that a test's request list holds only what
        // the test itself caused.
        m_server->takeRequests();
    }

    // Looks the member up again at each call, so it still finds the right one after a test has
    // closed the lobby and opened it with another layout.
    static Widget shown(const std::string& name) { return member("arena_match", name); }

    // Returns everything sent since the queue was last emptied, not only what the fight button
    // sends. A test that taps a cell first and then expects a single request, or none, thereby
    // also checks that choosing a cell sends nothing.
    std::vector<std::string> fight()
    {
        tap("arena_match", "m_pBtnFighting");
        return m_server->takeRequests();
    }
};
} // namespace

TEST_F(ArenaLobbyTest, TheSelectionStaysOnItsCellWhenTheOpponentsChange)
{
    // The opponents stand in the cells from the most points down: with five, cell 1 shows opponent
    // 5 with 500 points and cell 3 holds opponent 3.
    EXPECT_EQ(shown("m_pTextCupValue_1").text(), "500");
    EXPECT_EQ(shown("m_pTextPlayerName_1").text(), "Stranger");
    tap("arena_match", "m_pBtnHeroCell_3");
    // Numbers in a request are little-endian, so 03000000 is the id 3 of the opponent in the
    // chosen cell.
    EXPECT_THAT(fight(), ElementsAre(StartsWith("2650: 04000000 00000000 03000000")));

    m_server->deliver(arenaInfo(3));
    EXPECT_FALSE(shown("m_pBtnHeroCell_4").isVisible());
    // The choice belongs to the cell, not to the opponent: cell 3 is still chosen, but of three
    // opponents it now holds the last, with id 1.
    EXPECT_THAT(fight(), ElementsAre(StartsWith("2650: 04000000 00000000 01000000")));
    // With two opponents the chosen cell 3 is empty, and the fight button must send nothing rather
    // than a stale id.
    m_server->deliver(arenaInfo(2));
    EXPECT_THAT(fight(), IsEmpty());
}

// Every refresh shows what it fills, also what something else has hidden.
TEST_F(ArenaLobbyTest, TheArenaInformationShowsTheLabelsItFillsAndTheOpponentsFigures)
{
    const char* filled[] = {"m_pTextTitle",
                            "m_pTextMyCupValue",
                            "m_pTxtSeasonTip",
                            "m_pTextWinningStreakTip",
                            "m_pTextWinningStreakValue",
                            "m_pTextVictoryTip",
                            "m_pTextVictoryValue",
                            "m_pTextFailTip",
                            "m_pTextFailValue",
                            "m_pTextChangellengeTip",
                            "m_pTextChangellengeValue",
                            "m_pTextChallengeTimeTip",
                            "m_pTextCdTime",
                            "m_pTxtFreshGemNum",
                            "m_pImgHeroFigure_1",
                            "m_pImgHeroFigure_4"};
    for (const char* name : filled)
        shown(name).hide();
    // Five opponents again, because the figure in cell 4 is only filled when there is a fourth
    // one.
    m_server->deliver(arenaInfo(5));
    for (const char* name : filled)
        EXPECT_TRUE(shown(name).isVisible()) << name;
}

TEST_F(ArenaLobbyTest, NobodyFightsWhileTheSeasonIsSettled)
{
    // The five opponents from the set-up remain and a cell is chosen next, so the season's state
    // alone is what holds the fight back.
    m_server->deliver(serverFrame(2711, 104).i32(4, /*seconds left*/ 0));
    tap("arena_match", "m_pBtnHeroCell_1");
    EXPECT_THAT(fight(), IsEmpty());
}

TEST_F(ArenaLobbyTest, TheTutorialPointsAtAnOpponentFromTheRoot)
{
    CArenaMainUI* lobby = CArenaMainUI::singleton();
    engine::Node* node = nullptr;
    engine::Node* parent = nullptr;
    engine::Point point;
    // The point comes back in the space of the returned node, here the root, and not in that of
    // the cell. The test therefore goes through world space into the cell and expects half the
    // cell's width, with 0.1 allowed for float rounding.
    ASSERT_TRUE(lobby->getController(node, parent, "m_pBtnHeroCell_2", 0, point.x, point.y));
    EXPECT_EQ(node, lobby->getRootNode());
    EXPECT_EQ(parent, lobby->getRootNode());
    const engine::Node* cell = shown("m_pBtnHeroCell_2").node();
    EXPECT_NEAR(cell->convertToNodeSpace(node->convertToWorldSpace(point)).x, cell->getContentSize().width / 2, 0.1);
}

TEST_F(ArenaLobbyTest, TheLeagueListCountsDownToTheNextChallengeAndFromNothingWhenTheyAreFull)
{
    // 3700 seconds are 1 hour, 1 minute and 40 seconds; the text drops the seconds. Those 40
    // seconds also keep the 100ms run below from changing the minute.
    const std::tuple<int, int, const char*> cases[] = {{/*full*/ 5, 0, "0s"}, {1, 3700, "1h1m"}};
    for (const auto& [challenges, seconds, shownText] : cases)
    {
        // Delivered while the league list is closed, so the list has to take the value from what
        // was stored when it opens. Closing it at the end of the round makes the next case open it
        // afresh.
        m_server->deliver(serverFrame(2714, 12).i32(4, challenges).i32(8, seconds));
        CArenaRewardUI::singleton()->showUI(true);
        run(100ms);
        EXPECT_EQ(member("arena_league", "m_pArenaNumTxt").text(), shownText) << challenges;
        CArenaRewardUI::singleton()->closeUI(true);
        run(100ms);
    }
}

// The leagues from 200 and 600 points can be claimed with 700; row 1 is the first of the data manager's list.
TEST_F(ArenaLobbyTest, OneLeagueRowIsFilledAgainWithTheStateOfItsLeague)
{
    // Offset 12 in the head holds the player's own points. They do not sort the leagues by
    // themselves: league 1 can be claimed here and still stands at the bottom.
    m_server->deliver(arenaInfo(5).i32(12, 700));
    CArenaRewardUI::singleton()->showUI(true);
    run(100ms);
    auto* list = dynamic_cast<CUITableView*>(&*member("arena_league", "m_pListView").node()->getChildren().at(0));
    ASSERT_NE(list, nullptr);
    // Four rows, the first league of the list at the bottom.
    const auto claimButton = [list] {
        auto* row = dynamic_cast<LayoutLayer*>(list->cellAtIndex(3)->getChildByTag(0));
        return dynamic_cast<engine::Control*>(row->members().find("m_pBtnGetReward"));
    };
    ASSERT_TRUE(claimButton()->isEnabled());
    m_server->takeRequests();
    const engine::Size size = claimButton()->getContentSize();
    // The middle of the button is given in the button's own space and must be turned into world
    // coordinates, which a tap takes.
    RunningScene::tap(claimButton()->convertToWorldSpace({size.width / 2, size.height / 2}));
    frame();
    EXPECT_THAT(m_server->takeRequests(), ElementsAre("2707: 01000000 00000000 00000000 00000000"));
    // The tap greys the button at once, before the server has answered.
    EXPECT_FALSE(claimButton()->isEnabled());

    // Refilling row 2 must leave row 1 alone. Refilling row 1 enables its button again, because no
    // claim was confirmed and the league's data still says it can be claimed.
    CArenaRewardUI::singleton()->updateCell(2);
    EXPECT_FALSE(claimButton()->isEnabled());
    CArenaRewardUI::singleton()->updateCell(1);
    EXPECT_TRUE(claimButton()->isEnabled());
}

// The two captions are filled from their keys once; the other buttons' captions are the layout's own words.
TEST_F(ArenaLobbyTest, OnlyTheRefreshAndShopCaptionsAreLookedUp)
{
    CArenaMainUI::singleton()->closeUI(true);
    run(100ms);
    std::string labels;
    // All four labels get a real text key as their literal text: a caption that is looked up shows
    // the key's words, while one left to the layout shows the key itself.
    for (const char* name : {"m_pTxtBtnReset", "m_pTxtBtnArenaShop", "m_pTxtBtnLeagueInfo", "m_pTxtBtnReplay"})
        labels += "<label name=\"" + std::string(name) + "\" text=\"a_m_title\"/>";
    m_content.write("resource/ui/arena_match.ccbi", "<layout><CUILayer>" + labels + "</CUILayer></layout>");
    engine::Layout::forgetAll();
    CArenaMainUI::singleton()->showUI(true);
    run(100ms);

    const std::string title = textOf("a_m_title").str();
    EXPECT_EQ(shown("m_pTxtBtnReset").text(), title);
    EXPECT_EQ(shown("m_pTxtBtnArenaShop").text(), title);
    EXPECT_EQ(shown("m_pTxtBtnLeagueInfo").text(), "a_m_title");
    EXPECT_EQ(shown("m_pTxtBtnReplay").text(), "a_m_title");
}

// Rows 460 wide in a list 501 wide stand 20.5 points in, cut to 20.
TEST_F(ArenaLobbyTest, LeagueRowsStandInTheMiddleOfTheListOnWholePoints)
{
    m_content.write("resource/ui/arena_league_cell.ccbi", R"(<layout><CUILayer size="460,60"/></layout>)");
    m_content.write("resource/ui/arena_league.ccbi", R"(<layout><CUILayer size="100%,100%">
        <CUILayer name="m_pListView" size="501,300"/>
    </CUILayer></layout>)");
    engine::Layout::forgetAll();
    CArenaRewardUI::singleton()->showUI(true);
    run(100ms);

    auto* list = dynamic_cast<CUITableView*>(&*member("arena_league", "m_pListView").node()->getChildren().at(0));
    ASSERT_NE(list, nullptr);
    ASSERT_NE(list->cellAtIndex(0), nullptr);
    // The offset is on the row's layout inside the cell, found under tag 0, and not on the cell.
    EXPECT_EQ(list->cellAtIndex(0)->getChildByTag(0)->getPositionX(), 20);
}

// The league list answers the data manager from its opening until its tree is gone, also while it fades out.
TEST_F(ArenaLobbyTest, TheLeagueListIsReadyFromItsOpeningUntilItsTreeIsGone)
{
    CArenaRewardUI& leagues = *CArenaRewardUI::singleton();
    EXPECT_FALSE(leagues.isUIOk());
    leagues.showUI(true);
    EXPECT_TRUE(leagues.isUIOk());
    // Closing with false fades the list out, so it is still ready right afterwards; two seconds
    // are enough for the fade to end and the tree to go.
    leagues.closeUI(false);
    EXPECT_TRUE(leagues.isUIOk());
    run(2s);
    EXPECT_FALSE(leagues.isUIOk());
}

// Each is of another kind than the lobby fills: they keep what their layout shows.
TEST_F(ArenaLobbyTest, TheLobbyFillsOnlyMembersOfTheirOwnKind)
{
    CArenaMainUI::singleton()->closeUI(true);
    run(100ms);
    m_content.write("resource/ui/arena_match.ccbi", R"(<layout><CUILayer size="100%,100%">
        <CCLabelTTF name="m_pTextMyCupValue" text="a_m_number" fontSize="20"/>
        <CCLabelTTF name="m_pTextChangellengeValue" text="a_m_number" fontSize="20"/>
        <CCLabelTTF name="m_pTextCdTime" text="a_m_number" fontSize="20"/>
        <CCLabelTTF name="m_pTxtFreshGemNum" text="a_m_number" fontSize="20"/>
        <touchArea name="m_pBtnHeroCell_1" size="100,100">
            <CCLabelTTF name="m_pTextCupValue_1" text="a_m_number" fontSize="20"/>
            <label name="m_pTextPlayerName_1" text="a_m_number"/>
            <label name="m_pImgCheckHighLight_1" text="a_m_number"/>
        </touchArea>
    </CUILayer></layout>)");
    engine::Layout::forgetAll();
    CArenaMainUI::singleton()->showUI(true);
    run(100ms);
    // Delivered after the new layout is up, so the lobby really tries to fill these members and
    // has to pass over them by their kind.
    m_server->deliver(arenaInfo(5));

    for (const char* name : {"m_pTextMyCupValue", "m_pTextChangellengeValue", "m_pTextCdTime", "m_pTxtFreshGemNum",
                             "m_pTextCupValue_1", "m_pTextPlayerName_1"})
        EXPECT_EQ(shown(name).text(), "a_m_number") << name;
    EXPECT_TRUE(shown("m_pImgCheckHighLight_1").isVisible());
}

TEST_F(ArenaLobbyTest, TappingTheRankRiseAwayLeavesTheRestOfItsHolder)
{
    CArenaMainUI::singleton()->closeUI(true);
    run(100ms);
    m_content.write("resource/ui/arena_match.ccbi", R"(<layout><CUILayer size="100%,100%">
        <CCNode name="m_pNodeEffect" pos="50%,50%"><label name="m_pTextLaidOut" text="a_m_number"/></CCNode>
        <touchArea name="m_pBtnEffect" style="fill"/>
    </CUILayer></layout>)");
    engine::Layout::forgetAll();
    // A smaller rank is better, so 120 to 95 is a rise. It arrives while the lobby is closed and
    // is shown at the next opening.
    m_server->deliver(serverFrame(2723, 12).i32(4, /*before*/ 120).i32(8, /*now*/ 95));
    CArenaMainUI::singleton()->showUI(true);
    run(100ms);
    engine::Node* root = CArenaMainUI::singleton()->getRootNode();
    // The layout above has no such label: it comes with the effect the lobby puts in the holder.
    // The tap must remove that effect but not the label that was laid out there.
    ASSERT_TRUE(findVisible(root, "m_pTextTop"));

    tap("arena_match", "m_pBtnEffect");
    frame();
    EXPECT_FALSE(findVisible(root, "m_pTextTop"));
    EXPECT_TRUE(findVisible(root, "m_pTextLaidOut"));
    EXPECT_FALSE(shown("m_pBtnEffect").isVisible());
}

// With 700 points the leagues from 200 and 600 can be claimed: 1000200 and 1000600 sort them above 1200 and 2000, and
// the list's last league stands on top. Once league 2 is claimed, its 600 sort it first, at the bottom.
TEST_F(ArenaLobbyTest, ClaimableLeaguesStandOnTopUntilTheirClaimIsListed)
{
    m_server->deliver(arenaInfo(5).i32(12, 700));
    // Even an empty list of claims is needed, as its arrival is what sorts the leagues.
    m_server->deliver(serverFrame(2708, 8).i32(4, /*claimed*/ 0));
    CArenaRewardUI::singleton()->showUI(true);
    run(100ms);
    auto* list = dynamic_cast<CUITableView*>(&*member("arena_league", "m_pListView").node()->getChildren().at(0));
    ASSERT_NE(list, nullptr);
    const auto fromTheTop = [list] {
        std::vector<std::string> rows;
        for (int index = 0; index < 4; ++index)
        {
            const UIMembers& row = dynamic_cast<LayoutLayer&>(*list->cellAtIndex(index)->getChildByTag(0)).members();
            const bool enabled = row.find<engine::Control>("m_pBtnGetReward")->isEnabled();
            rows.push_back(Widget(row.find("m_pTextArenaPoint")).text() + " " +
                           Widget(row.find("m_pTextGetReward")).text() + (enabled ? "" : " (grey)"));
        }
        return rows;
    };
    EXPECT_THAT(fromTheTop(), ElementsAre("600+ Claim 40 gems", "200+ Claim 20 gems", "2000+ Claim 80 gems (grey)",
                                          "1200+ Claim 60 gems (grey)"));

    // The open list sorts itself again without being reopened. From the bottom the keys are now
    // 600, 1200, 2000 and 1000200.
    m_server->deliver(serverFrame(2708, 12).i32(4, 1).i32(8, /*league*/ 2));
    EXPECT_THAT(fromTheTop(), ElementsAre("200+ Claim 20 gems", "2000+ Claim 80 gems (grey)",
                                          "1200+ Claim 60 gems (grey)", "600+ Claimed (grey)"));
}

// Each is of another kind than the row fills: they keep what their layout shows.
TEST_F(ArenaLobbyTest, ALeagueRowFillsOnlyBitmapFontLabels)
{
    m_content.write("resource/ui/arena_league_cell.ccbi", R"(<layout><CUILayer size="460,60">
        <CCLabelTTF name="m_pTextArenaPoint" text="a_l_cups" fontSize="20"/>
        <CCLabelTTF name="m_pTextGetReward" text="a_l_cups" fontSize="20"/>
        <CCLabelTTF name="m_pTextLast" text="a_l_cups" fontSize="20"/>
    </CUILayer></layout>)");
    engine::Layout::forgetAll();
    CArenaRewardUI::singleton()->showUI(true);
    run(100ms);
    auto* list = dynamic_cast<CUITableView*>(&*member("arena_league", "m_pListView").node()->getChildren().at(0));
    ASSERT_NE(list, nullptr);
    const UIMembers& row = dynamic_cast<LayoutLayer&>(*list->cellAtIndex(0)->getChildByTag(0)).members();
    EXPECT_EQ(Widget(row.find("m_pTextArenaPoint")).text(), "a_l_cups");
    EXPECT_EQ(Widget(row.find("m_pTextGetReward")).text(), "a_l_cups");
    // This one is checked for being visible, not for its text: a row must not hide a label of
    // another kind either.
    EXPECT_TRUE(Widget(row.find("m_pTextLast")).isVisible());
}
