/*
 * Drives the monster invasion screen against a fake server: frames are delivered, buttons tapped
 * and the clock stepped by hand, then the requests sent and the nodes shown are checked. The
 * helpers lay out replies by byte offset, so they have to agree with what the screen reads. Taking
 * the requests also empties the record, which is why many tests take them once just before the
 * step they check. The screen is a singleton, so what it learns or selects outlasts a close and a
 * reopening within a test.
 */
#include "screens/invasion/MonsterInvadeCells.h"
#include "screens/invasion/MonsterInvadeUI.h"
#include "support/FakeServer.h"
#include "support/UITest.h"

using namespace std::chrono_literals;
using namespace testing;

namespace
{
// The sample levels: 101-103, 201-204 and 301-302.
class MonsterInvadeTest : public UITest
{
protected:
    void open()
    {
        screen.showUI(true);
        settle();
    }

    void invasion(int level, int challenges, int64_t seconds)
    {
        // The seconds are 64 bits wide here and start at offset 16, so the frame is 16 + 8 = 24
        // bytes long. The 2377 reply carries its seconds in 32 bits instead.
        server.deliver(serverFrame(2371, 24).i32(4, level).i32(8, challenges).i64(16, seconds));
    }

    // Each of the ranking's players has the same value.
    static MessageWriter ranking(int id, size_t first, int count, int value)
    {
        // Entries are 48 bytes apart after a header of first bytes, 16 for 2373 and 24 for 2375.
        // Within an entry the value stands at 8 and the name fills 12 to 47. With first = 16, the
        // second player's value is at 16 + 48 + 8 = 72.
        MessageWriter frame = serverFrame(id, first + 48 * count).i32(4, count);
        for (int index = 0; index < count; ++index)
            frame.i32(first + 48 * index + 8, value).text(first + 48 * index + 12, 36, "Hob" + std::to_string(index));
        return frame;
    }

    // A second of the countdown.
    void tick()
    {
        // The clock has to move before Run, which takes a step of the countdown once a whole
        // second has passed.
        m_clock.frame(1000ms);
        screen.Run();
    }

    Widget show(const std::string& name) const { return member("monster_invade", name); }

    CUITableView& table(const char* holder) const
    {
        // The list is the holder's first child. A holder without children or with a child of
        // another type throws here, which fails the test instead of going on with a bad reference.
        return dynamic_cast<CUITableView&>(*show(holder).node()->getChildren().at(0));
    }

    MonsterInvadeRankCell& levelCell(unsigned chapter, int position) const
    {
        // A row is a chapter and a cell's tag is its place in that row, both counted from 0, so
        // (1, 3) is level 204. The row has to be in view, as the table has no cell to give for one
        // that is not.
        return dynamic_cast<MonsterInvadeRankCell&>(
            *table("m_pListViewChallenge").cellAtIndex(chapter)->getChildByTag(position));
    }

    FakeServer server;
    MonsterInvadeUI& screen = *MonsterInvadeUI::singleton();
};
} // namespace

TEST_F(MonsterInvadeTest, OpensOnTheChallengersAndGroupsTheLevelsByTheHundred)
{
    open();
    // Opening sends two requests: 2370 without a body, and 2372 with two zero words.
    EXPECT_THAT(server.takeRequests(), ElementsAre("2370", "2372: 00000000 00000000"));
    EXPECT_THAT(screen.getChapterLevels(),
                ElementsAre(ElementsAre(101, 102, 103), ElementsAre(201, 202, 203, 204), ElementsAre(301, 302)));
    EXPECT_TRUE(show("m_pLayerRank").isVisible());
    EXPECT_FALSE(show("m_pLayerChallenge").isVisible());
    EXPECT_FALSE(show("m_pTextTimer").isVisible());

    // A second showing builds the chapters anew, each once.
    screen.closeUI(true);
    open();
    EXPECT_EQ(screen.getChapterLevels().size(), 3u);
    EXPECT_EQ(levelCell(1, 3).getSubLevelId(), 204);
    // Three chapters exist but two rows fit the view, so levelCell is used here for the first two
    // chapters.
    EXPECT_EQ(table("m_pListViewChallenge").visibleCells().size(), 2u);
}

