/*
 * Runs the ranking screen against a fake server: hand-built frames go in, and the tests check the
 * rows shown, the requests sent and what touches lead to. The builders write each field at its
 * byte offset, so their sizes and offsets have to change together. List pages are delivered first
 * and a frame is run before row cells are read, since the tables build their cells then. Taking
 * the requests also empties them, which is why tests discard those of the opening before they look
 * for new ones.
 */
#include "Engine/layout/Layout.h"
#include "Engine/nodes/sprites/Sprite.h"
#include "screens/arena/CArenaMainUI.h"
#include "screens/rank/RankCells.h"
#include "screens/rank/RankUI.h"
#include "support/CityTest.h"
#include "support/Paths.h"
#include "support/RunningScene.h"
#include "ui/dialog/CUISocialMenu.h"
#include "ui/frames/CPopWindowManager.h"
#include "ui/lists/CUITableView.h"

using namespace testing;
using namespace std::chrono_literals;

namespace
{
// The user id of the launched game, as a request carries it.
constexpr const char* kUser = "05040302 01000000";

// Rows of the battle-power ranking; the player of rank r is "P<r>", with the id 1000 + r and 100 000 - r power.
MessageWriter powerRows(int firstRank, int count)
{
    // A header of 24 bytes is followed by 88 bytes for each row, with the row count at byte 16. A
    // count of 0 gives a valid frame without rows, which deliverPage(0, 0, total) uses to send an
    // end alone.
    MessageWriter message = serverFrame(1011, 24 + 88 * count).i32(16, count);
    for (int row = 0; row < count; ++row)
    {
        const size_t at = 24 + 88 * static_cast<size_t>(row);
        const int rank = firstRank + row;
        // For a first rank of 11, row 0 holds "P11", the id 1011 and 99989 power.
        message.text(at, 32, "P" + std::to_string(rank)).i64(at + 64, 1000 + rank).i32(at + 76, 100000 - rank);
    }
    return message;
}

// Closes a page of rows. The total decides whether the last row asks for more: 10 rows held of 10
// ask for nothing, 20 held of 30 ask for the next page.
MessageWriter powerEnd(int total)
{
    return serverFrame(1027, 20).i32(16, total);
}

// A page of a guild ranking whose guilds have the ids, are named "G<id>" and have the flag 1 or the one given.
MessageWriter guildPage(int kind, int total, const std::vector<int>& ids, const std::vector<int>& flags = {})
{
    // Rows are packed and vary in length, so 32 bytes each is an upper bound: 4 + name + 24 bytes
    // fit only while the name has at most four characters, which means ids up to 999. Longer names
    // need a larger frame.
    MessageWriter message = serverFrame(2208, 28 + 32 * ids.size());
    message.i32(12, kind).i32(20, total).i32(24, static_cast<int>(ids.size()));
    size_t at = 28;
    for (size_t n = 0; n < ids.size(); ++n)
    {
        const int id = ids[n];
        const std::string name = "G" + std::to_string(id);
        // Each text starts with a two-byte length, so the name and the empty text behind it take 4
        // + name.size() bytes. The numbers that follow are placed relative to that end.
        message.prefixedText(at, name).prefixedText(at + 2 + name.size(), "");
        at += 4 + name.size();
        // Later tests read these values back: 900 as the guild's wealth, 7 and 20 as the member
        // count "7/20".
        message.i32(at, id).i32(at + 4, 3).i32(at + 8, 900).i32(at + 12, 1200).u8(at + 21, 7).u8(at + 22, 20);
        // Guilds beyond the end of the given flags fall back to flag 1, so a test lists only the
        // flags it cares about.
        message.u8(at + 23, n < flags.size() ? flags[n] : 1);
        at += 24;
    }
    return message;
}

// Builds one page of a guild's members. The guild id at byte 20 is what lets the screen tell a
// late page of another guild from the one it waits for.
MessageWriter memberPage(int guildId, int total, int count)
{
    // The 3 is the two-byte length plus the single letter of the name. The offset 11 below counts
    // on it too (3 + 8), so a longer name changes both.
    constexpr size_t kRowSize = 3 + 24; // With the name "M".
    MessageWriter message = serverFrame(2204, 32 + kRowSize * static_cast<size_t>(count));
    message.i32(12, total).i32(20, guildId).i32(24, count).i32(28, 2);
    for (size_t at = 32; at < 32 + kRowSize * static_cast<size_t>(count); at += kRowSize)
        message.prefixedText(at, "M").i64(at + 11, 7);
    return message;
}

// The helpers look members up by name in the "arena_rank" screen, so they need it to be open.
// RankUI is a singleton, so a test that opens it more than once closes it in between.
class RankTest : public CityTest
{
protected:
    // The 500 ms let the opening finish before a test looks at the screen or touches it.
    void open()
    {
        RankUI::singleton()->showUI(true);
        run(500ms);
    }