// The six fixed labels take their texts; any other caption shows what the layout says.
TEST_F(MonsterInvadeTest, FillsOnlyItsSixFixedLabels)
{
    // The layout has to be replaced before the screen opens. Two labels share the caption
    // f_i_title yet must end up with different texts, which shows that the texts are chosen by
    // label and not by caption.
    addLayout("monster_invade", R"(
        <CUILayer size="100%,100%">
            <label name="m_pTextBigen" text="f_i_title"/>
            <label name="m_pTextChapterId" text="f_i_title"/>
            <label name="m_pTextChapter_1" text="f_i_begin"/>
            <label name="m_pTextPlace_1" text="f_i_begin"/>
        </CUILayer>)");
    open();
    const std::pair<const char*, const char*> cases[] = {
        {"m_pTextBigen", "Fight"},
        {"m_pTextChapterId", "Now facing"},
        {"m_pTextChapter_1", "f_i_begin"},
        {"m_pTextPlace_1", "f_i_begin"},
    };
    for (const auto& [name, text] : cases)
        EXPECT_EQ(show(name).text(), text) << name;
}

TEST_F(MonsterInvadeTest, OnlyTheChaptersBelowTheCurrentLevelOpenAndTheStartSendsThatLevel)
{
    open();
    const auto chapterGray = [this](int chapter) {
        return show("m_pBtnChapter_" + std::to_string(chapter)).as<CUIButton>()->isGray();
    };
    // Before the server has told, every chapter is closed.
    tap(show("m_pBtnChapter_1"));
    EXPECT_EQ(screen.getSelChapter(), -1);

    // Level 204 lies in the second chapter, so chapters 1 and 2 open while chapter 3, which begins
    // at 301, stays gray.
    invasion(204, 3, 0);
    EXPECT_FALSE(chapterGray(1));
    EXPECT_FALSE(chapterGray(2));
    EXPECT_TRUE(chapterGray(3));
    EXPECT_EQ(show("m_pTextProValue").text(), "Orc Warlord");

    tap(show("m_pBtnChapter_3"));
    EXPECT_EQ(screen.getSelChapter(), -1);
    server.takeRequests();
    // Challenges are left, but no chapter is selected, so the start button sends nothing.
    tap(show("m_pBtnBigen"));
    EXPECT_THAT(server.takeRequests(), IsEmpty());

    tap(show("m_pBtnChapter_1"));
    EXPECT_EQ(screen.getSelChapter(), 0);
    // The child with tag 2 marks the selected chapter; choosing another chapter has to hide it on
    // the previous button.
    EXPECT_TRUE(Widget(show("m_pBtnChapter_1").node()->getChildByTag(2)).isVisible());
    tap(show("m_pBtnChapter_2"));
    EXPECT_FALSE(Widget(show("m_pBtnChapter_1").node()->getChildByTag(2)).isVisible());
    tap(show("m_pBtnBigen"));
    // The word at offset 12 has no single expected value, just a range, so the frame is read field
    // by field and not compared as a whole.
    const auto frames = server.takeFrames();
    ASSERT_EQ(frames.size(), 1u);
    const MessageReader start(frames[0]);
    EXPECT_EQ(start.u16(2), 2379);
    // The current level is sent, not the first level of the selected chapter, which would be 201.
    EXPECT_EQ(start.i32(8), 204);
    EXPECT_THAT(start.i32(12), AllOf(Ge(10000), Le(19998)));

    // The same level with no challenges left: the start button sends nothing.
    invasion(204, 0, 0);
    tap(show("m_pBtnBigen"));
    EXPECT_THAT(server.takeRequests(), IsEmpty());

    // A level that the tables lack leaves the buttons as they were.
    invasion(999, 3, 0);
    // 999 is above 301, so comparing numbers alone would have opened chapter 3.
    EXPECT_TRUE(chapterGray(3));
}