    // Finds the table as the first child of the named holder. The cast to a reference throws when
    // that child is of another kind, whereas row() and ownRow() return null and leave the check to
    // the test.
    static CUITableView& table(const std::string& host)
    {
        const engine::Node* holder = member("arena_rank", host).node();
        return dynamic_cast<CUITableView&>(*holder->getChildren().at(0));
    }

    // The row cell of a row that is in view.
    template <class Cell>
    static Cell* row(const std::string& host, unsigned index, int tag)
    {
        // The table has no cell for a row that is out of view, hence the null check. Inside the
        // table cell the row is found by its tag, which is the constant of its tab.
        const CUITableViewCell* cell = table(host).cellAtIndex(index);
        return cell ? dynamic_cast<Cell*>(cell->getChildByTag(tag)) : nullptr;
    }

    // The player's own row is not part of a table: it hangs in a layer of its own, again tagged
    // with its tab. The result is null while that layer has no such row.
    template <class Cell>
    static Cell* ownRow(int tag)
    {
        return dynamic_cast<Cell*>(member("arena_rank", "m_pLayerPlayer").node()->getChildByTag(tag));
    }

    // Sends a whole page in the order the screen expects, rows before the end, and runs one frame
    // so that the table can take it up.
    void deliverPage(int firstRank, int count, int total)
    {
        m_server->deliver(powerRows(firstRank, count));
        m_server->deliver(powerEnd(total));
        frame();
    }

    // The entry of the newest menu.
    static void tapMenu(int entry)
    {
        // Gives the touch that opened the menu time to take effect.
        run(100ms);
        const engine::Node* layer = member("arena_rank", "m_pLayerRank").node();
        // A failed ASSERT leaves only this helper, not the calling test, which then goes on and
        // reports its own failures as well.
        ASSERT_TRUE(layer && !layer->getChildren().empty());
        // A used menu stays in the layer until its delayed removal, so the newest one is the last
        // child and not the first.
        const auto& menu = dynamic_cast<const CUISocialMenu&>(*layer->getChildren().back());
        const engine::Node* button = menu.member("m_pBtn_" + std::to_string(entry)).node();
        ASSERT_TRUE(button);
        const engine::Size size = button->getContentSize();
        // The tap goes to the middle of the button, converted from the button's own coordinates to
        // the world's.
        RunningScene::tap(button->convertToWorldSpace({size.width / 2, size.height / 2}));
        frame();
    }

    static bool hasMenu() { return !member("arena_rank", "m_pLayerRank").node()->getChildren().empty(); }

    static void scrollToEnd(CUITableView& list)
    {
        // The offset counts from the lower end of the list, so 0 brings the last row into view.
        // The frame lets the table build that row, and it is the last row that asks for the next
        // page.
        list.setContentOffset({0, 0});
        frame();
    }
};
} // namespace