TEST_F(MonsterInvadeTest, ShowsAnIconForEachChallengeLeft)
{
    open();
    // There are six icons, so 9 challenges show six, and -1 counts as none. Going from 9 to 0 also
    // checks that icons shown earlier are hidden again.
    for (const auto& [left, shown] : std::vector<std::pair<int, int>>{{2, 2}, {9, 6}, {0, 0}, {-1, 0}})
    {
        invasion(101, left, 0);
        for (int icon = 1; icon <= 6; ++icon)
            EXPECT_EQ(show("m_pImgIcon_" + std::to_string(icon)).isVisible(), icon <= shown) << left << " " << icon;
    }
}

TEST_F(MonsterInvadeTest, CountsDownASecondAtATimeAndAsksForTheChallengeAtZero)
{
    open();
    // The first tick takes 3661 to 3660 seconds, which is 1h 1m 0s.
    invasion(101, 1, 3661);
    tick();
    EXPECT_EQ(show("m_pTextTimer").text(), "Next challenge in 1h 1m 0s");
    EXPECT_TRUE(show("m_pTextTimer").isVisible());
    // Half a second is less than a step, so the text must not change.
    m_clock.frame(500ms);
    screen.Run();
    EXPECT_EQ(show("m_pTextTimer").text(), "Next challenge in 1h 1m 0s");

    server.takeRequests();
    // The reply replaces the 3660 seconds left with 1 and raises the challenges from 1 to 2. The
    // next tick therefore reaches zero, hides the timer and sends 2376.
    server.deliver(serverFrame(2377, 12).i32(4, 2).i32(8, 1));
    tick();
    EXPECT_FALSE(show("m_pTextTimer").isVisible());
    EXPECT_THAT(server.takeRequests(), ElementsAre("2376"));
    EXPECT_TRUE(show("m_pImgIcon_2").isVisible());
    // Zero is asked about once; later seconds must not repeat the request while the reply is
    // awaited.
    tick();
    EXPECT_THAT(server.takeRequests(), IsEmpty());
}

// The countdown goes on without the screen, and its reply finds no nodes to fill.
TEST_F(MonsterInvadeTest, KeepsCountingWhileClosed)
{
    open();
    invasion(101, 0, 2);
    screen.closeUI(true);
    settle();
    // Drops what opening sent, so that the 2376 below can come from nothing but the countdown.
    server.takeRequests();
    tick();
    tick();
    EXPECT_THAT(server.takeRequests(), ElementsAre("2376"));
    server.deliver(serverFrame(2377, 12).i32(4, 1).i32(8, 600));
    server.deliver(ranking(2373, 16, 2, 101));
    tick();

    // The invasion frame gave 0 challenges, so the one shown now comes from the 2377 reply that
    // was taken in while the screen was closed.
    open();
    EXPECT_TRUE(show("m_pImgIcon_1").isVisible());
}

TEST_F(MonsterInvadeTest, RanksTheChallengersByPlace)
{
    open();
    // The ten players share the value 202, so a place can come only from the order in the frame:
    // index 0 is place 1, index 9 place 10.
    server.deliver(ranking(2373, 16, 10, 202));
    CUITableView& list = table("m_pListViewRankTop");
    auto* first = dynamic_cast<MonsterInvadeChallengeCell*>(list.cellAtIndex(0)->getChildByTag(0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->member("m_pTextRank").text(), "1");
    EXPECT_EQ(first->member("m_pTextPlayerName").text(), "Hob0");
    EXPECT_EQ(first->member("m_pTextInfo").text(), "Orc Warband");
    screenshot("monster_invade");

    // Row 9 has to be scrolled into view before its cell is asked for.
    list.scrollToIndex(9);
    auto* last = dynamic_cast<MonsterInvadeChallengeCell*>(list.cellAtIndex(9)->getChildByTag(0));
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->member("m_pTextRank").text(), "10");

    // A level that the tables lack keeps the name shown before.
    server.deliver(ranking(2373, 16, 1, 999));
    auto* again = dynamic_cast<MonsterInvadeChallengeCell*>(list.cellAtIndex(0)->getChildByTag(0));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->member("m_pTextPlayerName").text(), "Hob0");
    EXPECT_FALSE(again->member("m_pTextInfo").text().empty());

    // An empty ranking has to clear the rows of the one before.
    server.deliver(ranking(2373, 16, 0, 0));
    EXPECT_TRUE(list.visibleCells().empty());
}