TEST_F(RankTest, OpeningAsksForTheFirstPageAndShowsTheOwnRowOnceItIsKnown)
{
    open();
    // Numbers appear as little-endian words: 01000000 after the user id is page 1. The
    // battle-power ranking counts its pages from 1, the guild ranking from 0.
    EXPECT_THAT(m_server->takeRequests(), ElementsAre(std::string("1010: ") + kUser + " 01000000 00000000"));
    auto* own = ownRow<FightPowerRankCellUI>(RankUI::kFightPowerTab);
    ASSERT_TRUE(own);
    // The row exists from the start but stays hidden, as there is no entry to fill it with yet.
    EXPECT_FALSE(own->isVisible());

    // The rank stands in the header at byte 4 and the entry starts at byte 16. Within the entry
    // the fields lie as in a row of the ranking, with the name at 0 and the power at 76.
    m_server->deliver(serverFrame(1026, 104).i32(4, 172).text(16, 32, "Me").i32(16 + 76, 4321));
    EXPECT_TRUE(own->isVisible());
    EXPECT_EQ(own->getIndex(), RankUI::kOwnRow);
    EXPECT_EQ(own->member("m_pTextPlayerRankValue").text(), "172");
    EXPECT_EQ(own->member("m_pTextPlayFight").text(), "4321");
    EXPECT_TRUE(own->member("m_pTextightrank_refreshtime").isVisible());
    // The own row shows neither of the two backgrounds that tell neighbouring rows of a list
    // apart.
    EXPECT_FALSE(own->member("m_pImgBg_01").isVisible() || own->member("m_pImgBg_02").isVisible());
}

TEST_F(RankTest, APageThatArrivesOnAnotherTabIsKeptAndTakenOnce)
{
    open();
    RankUI::singleton()->clkTab(RankUI::kArenaTab);
    EXPECT_THAT(m_server->takeRequests(), ElementsAre(StartsWith("1010:"), StartsWith("2709: 01000000")));

    // One page in two frames, and an end that comes twice.
    m_server->deliver(powerRows(1, 6));
    m_server->deliver(powerRows(7, 4));
    // This page has no rows of its own: it only ends the one whose ten rows came in two frames.
    deliverPage(0, 0, 20);
    // The first end has already used up the rows, so this one must add nothing. Taken twice, they
    // would make 20 cells instead of 10.
    m_server->deliver(powerEnd(20));
    RankUI::singleton()->clkTab(RankUI::kFightPowerTab);
    frame();

    EXPECT_EQ(RankUI::singleton()->numberOfCellsInTableView(&table("m_pListFightPower")), 10u);
    const auto* first = row<FightPowerRankCellUI>("m_pListFightPower", 0, RankUI::kFightPowerTab);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->member("m_pTextPlayerRankValue").text(), "1");
    EXPECT_EQ(first->member("m_pTextPlayerName").text(), "P1");
    EXPECT_THAT(m_server->takeRequests(), IsEmpty()) << "the tab has its rows";
}

TEST_F(RankTest, TheLastRowAsksForOneMorePageAndTheRowsInViewStay)
{
    open();
    m_server->takeRequests();
    CUITableView& list = table("m_pListFightPower");
    deliverPage(1, 10, 10);
    scrollToEnd(list);
    EXPECT_THAT(m_server->takeRequests(), IsEmpty()) << "all of them are held";

    // The total rises from 10 to 30 here, so the same scroll that asked for nothing before now
    // asks for page 2.
    deliverPage(11, 10, 30);
    scrollToEnd(list);
    EXPECT_THAT(m_server->takeRequests(), ElementsAre(std::string("1010: ") + kUser + " 02000000 00000000"));
    scrollToEnd(list);
    EXPECT_THAT(m_server->takeRequests(), IsEmpty()) << "while the page is on its way";

    // Measured before the page arrives, with the list at its lower end, to compare the growth and
    // the shift afterwards.
    const float height = list.getContentSize().height;
    const float offset = list.getContentOffset().y;
    deliverPage(21, 10, 30);
    // The 11th row is 50 taller; 10 rows of the sample cell were added.
    const float added = list.getContentSize().height - height;
    RankUI& ranks = *RankUI::singleton();
    EXPECT_FLOAT_EQ(added, 10 * ranks.cellSizeForTable(&list).height);
    // Because the offset counts from the lower end, rows added below would push the view away.
    // Lowering the offset by their height keeps the same rows in sight: from 0 it goes to minus
    // ten row heights.
    EXPECT_FLOAT_EQ(list.getContentOffset().y, offset - added);
    // Index 10 is the 11th row. It was already held when the height was measured, so its extra 50
    // does not show up in the growth above.
    EXPECT_FLOAT_EQ(ranks.tableCellSizeForIndex(&list, 10).height, ranks.tableCellSizeForIndex(&list, 9).height + 50);
    // Nothing is drawn in its gap: the table cell holds its row alone.
    const CUITableViewCell* taller = ranks.tableCellAtIndex(&list, 10);
    ASSERT_TRUE(taller);
    EXPECT_EQ(taller->getChildrenCount(), 1);
}