TEST_F(MonsterInvadeTest, TheRankingTabSelectsTheFirstLevelAndShowsItsFastestFive)
{
    open();
    server.takeRequests();
    tap(show("m_pBtnRank"));
    // The first word is the level in little-endian bytes: 65000000 is 0x65, or 101. Further down,
    // cb000000 is 0xcb, or 203.
    EXPECT_THAT(server.takeRequests(), ElementsAre("2374: 65000000 00000000 00000000 00000000"));
    EXPECT_EQ(screen.getSelLevelId(), 101);
    EXPECT_EQ(show("m_pTextChapterName").text(), "Goblin Scouts");
    EXPECT_TRUE(levelCell(0, 0).member("m_pImgIconHightlight").isVisible());

    server.deliver(ranking(2375, 24, 3, 9876));
    // Five lines exist for the times. With three players the last two are hidden, and with seven,
    // below, the extra two are left out.
    for (int place = 1; place <= 5; ++place)
        EXPECT_EQ(show("m_pTextTime_" + std::to_string(place)).isVisible(), place <= 3) << place;
    // Times are in milliseconds and their parts are not padded: 9876 gives 0m 9s 876ms, and 61001
    // gives 1m 1s 1ms.
    EXPECT_EQ(show("m_pTextTime_1").text(), "0m 9s 876ms");
    EXPECT_EQ(show("m_pTextPlayerName_3").text(), "Hob2");
    server.deliver(ranking(2375, 24, 7, 61001));
    EXPECT_TRUE(show("m_pTextTime_5").isVisible());
    EXPECT_EQ(show("m_pTextTime_5").text(), "1m 1s 1ms");
    screenshot("monster_invade_levels");

    // Row 1, place 2 is level 203. The highlight has to move from the old cell to the new one,
    // although the two stand in different rows.
    tap(levelCell(1, 2).member("m_pBtnMonsterCell"));
    EXPECT_THAT(server.takeRequests(), ElementsAre("2374: cb000000 00000000 00000000 00000000"));
    EXPECT_FALSE(levelCell(0, 0).member("m_pImgIconHightlight").isVisible());
    EXPECT_TRUE(levelCell(1, 2).member("m_pImgIconHightlight").isVisible());
    EXPECT_EQ(show("m_pTextChapterName").text(), "Orc Shamans");

    // Later, the tab asks again for the level chosen then.
    tap(show("m_pBtnChallenge"));
    screen.closeUI(true);
    open();
    server.takeRequests();
    tap(show("m_pBtnRank"));
    EXPECT_THAT(server.takeRequests(), ElementsAre("2374: cb000000 00000000 00000000 00000000"));
}

TEST_F(MonsterInvadeTest, ALevelCellKeepsItsLevelForAnIdWithoutARowAndFiveFitARow)
{
    MonsterInvadeRankCell* cell = MonsterInvadeRankCell::createCell();
    ASSERT_NE(cell, nullptr);
    EXPECT_FALSE(cell->member("m_pImgIconHightlight").isVisible());
    // The table is told the size of a whole row, so the width reported is that of five cells while
    // the height is that of one.
    EXPECT_EQ(cell->getCellSize().width, 5 * cell->getContentSize().width);
    EXPECT_EQ(cell->getCellSize().height, cell->getContentSize().height);
    // 302 has a row in the tables and 999 has none, so the second call must leave both the id and
    // the name alone.
    cell->showCell(302);
    cell->showCell(999);
    EXPECT_EQ(cell->getSubLevelId(), 302);
    EXPECT_EQ(cell->member("m_pTextChapterName").text(), "Troll King");
}