TEST_F(RankTest, TheGuildListsPageApartAndTakeOnlyTheirOwnKinds)
{
    open();
    m_server->takeRequests();
    RankUI::singleton()->clkTab(RankUI::kGuildTab);
    // Ten guilds of twelve: two are still to come, so reaching the last row asks for page 1 of
    // this list.
    m_server->deliver(guildPage(0, 12, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    frame();
    scrollToEnd(table("m_pListGuild"));
    tap("arena_rank", "m_pBtnGuildWealth");
    // Pages of list 0, then the first of list 1; no guild name is asked for.
    const std::string noName = " 00000000 00000000 00000000 00000000 00000000 00000000 00000000 00000000";
    // After the user id come the list, the page and 32 zero bytes where a guild name would stand.
    // The second list starts at its own page 0, however far the first one has got.
    EXPECT_THAT(m_server->takeRequests(), ElementsAre(std::string("2207: ") + kUser + " 00000000 00000000" + noName,
                                                      std::string("2207: ") + kUser + " 00000000 01000000" + noName,
                                                      std::string("2207: ") + kUser + " 01000000 00000000" + noName));

    // A join list of the guild dialog, and the wealth list's page.
    m_server->deliver(guildPage(2, 99, {50}));
    m_server->deliver(guildPage(1, 12, {31, 32}));
    frame();
    const RankUI& ranks = *RankUI::singleton();
    // Guild 31 comes first and index 2 is empty, so guild 50 of the foreign kind was not taken in.
    // The battle-power list still holds its ten guilds, because each list keeps its own rows.
    EXPECT_EQ(ranks.getGuildRankInfo(0, RankUI::kGuildsByWealth)->guildId, 31);
    EXPECT_FALSE(ranks.getGuildRankInfo(2, RankUI::kGuildsByWealth));
    EXPECT_EQ(ranks.getGuildRankInfo(9, RankUI::kGuildsByFightPower)->guildId, 10);
    // The visible table now shows the wealth list, so row 1 is guild 32, and of the two values
    // only the wealth is visible.
    const auto* shown = row<GuildRankCellUI>("m_pListGuild", 1, RankUI::kGuildTab);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->member("m_pTextGuildName").text(), "G32");
    EXPECT_TRUE(shown->member("m_pTextWealth").isVisible());
    EXPECT_FALSE(shown->member("m_pTextFightPower").isVisible());
}

TEST_F(RankTest, AGuildPageListsItsMembersAndAppliesOnlyWhenItMay)
{
    open();
    RankUI::singleton()->clkTab(RankUI::kGuildTab);
    m_server->deliver(guildPage(0, 2, {41, 42}));
    frame();
    m_server->takeRequests();
    // Row 1 is guild 42, which appears in the request as 2a000000.
    RankUI::singleton()->tableCellTouched(&table("m_pListGuild"), table("m_pListGuild").cellAtIndex(1));
    EXPECT_THAT(m_server->takeRequests(),
                ElementsAre(std::string("2203: ") + kUser + " 00000000 2a000000 02000000 00000000"));
    EXPECT_EQ(member("arena_rank", "m_pTextGuildName").text(), "G42");
    EXPECT_EQ(member("arena_rank", "m_pTextMemberCount").text(), "7/20");
    EXPECT_TRUE(member("arena_rank", "m_pBtnApply").isVisible());

    // A late page of another guild.
    m_server->deliver(memberPage(41, 5, 5));
    m_server->deliver(memberPage(42, 3, 3));
    CUITableView& members = table("m_pListGuildMember");
    // Only the three members of guild 42 count. The five of guild 41 arrived while another guild's
    // page was open and are dropped.
    EXPECT_EQ(RankUI::singleton()->numberOfCellsInTableView(&members), 3u);

    // Without a guild building, then with one, then in a guild.
    tap("arena_rank", "m_pBtnApply");
    EXPECT_THAT(m_server->takeRequests(), IsEmpty());
    addBuilding({.type = 5, .cell = {30, 30}});
    tap("arena_rank", "m_pBtnApply");
    EXPECT_THAT(m_server->takeRequests(), ElementsAre(std::string("2219: ") + kUser + " 2a000000 00000000"));
    // Makes the player a member of guild 42. The requests are emptied right after, so that the
    // last check sees only what the button itself sends.
    m_server->deliver(serverFrame(2202, 424).i32(4, 42));
    m_server->takeRequests();
    tap("arena_rank", "m_pBtnApply");
    EXPECT_THAT(m_server->takeRequests(), IsEmpty());
}

TEST_F(RankTest, ArenaRowsTellHowTheRankMoved)
{
    open();
    RankUI::singleton()->clkTab(RankUI::kArenaTab);
    struct Case
    {
        int rank, previous;
        bool moved;
        const char* change;
    };
    // The change is shown without a sign: 5 after 8 and 8 after 5 both read "3". A previous rank
    // of 0 stands for no earlier rank and, like an unchanged rank, hides the icon.
    const Case cases[] = {{5, 8, true, "3"}, {8, 5, true, "3"}, {4, 0, false, ""}, {6, 6, false, ""}};
    // Arena rows start at byte 24 and take 96 bytes each, with the rank at 8 and the previous rank
    // at 12. A row's flag lies at its start and its guild at 20.
    MessageWriter page = serverFrame(2710, 24 + 96 * std::size(cases)).i32(4, 4).i32(8, 4);
    for (size_t n = 0; n < std::size(cases); ++n)
        page.i32(24 + 96 * n + 8, cases[n].rank).i32(24 + 96 * n + 12, cases[n].previous);
    // The first has a guild without a flag that the table knows.
    page.i32(24 + 20, 3).u16(24, 99).text(24 + 64, 32, "Far");
    m_server->deliver(page);
    // Follows the rows as the end frame does in the battle-power ranking.
    m_server->deliver(serverFrame(2712));
    frame();

    for (size_t n = 0; n < std::size(cases); ++n)
    {
        const auto* shown = row<ArenaRankCellUI>("m_pListArena", static_cast<unsigned>(n), RankUI::kArenaTab);
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->member("m_pImgIResultIcon").isVisible(), cases[n].moved) << n;
        if (cases[n].moved)
        {
            EXPECT_EQ(shown->member("m_pITextIResultValue").text(), cases[n].change) << n;
        }
        // The rows were written without a player name, and the cell puts this word in its place.
        EXPECT_EQ(shown->member("m_pTextPlayerName").text(), "Stranger");
        // The second background belongs to the rows of even index, which gives the list its
        // stripes.
        EXPECT_EQ(shown->member("m_pImgBg_02").isVisible(), n % 2 == 0) << n;
        EXPECT_EQ(shown->member("m_pTextGuildName").isVisible(), n == 0) << n;
    }
    // Its flag shows the layout's own picture.
    EXPECT_TRUE(
        row<ArenaRankCellUI>("m_pListArena", 0, RankUI::kArenaTab)->member("m_pImgPlayerGuildIcon").isVisible());
}

TEST_F(RankTest, ARowWhoseFlagTheTableLacksShowsWhatAFreshRowShows)
{
    open();
    RankUI::singleton()->clkTab(RankUI::kArenaTab);
    // Texture and rectangle are compared together, because pictures cut from one sheet share the
    // texture and differ only in the rectangle.
    const auto picture = [](const ArenaRankCellUI& cell) {
        const auto* icon = cell.member("m_pImgPlayerGuildIcon").as<engine::Sprite>();
        return std::pair(icon->getTexture(), icon->getTextureRect());
    };
    // A row that was never filled serves as the reference for the layout's own picture.
    const auto* fresh = ArenaRankCellUI::createCell(nullptr);
    ASSERT_TRUE(fresh);
    // The own row, in a guild whose flag the table has, then in one whose flag it lacks.
    const auto ownRowWithFlag = [](int flagId) { return serverFrame(2711, 104).u16(16, flagId).i32(16 + 20, 3); };
    m_server->deliver(ownRowWithFlag(1));
    auto* own = ownRow<ArenaRankCellUI>(RankUI::kArenaTab);
    ASSERT_TRUE(own);
    // Without this check the test could pass emptily: flag 1 must really have changed the picture
    // before flag 99 can be seen to bring the old one back.
    ASSERT_NE(picture(*own), picture(*fresh));

    m_server->deliver(ownRowWithFlag(99));
    EXPECT_TRUE(own->member("m_pImgPlayerGuildIcon").isVisible());
    EXPECT_EQ(picture(*own), picture(*fresh));
}