// Both lists answer for the tab that is shown, whichever asks; a row that showed the other tab's cells is filled anew.
TEST_F(MonsterInvadeTest, BothListsAnswerForTheShownTab)
{
    open();
    server.deliver(ranking(2373, 16, 5, 202));
    CUITableView& challengers = table("m_pListViewRankTop");
    CUITableView& levels = table("m_pListViewChallenge");
    // Tab 0: both lists count the challengers.
    EXPECT_EQ(screen.numberOfCellsInTableView(&challengers), 5u);
    EXPECT_EQ(screen.numberOfCellsInTableView(&levels), 5u);
    tap(show("m_pBtnRank"));
    // The count is now 3, one row for each chapter, even for the list that holds the challengers.
    EXPECT_EQ(screen.numberOfCellsInTableView(&challengers), 3u);
    EXPECT_EQ(screen.numberOfCellsInTableView(&levels), 3u);
    // A late ranking now fills the challengers' list with chapter rows.
    server.deliver(ranking(2373, 16, 5, 202));
    EXPECT_EQ(challengers.visibleCells().size(), 3u);
    // Back on the challengers, the next ranking leaves no level cell in any row.
    tap(show("m_pBtnChallenge"));
    server.deliver(ranking(2373, 16, 5, 202));
    ASSERT_EQ(challengers.visibleCells().size(), 5u);
    for (CUITableViewCell* row : challengers.visibleCells())
    {
        // A chapter row held up to four level cells with tags from 0. Any left behind would
        // overlap the challenger's cell, and one with tag 0 could be found in its place.
        EXPECT_EQ(row->getChildrenCount(), 1);
        EXPECT_NE(dynamic_cast<MonsterInvadeChallengeCell*>(row->getChildByTag(0)), nullptr);
    }
}

// The restored challenge's seconds are signed: a negative count takes no step.
TEST_F(MonsterInvadeTest, ANegativeCountdownTakesNoStep)
{
    open();
    // Read as unsigned, -1 would be 4294967295 seconds and the timer would appear at the first
    // tick.
    server.deliver(serverFrame(2377, 12).i32(4, 2).i32(8, -1));
    server.takeRequests();
    tick();
    tick();
    EXPECT_THAT(server.takeRequests(), IsEmpty());
    EXPECT_FALSE(show("m_pTextTimer").isVisible());
    // The same rule holds for the 64-bit seconds of the invasion frame.
    invasion(101, 1, -5);
    tick();
    EXPECT_THAT(server.takeRequests(), IsEmpty());
}

// Whatever its layout says, a cell's layout stands with its lower left corner on the cell's.
TEST_F(MonsterInvadeTest, ACellsLayoutStandsAtTheCellsCorner)
{
    // Both layouts ask for another position and a centred anchor, so the zeros checked below must
    // be set by the cells themselves.
    addLayout("monster_invade_cell_rank", R"(
        <CCNode size="100,80" pos="30,40" ignoreAnchor="false" anchor="0.5,0.5">
            <CUIButton name="m_pBtnMonsterCell" size="100,80"/>
            <CCSprite name="m_pImgIconHightlight"/>
        </CCNode>)");
    addLayout("monster_invade_cell_challenge", R"(
        <CCNode size="200,50" pos="30,40" anchor="0.5,0.5"/>)");
    MonsterInvadeRankCell* level = MonsterInvadeRankCell::createCell();
    MonsterInvadeChallengeCell* challenger = MonsterInvadeChallengeCell::createCell();
    ASSERT_TRUE(level && challenger);
    for (engine::Node* root : {level->getRootNode(), challenger->getRootNode()})
    {
        EXPECT_EQ(root->getPosition(), engine::Point(0, 0));
        EXPECT_EQ(root->getAnchorPoint(), engine::Point(0, 0));
    }
    // Five cells of 100 make the row 500 wide.
    EXPECT_EQ(level->getCellSize().width, 500);
    EXPECT_EQ(level->getCellSize().height, 80);
}