TEST_F(RankTest, TheOwnGuildRowShowsOnlyAGuild)
{
    // Both 0 and a negative id mean that the player has no guild, so only 77 shows the row.
    for (const int guildId : {0, -1, 77})
    {
        // Delivered before the screen opens, so the row has to be filled from what is already
        // known. The close at the end of each pass makes the next one open afresh.
        m_server->deliver(serverFrame(2202, 424).i32(4, guildId).text(32, 32, "Mine"));
        open();
        RankUI::singleton()->clkTab(RankUI::kGuildTab);
        auto* own = ownRow<GuildRankCellUI>(RankUI::kGuildTab);
        ASSERT_TRUE(own);
        EXPECT_EQ(own->isVisible(), guildId > 0) << guildId;
        RankUI::singleton()->closeUI(true);
        run(100ms);
    }
}

TEST_F(RankTest, APlayersMenuBefriendsOrVisitsHim)
{
    open();
    deliverPage(1, 3, 3);
    m_server->takeRequests();
    const auto touch = [](unsigned index) {
        CUITableView& list = table("m_pListFightPower");
        RankUI::singleton()->tableCellTouched(&list, list.cellAtIndex(index));
    };
    touch(1);
    tapMenu(1);
    // Row 1 is the player with the id 1002, written as ea030000.
    EXPECT_THAT(m_server->takeRequests(), ElementsAre(StartsWith("1200: 00000000 00000000 ea030000")));
    // The menu is removed with a delay and not within the tap, so the layer is looked at only
    // after it.
    run(100ms);
    EXPECT_FALSE(hasMenu());

    // The menu goes with the screen before its removal is due.
    touch(2);
    // The entry is tapped and the screen closed before the delayed removal runs. The 100 ms that
    // follow would reveal a removal that still reaches for a menu that is gone.
    tapMenu(1);
    RankUI::singleton()->closeUI(true);
    run(100ms);

    open();
    deliverPage(1, 3, 3);
    m_server->takeRequests();
    touch(0);
    tapMenu(2);
    // Row 0 is the player with the id 1001, written as e9030000. Unlike befriending, a visit also
    // closes the ranking.
    EXPECT_THAT(m_server->takeRequests(), Contains(StartsWith("2650: 01000000 00000000 e9030000")));
    EXPECT_FALSE(RankUI::singleton()->isShown());
}

TEST_F(RankTest, AGuildPageWhoseFlagTheTableLacksShowsTheLayoutsOwn)
{
    open();
    RankUI::singleton()->clkTab(RankUI::kGuildTab);
    m_server->deliver(guildPage(0, 3, {41, 42, 43}, {99, 1, 99}));
    frame();
    const Widget icon = member("arena_rank", "m_pImgGuildIcon");
    const auto picture = [&icon] {
        const auto* sprite = icon.as<engine::Sprite>();
        return std::pair(sprite->getTexture(), sprite->getTextureRect());
    };
    // Read before any guild is opened, while the icon still shows what the layout gave it.
    const auto layoutFlag = picture();
    // Goes back to the list before each touch, as the page of the guild opened before may still be
    // in front.
    const auto openGuild = [this](unsigned row) {
        tap("arena_rank", "m_pBtnReturn");
        CUITableView& guilds = table("m_pListGuild");
        RankUI::singleton()->tableCellTouched(&guilds, guilds.cellAtIndex(row));
    };

    openGuild(0);
    EXPECT_TRUE(icon.isVisible());
    EXPECT_EQ(picture(), layoutFlag);
    openGuild(1);
    // Guild 42 has a known flag and must change the icon. Otherwise the last step could not show
    // that the icon is set back.
    ASSERT_NE(picture(), layoutFlag);
    // Not the flag of the guild before.
    openGuild(2);
    EXPECT_TRUE(icon.isVisible());
    EXPECT_EQ(picture(), layoutFlag);
}

// A member under its name but of another kind than the screen's counts as missing: it is neither bound nor filled.
TEST_F(RankTest, MembersOfAnotherKindAreLeftAlone)
{
    std::string layout = engine::Files::read("resource/ui/arena_rank.ccbi").value_or("");
    // Replaces the first match only and needs the text exactly as the layout has it. A changed
    // layout therefore fails here with the text that was sought, and not later with a puzzling
    // check.
    const auto swap = [&layout](const std::string& from, const std::string& to) {
        const size_t at = layout.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        layout.replace(at, from.size(), to);
    };
    // A control that is not a CUIButton, a bitmap-font label for the TTF name, TTF labels for bitmap-font ones.
    swap(
        R"(<rankTab name="m_pBtnArena" _n="2" _caption="o_rank_tab_arena" _captionName="m_ptextArena" pos="50%,600"/>)",
        R"(<rankTab name="m_pBtnArenaShape" _n="2" _caption="o_rank_tab_arena" _captionName="m_ptextArena")"
        R"( pos="50%,600"/><CCControlButton name="m_pBtnArena" size="200,54" pos="50%,600"/>)");
    swap(R"(<CCLabelTTF name="m_pTextGuildName")",
         R"(<CCLabelBMFont name="m_pTextGuildName" text="")"
         R"( font="ui/font/font_0.fnt"/><CCLabelTTF name="m_pTextGuildNameTTF")");
    swap(R"(_textName="m_pTextGuildRank")", R"(_textName="m_pTextGuildRankBM")");
    swap(R"(<note name="m_pTextValue_4")", R"(<CCLabelTTF name="m_pTextGuildRank" fontSize="20" text="-"/>)"
                                           R"(<note name="m_pTextValue_4")");
    swap(
        R"(<label name="m_pRewardNameTxt$i")",
        R"(<CCLabelTTF name="m_pRewardNameTxt$i" fontSize="20" text="a_r_reward_name"/><label name="m_pRewardNameBM$i")");
    m_content.write("resource/ui/arena_rank.ccbi", layout);
    // The layouts already read are dropped, so that the screen is built from the changed file.
    engine::Layout::forgetAll();

    open();
    RankUI::singleton()->clkTab(RankUI::kGuildTab);
    m_server->deliver(guildPage(0, 1, {41}));
    frame();
    CUITableView& guilds = table("m_pListGuild");
    RankUI& ranks = *RankUI::singleton();
    ranks.tableCellTouched(&guilds, guilds.cellAtIndex(0));
    // The screen no longer knows them by name.
    const auto shown = [&ranks](const char* name) { return Widget(findVisible(ranks.getRootLayer(), name)); };
    // The text is still the empty one written into the layout above, though guild 41 has a name.
    // The same holds for the "-" of the rank below.
    EXPECT_EQ(shown("m_pTextGuildName").text(), "");
    EXPECT_EQ(shown("m_pTextGuildRank").text(), "-");
    EXPECT_EQ(member("arena_rank", "m_pTextGuildWealth").text(), "900") << "of its own kind";
    ranks.clkTab(RankUI::kArenaTab);
    EXPECT_EQ(shown("m_pRewardNameTxt1").text(), "a_r_reward_name");

    ranks.clkTab(RankUI::kFightPowerTab);
    const engine::Node* arenaTab = shown("m_pBtnArena").node();
    ASSERT_TRUE(arenaTab);
    // The middle of the 200 by 54 control that took the tab button's name.
    RunningScene::tap(arenaTab->convertToWorldSpace({100, 27}));
    frame();
    // The tap falls on a control that was not bound as a tab, so the battle-power tab stays in
    // front.
    EXPECT_TRUE(member("arena_rank", "m_pLayerFightPower").isVisible());
    EXPECT_FALSE(member("arena_rank", "m_pLayerArena").isVisible());
}

TEST_F(RankTest, AVisitFromTheArenasRankingReopensTheArenaAtHome)
{
    // The arena has to be open beneath the ranking, as this is what the return home is to restore.
    CArenaMainUI::singleton()->showUI(true);
    open();
    deliverPage(1, 3, 3);
    CUITableView& list = table("m_pListFightPower");
    RankUI::singleton()->tableCellTouched(&list, list.cellAtIndex(0));
    // Centred on the point a third into the row and half up it.
    const engine::Node* layer = member("arena_rank", "m_pLayerRank").node();
    const auto& menu = dynamic_cast<const CUISocialMenu&>(*layer->getChildren().back());
    const engine::Size row = RankUI::singleton()->cellSizeForTable(&list);
    const auto wanted = list.cellAtIndex(0)->convertToWorldSpace({row.width / 3, row.height / 2});
    const auto centre = menu.convertToWorldSpace({menu.getContentSize().width / 2, menu.getContentSize().height / 2});
    // Both points are compared in world coordinates, since the menu and the row hang in different
    // parents. Half a unit allows for rounding.
    EXPECT_NEAR(centre.x, wanted.x, 0.5);
    EXPECT_NEAR(centre.y, wanted.y, 0.5);

    tapMenu(2);
    EXPECT_FALSE(RankUI::singleton()->isShown());
    run(1s);
    // The visit closes the arena too, not just the ranking above it. The arena comes back only
    // with onReturnHome().
    EXPECT_FALSE(CArenaMainUI::singleton()->isShown());
    CPopWindowManager::singleton()->onReturnHome();
    run(1s);
    EXPECT_TRUE(CArenaMainUI::singleton()->isShown());
}

TEST_F(RankTest, AnEntryReadsItsFlagUnsignedAndItsRankChangeSigned)
{
    open();
    MessageWriter own = serverFrame(1026, 104).i32(4, 5).text(16 + 32, 32, "Clan").i64(16 + 64, 77).i32(16 + 72, 9);
    // The values are chosen so that a wrong sign shows: read as a signed byte, 200 would be -56,
    // while 0xfffd has to become -3 as a signed 16-bit number.
    m_server->deliver(own.u8(16 + 85, 200).u16(16 + 86, 0xfffd));
    MessageWriter rows = powerRows(1, 1);
    // The same fields in a row of the list: a signed reading would turn flag 255 into -1.
    m_server->deliver(rows.u8(24 + 85, 255).u16(24 + 86, 2));
    m_server->deliver(powerEnd(1));

    const RankUI& ranks = *RankUI::singleton();
    const MSG_RANKUSERINFO* self = ranks.getFightPowerRankInfo(RankUI::kOwnRow);
    ASSERT_TRUE(self);
    EXPECT_EQ(self->guildName, "Clan");
    EXPECT_EQ(self->userId, 77);
    EXPECT_EQ(self->guildId, 9);
    EXPECT_EQ(self->guildFlagId, 200);
    EXPECT_EQ(self->rankChange, -3);
    const MSG_RANKUSERINFO* first = ranks.getFightPowerRankInfo(0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->guildFlagId, 255);
    EXPECT_EQ(first->rankChange, 2);
}
