/*
 * Drives the guild screen singleton and its member row from both ends: hand-built server frames go
 * in through m_server->deliver, while taps and direct calls stand for the player. The checks read
 * widgets, list offsets and the requests that the game sent back. A test first calls joinAs, so
 * that the player has a guild and a post, and then open, since what the screen asks for and shows
 * depends on both. Taking the requests also empties the queue, so tests take them once before the
 * step under test to leave only what that step sends.
 */
#include "Engine/nodes/Tintable.h"
#include "player/guild/GuildDataManager.h"
#include "screens/guild/GuildMainUI.h"
#include "screens/guild/GuildMemberCell.h"
#include "support/CityTest.h"
#include "support/RunningScene.h"
#include "ui/dialog/CUISocialMenu.h"
#include "ui/lists/CUITableView.h"

using namespace testing;
using namespace std::chrono_literals;

namespace
{
// The user id of the launched game, as a request carries it, and the guild's id 77.
constexpr const char* kUser = "05040302 01000000";
// In the expected requests this id reads 4d000000, because 77 is 0x4d and the numbers go out with
// the low byte first.
constexpr int kGuild = 77;
constexpr int64_t kMaster = 900;

// One member as memberPage writes it. The defaults give an ordinary member who is not away, so a
// test names only what matters to it: {"A", 11, 2} is user 11 with job 2.
struct Row
{
    std::string name;
    int64_t userId = 0;
    int job = 4;
    int daysAway = 0;
};

// A page of 2204 for the guild; kind 0 is the member list, 1 the donation ranking.
MessageWriter memberPage(int page, const std::vector<Row>& rows, int guildId = kGuild, int kind = 0)
{
    // The header takes 32 bytes, and each row a two-byte prefix, the name and 24 bytes of figures.
    // The length must be summed before the frame is made: a row for "Boss" adds 2 + 4 + 24 = 30,
    // so a page with that row alone is 62 bytes long.
    size_t length = 32;
    for (const Row& row : rows)
        length += 2 + row.name.size() + 24;
    MessageWriter message = serverFrame(2204, length);
    message.i32(16, page).i32(20, guildId).i32(24, static_cast<int>(rows.size())).i32(28, kind);
    size_t at = 32;
    for (const Row& row : rows)
    {
        message.prefixedText(at, row.name);
        // Names differ in length, so a row's figures have no fixed offset. The position first
        // steps over the prefix and the name, and the offsets below count from there.
        at += 2 + row.name.size();
        message.i32(at, 1000).i32(at + 4, 50).i64(at + 8, row.userId);
        // Days and job are single bytes, so a test has to keep both within 0 to 255.
        message.u8(at + 21, static_cast<uint8_t>(row.daysAway)).u8(at + 23, static_cast<uint8_t>(row.job));
        at += 24;
    }
    return message;
}

// Makes rows with consecutive ids and matching names: members(2000, 3) gives M2000, M2001 and
// M2002. Pages of one test need ranges that don't overlap if their rows are to be counted
// separately.
std::vector<Row> members(int64_t firstId, int count)
{
    std::vector<Row> rows;
    for (int index = 0; index < count; ++index)
        rows.push_back({"M" + std::to_string(firstId + index), firstId + index});
    return rows;
}

class GuildMainTest : public CityTest
{
protected:
    // The player holds that post in guild 77, which kMaster leads.
    void joinAs(int job)
    {
        // Byte 370 carries the post. The 12 at 364 and the 20 at 366 are the member count and the
        // places, which the panel shows as "12/20".
        MessageWriter record = serverFrame(2202, 424);
        record.i32(4, kGuild).i64(8, kUserId).i64(16, kMaster).text(32, 32, "Hearth").i16(364, 12).i16(366, 20);
        m_server->deliver(record.u8(368, 1).u8(370, static_cast<uint8_t>(job)));
        frame();
        // Drops whatever the new record made the game ask for, so that a test sees only the
        // requests of its own steps.
        m_server->takeRequests();
    }

    // Leaves the requests of the opening in the queue. A test that checks later requests has to
    // take these first.
    void open()
    {
        screen.showUI(true);
        run(500ms);
    }

    // The table has no name of its own and is found as the last child of its named holder. The
    // cast to a reference throws if that child is something else, so a changed layout fails here
    // and not in a later check.
    static CUITableView& table(const std::string& holder)
    {
        return dynamic_cast<CUITableView&>(*member("guild_main", holder).node()->getChildren().back());
    }

    // Null when the screen has no root node or no menu hangs on it. A menu that is merely hidden
    // is still returned, so tests tell "no menu" (null) from "menu put away" (not visible).
    static CUISocialMenu* menu()
    {
        const engine::Node* root = GuildMainUI::singleton()->getRootNode();
        return root ? dynamic_cast<CUISocialMenu*>(root->getChildByTag(GuildMainUI::SC_MENU_UI_TAG)) : nullptr;
    }

    // The captions of the open menu's entries.
    static std::vector<std::string> menuEntries()
    {
        std::vector<std::string> entries;
        const CUISocialMenu* shown = menu();
        // Entries are numbered from 1 without gaps, and the first number that has no widget ends
        // the list. With no menu the result is empty.
        for (int entry = 1; shown && shown->members().probe(numbered("m_pTextBtn_", entry)); ++entry)
            entries.push_back(shown->member(numbered("m_pTextBtn_", entry)).text());
        return entries;
    }

    // The click information of a row, passed straight to onCellClicked. The job here must agree
    // with the one in the delivered page, or the test describes a member that the list doesn't
    // hold. The centre lies far enough inside the window for the menu to be tapped.
    static MenuItemUserInfo ownMember(int64_t userId, int job)
    {
        return {.kind = MenuItemUserInfo::Kind::OwnMember,
                .name = "Ada",
                .userId = userId,
                .job = job,
                .guildId = kGuild,
                .worldCentre = {500, 400}};
    }

    // Takes the same numbers as menuEntries, so 1 is the first caption. A failed ASSERT here
    // leaves only this helper: the failure is recorded, but the calling test runs on.
    static void tapEntry(int entry)
    {
        ASSERT_TRUE(menu());
        const engine::Node* button = menu()->members().find(numbered("m_pBtn_", entry));
        ASSERT_TRUE(button);
        const engine::Size size = button->getContentSize();
        // The tap needs window coordinates, so the middle of the button is converted from the
        // button's own space. This keeps it right wherever the menu was placed.
        RunningScene::tap(button->convertToWorldSpace({size.width / 2, size.height / 2}));
        frame();
    }

    // Bound after the CityTest base has been constructed, because members are initialised after
    // bases. All tests reach the one screen object through it.
    GuildMainUI& screen = *GuildMainUI::singleton();
};
} // namespace

TEST_F(GuildMainTest, OpeningAsksForWhatThePostMaySeeAndShowsItsActions)
{
    struct Case
    {
        int job;
        bool answersRequests, isMaster, edits;
    };
    // Posts 1 to 3 may answer requests to join, 1 and 2 may edit and invite, and only 1 disbands
    // where the others may exit. Jobs 4 and 0 get none of these rights.
    for (const Case& post : {Case{1, true, true, true}, Case{2, true, false, true}, Case{3, true, false, false},
                             Case{4, false, false, false}, Case{0, false, false, false}})
    {
        SCOPED_TRACE(post.job);
        joinAs(post.job);
        open();
        std::vector<std::string> expected;
        if (post.answersRequests)
            expected.push_back(std::string("2209: ") + kUser + " 00000000 00000000");
        expected.push_back(std::string("2203: ") + kUser + " 00000000 4d000000 00000000 00000000");
        // The order counts: the requests to join are asked for before the member list. A post that
        // can't answer them sends the 2203 alone.
        EXPECT_THAT(m_server->takeRequests(), ElementsAreArray(expected));
        EXPECT_EQ(member("guild_main", "m_pBtnTabCheck").isVisible(), post.answersRequests);
        EXPECT_EQ(member("guild_main", "m_pBtnDisband").isVisible(), post.isMaster);
        EXPECT_EQ(member("guild_main", "m_pBtnExit").isVisible(), !post.isMaster);
        EXPECT_EQ(member("guild_main", "m_pBtnEdit").isVisible(), post.edits);
        EXPECT_EQ(member("guild_main", "m_pBtnInvite").isVisible(), post.edits);
        // Impeachment stays hidden for every post, as no member list has arrived yet to tell how
        // long the master has been away.
        EXPECT_FALSE(member("guild_main", "m_pBtnAccuse").isVisible());
        EXPECT_EQ(member("guild_main", "m_pTextValue_3").text(), "12/20");

        // The shown tab's button asks for nothing again.
        tap("guild_main", "m_pBtnTabMyGuild");
        EXPECT_THAT(m_server->takeRequests(), IsEmpty());
        // The screen is shared by all rounds of the loop. It has to close completely and fall back
        // to Table_None, or the next post would not start from a fresh opening.
        screen.closeUI(true);
        run(100ms);
        EXPECT_EQ(screen.getTableType(), GuildMainUI::Table_None);
    }
}

TEST_F(GuildMainTest, TheBackButtonLeavesOneLayerAtATime)
{
    joinAs(1);
    open();
    tap("guild_main", "m_pBtnEdit");
    EXPECT_TRUE(member("guild_main", "m_pLayerCreate").isVisible());
    EXPECT_TRUE(member("guild_main", "m_pMainBacklayer").isVisible());
    EXPECT_EQ(member("guild_main", "m_pTextGuildName").text(), "Hearth");
    // Sets up by hand the state in which the flag layer has taken the place of the form: the form
    // is hidden and the flags are shown. The first tap on back must then return to the form, and
    // only the second to the main layer.
    member("guild_main", "m_pLayerCreate").hide();
    const engine::Node* flags = GuildMainUI::singleton()->members().find("m_pLayerFlag");
    // The member lookup yields a pointer to const, hence the cast. The pointer is kept so that the
    // same node can be checked after the tap.
    const_cast<engine::Node*>(flags)->setVisible(true);

    tap("guild_main", "m_pBtnBack");
    EXPECT_FALSE(flags->isVisible());
    EXPECT_TRUE(member("guild_main", "m_pLayerCreate").isVisible());
    EXPECT_TRUE(member("guild_main", "m_pMainBacklayer").isVisible());
    tap("guild_main", "m_pBtnBack");
    EXPECT_FALSE(member("guild_main", "m_pLayerCreate").isVisible());
    EXPECT_TRUE(member("guild_main", "m_pLayerMain").isVisible());
    EXPECT_FALSE(member("guild_main", "m_pMainBacklayer").isVisible());
}

TEST_F(GuildMainTest, EveryPageReloadsTheListFromItsTopAndOnlyTheFirstHidesImpeachment)
{
    joinAs(4);
    open();
    std::vector<Row> first = members(1000, 9);
    // The master is put in front of nine others, which makes ten rows. Seven days away are enough
    // for the impeachment button; the last page of this test shows that six are not.
    first.insert(first.begin(), {"Boss", kMaster, 1, /*days away, as the impeachment time*/ 7});
    m_server->deliver(memberPage(0, first));
    EXPECT_EQ(screen.getMemberIds().size(), 10u);
    EXPECT_TRUE(member("guild_main", "m_pBtnAccuse").isVisible());

    CUITableView& list = table("m_pListMember");
    // The content holds exactly ten rows at this point, so a tenth of its height is one row. It
    // must be measured before the second page makes the content taller.
    const float rowHeight = list.getContentSize().height / 10;
    engine::Point scrolled = list.getContentOffset();
    // The offset is the position of the content's lower edge, so it rises as the player moves down
    // the list. The top is the view height minus the content height, and two row heights more show
    // the third row first.
    scrolled.y += 2 * rowHeight;
    list.setContentOffset(scrolled);
    frame();
    m_server->deliver(memberPage(1, members(2000, 3)));
    EXPECT_EQ(screen.numberOfCellsInTableView(&list), 13u);
    // The first row at the top of the view again, where the player had scrolled two rows down.
    EXPECT_FLOAT_EQ(list.getContentOffset().y, list.getViewSize().height - 13 * rowHeight);
    EXPECT_TRUE(member("guild_main", "m_pBtnAccuse").isVisible()) << "the master was on the first page";

    // Another guild's list changes nothing; a new first page starts over.
    m_server->deliver(memberPage(0, members(3000, 2), /*guild*/ 78));
    EXPECT_EQ(screen.getMemberIds().size(), 13u);
    // Page 0 replaces the list where page 1 was added to it, so the 13 ids shrink to the master's
    // alone.
    m_server->deliver(memberPage(0, {{"Boss", kMaster, 1, 6}}));
    EXPECT_EQ(screen.getMemberIds(), std::vector<int64_t>{kMaster});
    EXPECT_FALSE(member("guild_main", "m_pBtnAccuse").isVisible()) << "six days are not enough";
}

TEST_F(GuildMainTest, JobChangesCountAssistantsBetweenNoneAndTwo)
{
    joinAs(1);
    open();
    // Job 2 is the assistant's, so A and B make two from the start. C and D are there to be
    // promoted and changed without being counted yet.
    m_server->deliver(memberPage(0, {{"A", 11, 2}, {"B", 12, 2}, {"C", 13, 4}, {"D", 14, 3}}));
    EXPECT_EQ(screen.getAssistantCount(), 2);
    const auto setJob = [this](int64_t userId, int job, int result = 0) {
        m_server->deliver(serverFrame(2228, 32).i32(4, result).i64(16, userId).u8(24, static_cast<uint8_t>(job)));
    };
    // The job itself is stored even though the count stays at its upper limit. Three members now
    // hold job 2 while the count says 2.
    setJob(13, 2);
    EXPECT_EQ(screen.getAssistantCount(), 2) << "never above two";
    EXPECT_EQ(screen.getMemberInfo(13)->job, 2);
    setJob(14, 4, /*refused*/ 1);
    EXPECT_EQ(screen.getMemberInfo(14)->job, 3);
    setJob(14, 4);
    EXPECT_EQ(screen.getAssistantCount(), 2) << "neither the old job nor the new one is an assistant's";
    // Three dismissals run against a count of two: it goes 2, 1, 0 and then stays at 0.
    for (const int64_t assistant : {11, 12, 13})
        setJob(assistant, 4);
    EXPECT_EQ(screen.getAssistantCount(), 0) << "never below none";
    setJob(99, 2);
    EXPECT_EQ(screen.getAssistantCount(), 0) << "a stranger";
}

TEST_F(GuildMainTest, TheMemberMenuOffersWhatThePostAllows)
{
    const std::string visit = "Visit", befriend = "Add friend", expel = "Expel", handOver = "Hand over",
                      appoint = "Make assistant", dismiss = "Dismiss assistant";
    struct Case
    {
        // The assistants are those besides Ada. In the first case her own job is 2 as well, so the
        // page holds two in all.
        int ownJob, memberJob, assistants;
        std::vector<std::string> entries;
    };
    // The master may expel anyone shown here and alone hands over, appoints or dismisses. Job 2
    // may expel a 3 but not a 2 or the master, and job 3 may expel a 0 but not another 3. The
    // third case still offers "Make assistant" with two in office: the limit is checked on the
    // tap, not when the menu is built.
    const Case cases[] = {
        {1, 2, 1, {visit, befriend, expel, handOver, dismiss}},
        {1, 4, 1, {visit, befriend, expel, handOver, appoint}},
        {1, 4, 2, {visit, befriend, expel, handOver, appoint}},
        {2, 3, 0, {visit, befriend, expel}},
        {2, 2, 0, {visit, befriend}},
        {2, 1, 0, {visit, befriend}},
        {3, 0, 0, {visit, befriend, expel}},
        {3, 3, 0, {visit, befriend}},
        {4, 4, 0, {visit, befriend}},
        {0, 4, 0, {visit, befriend}},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(testing::Message() << each.ownJob << " to " << each.memberJob << ", " << each.assistants);
        joinAs(each.ownJob);
        open();
        std::vector<Row> rows = {{"Ada", 50, each.memberJob}};
        for (int assistant = 0; assistant < each.assistants; ++assistant)
            rows.push_back({"X", 60 + assistant, 2});
        m_server->deliver(memberPage(0, rows));
        screen.onCellClicked(ownMember(50, each.memberJob));
        EXPECT_THAT(menuEntries(), ElementsAreArray(each.entries));
        screen.closeUI(true);
        run(100ms);
    }
}

TEST_F(GuildMainTest, TheMenuActsOnItsMemberOrNotAtAll)
{
    joinAs(1);
    open();
    // X and Y fill both assistant places, which the refusal further down depends on.
    m_server->deliver(memberPage(0, {{"Ada", 50, 4}, {"X", 60, 2}, {"Y", 61, 2}}));
    m_server->takeRequests();

    screen.onCellClicked(ownMember(kUserId, 1));
    EXPECT_EQ(menu(), nullptr) << "no menu for oneself";
    // The id and the job are those of a listed member, so the guild id 78 is the only thing that
    // can keep the menu away.
    MenuItemUserInfo stranger = ownMember(50, 4);
    stranger.guildId = 78;
    screen.onCellClicked(stranger);
    EXPECT_EQ(menu(), nullptr);

    // Near the corner, the menu stays inside the window.
    MenuItemUserInfo corner = ownMember(50, 4);
    corner.worldCentre = {5, 5};
    // Centred on (5, 5), the menu would reach past the left and lower edges. It is expected to be
    // pushed back until its own corner lies on (0, 0).
    screen.onCellClicked(corner);
    ASSERT_TRUE(menu());
    EXPECT_EQ(menu()->convertToWorldSpace({0, 0}), engine::Point(0, 0));

    // Two assistants already: the third is refused without a request.
    tapEntry(5);
    EXPECT_THAT(m_server->takeRequests(), IsEmpty());
    // The refused tap puts the menu away without removing it, so menu() is not null here.
    EXPECT_FALSE(menu()->isVisible());

    // For a member with job 2 the fifth entry is the dismissal, which two assistants in office
    // don't block. The 3c in the request is user 60.
    screen.onCellClicked(ownMember(60, 2));
    tapEntry(5);
    EXPECT_THAT(m_server->takeRequests(),
                ElementsAre(std::string("2227: ") + kUser + " 3c000000 00000000 02010000 00000000"));
}

TEST_F(GuildMainTest, ExpellingAsksFirstAndVisitingComesBackToTheScreen)
{
    joinAs(1);
    open();
    m_server->deliver(memberPage(0, {{"Ada", 50, 4}}));
    m_server->takeRequests();

    // Visit, add friend, expel: the box opens with the menu hidden, and only its confirmation sends.
    for (const char* answer : {"m_pBtnCancel", "m_pBtnEnter"})
    {
        screen.onCellClicked(ownMember(50, 4));
        tapEntry(3);
        EXPECT_FALSE(menu()->isVisible());
        run(500ms);
        EXPECT_EQ(member("message_box_2", "m_pTextInfo").text(), "Expel Ada from the guild?");
        tap("message_box_2", answer);
        run(500ms);
    }
    // The queue was not emptied between the two rounds, so exactly one request shows that
    // cancelling sent nothing. 0x32 is user 50.
    EXPECT_THAT(m_server->takeRequests(), ElementsAre(std::string("2225: ") + kUser + " 32000000 00000000"));

    screen.onCellClicked(ownMember(50, 4));
    tapEntry(1);
    run(500ms);
    EXPECT_FALSE(screen.isShown());
    EXPECT_THAT(m_server->takeRequests(), Contains(StartsWith("2650:")));
    // Stands for the return from the visited city. The screen must come back by itself, on the
    // member tab from which the visit began.
    screen.visitCityCallBack();
    run(500ms);
    EXPECT_TRUE(screen.isShown());
    EXPECT_EQ(screen.getTableType(), GuildMainUI::Table_MyGuild);
}

TEST_F(GuildMainTest, JoinRequestsFollowTheirPagesOnEveryTab)
{
    joinAs(3);
    open();
    // Requests to join have a fixed size: a 24-byte header, then 48 bytes each, with the name in
    // the first 32 and the id after it. Three of them make a frame of 24 + 144 = 168 bytes.
    const auto requests = [](int page, const std::vector<int64_t>& ids) {
        MessageWriter message = serverFrame(2210, 24 + 48 * ids.size()).i32(4, static_cast<int>(ids.size()));
        message.i32(16, page);
        for (size_t index = 0; index < ids.size(); ++index)
            message.text(24 + 48 * index, 32, "P" + std::to_string(ids[index])).i64(24 + 48 * index + 32, ids[index]);
        return message;
    };
    // Sent as 30, 10, 20 and read back as 10, 20, 30: the screen keeps the requests ordered by
    // user id, not by arrival. The tab of the requests is not open, yet the bubble and the title
    // follow.
    m_server->deliver(requests(0, {30, 10, 20}));
    EXPECT_THAT(screen.getAuthUsers(), ElementsAre(Key(10), Key(20), Key(30)));
    EXPECT_TRUE(member("guild_main", "m_pImgBubble").isVisible());
    EXPECT_EQ(member("guild_main", "g_auditing_title_number").text(), "Requests to join: 3");

    // A count beyond the frame reads only the records that it holds.
    m_server->deliver(requests(-1, {40}).i32(4, 5));
    EXPECT_EQ(screen.getAuthUsers().size(), 4u);
    // An empty first page is a valid answer: it clears all four requests and takes the bubble
    // away.
    m_server->deliver(requests(0, {}));
    EXPECT_TRUE(screen.getAuthUsers().empty());
    EXPECT_FALSE(member("guild_main", "m_pImgBubble").isVisible());
    EXPECT_EQ(member("guild_main", "g_auditing_title_number").text(), "Requests to join: 0");
}

// A further page of requests sets the list back to the offset it had: the width of a list that only grows downwards
// does not change, so neither part of the offset moves. A first page starts from the top again.
TEST_F(GuildMainTest, AFurtherPageOfJoinRequestsKeepsTheOffset)
{
    joinAs(3);
    open();
    screen.onTabelTypeChanged(GuildMainUI::Table_Check);
    frame();
    const auto requests = [](int page, int64_t firstId, int count) {
        MessageWriter message = serverFrame(2210, 24 + 48 * count).i32(4, count).i32(16, page);
        for (int index = 0; index < count; ++index)
            message.text(24 + 48 * index, 32, "P").i64(24 + 48 * index + 32, firstId + index);
        return message;
    };
    CUITableView& list = table("m_pLayerCheck");
    // The list is still empty, so the row height comes from the screen's own cell size and not
    // from the height of the content.
    const float rowHeight = screen.cellSizeForTable(&list).height;
    ASSERT_GT(rowHeight, 0);
    // Six rows more than fit into the view, so that the list can scroll by two rows without
    // reaching its end.
    const int rows = static_cast<int>(list.getViewSize().height / rowHeight) + 6;
    m_server->deliver(requests(0, 100, rows));
    ASSERT_EQ(screen.numberOfCellsInTableView(&list), static_cast<unsigned>(rows));
    // Two rows down from the top.
    const engine::Point scrolled{0, list.getViewSize().height - rows * rowHeight + 2 * rowHeight};
    list.setContentOffset(scrolled);
    frame();
    ASSERT_FLOAT_EQ(list.getContentOffset().y, scrolled.y);

    m_server->deliver(requests(1, 200, 3));
    EXPECT_EQ(screen.numberOfCellsInTableView(&list), static_cast<unsigned>(rows + 3));
    EXPECT_FLOAT_EQ(list.getContentOffset().x, scrolled.x);
    // The offset is the same but the content is three rows taller, so the view now starts five
    // rows below the top instead of two. If ten rows fit, 16 rows scrolled by two give the view
    // height minus 14 rows; with 19 rows the top lies at minus 19.
    EXPECT_FLOAT_EQ(list.getContentOffset().y, scrolled.y);

    m_server->deliver(requests(0, 100, rows));
    EXPECT_FLOAT_EQ(list.getContentOffset().y, list.getViewSize().height - rows * rowHeight);
}

TEST_F(GuildMainTest, AMemberWhoJoinsIsAskedForAgainAndTheScreenClosesWhenThePlayerLeaves)
{
    joinAs(3);
    open();
    m_server->takeRequests();
    const std::string memberList = std::string("2203: ") + kUser + " 00000000 4d000000 00000000 00000000";
    const std::string joinRequests = std::string("2209: ") + kUser + " 00000000 00000000";
    // A member joins: the list and the requests to join are asked for; the count waits for the guild's record.
    m_server->deliver(serverFrame(2235, 368).u8(356, 0).i64(8, 500));
    EXPECT_THAT(m_server->takeRequests(), ElementsAre(memberList, joinRequests));
    // The manager counts the newcomer at once, so it holds 13 while the panel still reads 12.
    EXPECT_EQ(GuildDataManager::singleton()->getPlayerGuildInfo().memberCount, 13);
    EXPECT_EQ(member("guild_main", "m_pTextValue_3").text(), "12/20");
    screen.onTabelTypeChanged(GuildMainUI::Table_Donate);
    // Drops what the change of tab may have sent, so that the next check sees only the answer to
    // the new member.
    m_server->takeRequests();
    m_server->deliver(serverFrame(2235, 368).u8(356, 0).i64(8, 501));
    EXPECT_THAT(m_server->takeRequests(), ElementsAre(joinRequests)) << "the member list only on its own tab";
    EXPECT_EQ(member("guild_main", "m_pTextValue_3").text(), "12/20");

    // Byte 356 is 1 for leaving and 0 for joining, and the id decides whose leaving it is. Only
    // the player's own closes the screen.
    m_server->deliver(serverFrame(2235, 368).u8(356, 1).i64(8, kUserId));
    run(500ms);
    EXPECT_FALSE(screen.isShown());
    m_server->deliver(memberPage(0, members(1, 3)));
    EXPECT_TRUE(screen.getMemberIds().empty()) << "it no longer listens";
}

TEST_F(GuildMainTest, AMemberRowMarksItsPlaceAndBlanksWhatItsRowLacks)
{
    joinAs(4);
    struct Case
    {
        int index;
        int64_t userId;
        const char* background;
    };
    // The first place wins over the player's own row, and that wins over the stripes. Other rows
    // alternate: index 1 takes m_pImgBg_01 and index 2 takes m_pImgBg_02.
    const Case cases[] = {{0, kUserId, "m_pImgBgFirst"},
                          {3, kUserId, "m_pImgBgSelf"},
                          {0, 7, "m_pImgBgFirst"},
                          {1, 7, "m_pImgBg_01"},
                          {2, 7, "m_pImgBg_02"}};
    // One cell serves all the cases, as a scrolling table reuses its rows. Each call therefore has
    // to hide the background that the case before it showed.
    GuildMemberCell* cell = GuildMemberCell::createCell(0, nullptr);
    ASSERT_TRUE(cell);
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.background);
        ServerGuildMemberInfo row{.name = "Ada", .donation = 40, .userId = each.userId, .timeOffline = 2, .job = 3};
        cell->setGuildMemberInfo(each.index, &row);
        for (const char* background : {"m_pImgBgFirst", "m_pImgBgSelf", "m_pImgBg_01", "m_pImgBg_02"})
            EXPECT_EQ(cell->member(background).isVisible(), std::string_view(background) == each.background);
    }
    EXPECT_EQ(cell->member("m_pTextPost").text(), "Elder");
    EXPECT_EQ(cell->member("m_pTextLastLoginTIme").text(), "away 2 d");

    // A reused row: no post of the member before, and no time away at 0.
    ServerGuildMemberInfo unranked{.name = "Bo", .job = 9};
    cell->setGuildMemberInfo(7, &unranked);
    EXPECT_FALSE(cell->member("m_pTextPost").isVisible());
    EXPECT_FALSE(cell->member("m_pTextLastLoginTIme").isVisible());
    cell->setGuildMemberInfo(8, nullptr);
    // A null row is ignored as a whole: even the index stays at 7 and doesn't become 8.
    EXPECT_EQ(cell->getIndex(), 7);
}

// A member's name, and the panel's labels other than bitmap-font ones, take only the text of their keys: the label
// keeps its layout's colour, where the key's style is gold.
TEST_F(GuildMainTest, TextLabelsTakeTheTextAloneAndBitmapFontLabelsTheKeysStyle)
{
    constexpr engine::Color3 kLayoutColour{16, 32, 48};
    constexpr engine::Color3 kKeyColour{0xf6, 0xc3, 0x43}; // h_heroguide_name: "{1}" in gold
    // Both layouts must be written before createCell and open build anything from them. They use
    // one key and one colour, #102030, so a difference in the result comes from the kind of label.
    m_content.write("resource/ui/guild_member_cell.ccbi", R"(<layout><CUILayer size="400,60">
        <CCLabelTTF name="m_pTextPlayerName" text="h_heroguide_name" fontSize="20" color="#102030"/>
    </CUILayer></layout>)");
    m_content.write("resource/ui/guild_main.ccbi", R"(<layout><CUILayer size="100%,100%">
        <CCLabelTTF name="m_pTextMyGuildName" text="h_heroguide_name" fontSize="20" color="#102030"/>
        <CCLabelBMFont name="m_pTextSlogan" text="h_heroguide_name" font="ui/font/font_0.fnt" color="#102030"/>
    </CUILayer></layout>)");
    joinAs(4);
    const auto colourOf = [](const Widget& label) { return label.as<engine::Tintable>()->getColor(); };

    GuildMemberCell* cell = GuildMemberCell::createCell(0, nullptr);
    ASSERT_TRUE(cell);
    ServerGuildMemberInfo row{.name = "Ada", .userId = 7, .job = 3};
    cell->setGuildMemberInfo(1, &row);
    const Widget name = cell->member("m_pTextPlayerName");
    EXPECT_EQ(name.text(), "Ada");
    EXPECT_EQ(colourOf(name), kLayoutColour);

    open();
    const Widget guildName = member("guild_main", "m_pTextMyGuildName");
    EXPECT_EQ(guildName.text(), "Hearth");
    EXPECT_EQ(colourOf(guildName), kLayoutColour);
    // The bitmap-font label is the counterpart: it gives up the layout's colour for the gold of
    // its key.
    EXPECT_EQ(colourOf(member("guild_main", "m_pTextSlogan")), kKeyColour);
}

// Another member's donation refreshes the panel alone; the player's own rebuilds the donation page, and the ranking is
// asked for again only while it is open.
TEST_F(GuildMainTest, DonationsRebuildThePageOnlyForThePlayersOwnAndTheRankingOnlyWhenOpen)
{
    joinAs(4);
    open();
    screen.onTabelTypeChanged(GuildMainUI::Table_Donate);
    m_server->takeRequests();
    const MySelfGuildInfo& guild = GuildDataManager::singleton()->getPlayerGuildInfo();
    // With no item to give, a rebuilt page shows its hint.
    member("guild_main", "m_pTextdonate_hint_none").hide();
    // The hint was hidden by hand just before, which makes it a marker: it stays hidden unless the
    // page is rebuilt.
    screen.onPlayerGuildInfoChanged(guild, E_GuildChange_Details | E_GuildChange_Donations);
    EXPECT_THAT(m_server->takeRequests(), IsEmpty());
    EXPECT_FALSE(member("guild_main", "m_pTextdonate_hint_none").isVisible());
    screen.onPlayerGuildInfoChanged(guild, E_GuildChange_Details | E_GuildChange_Donations | E_GuildChange_OwnDonation);
    EXPECT_TRUE(member("guild_main", "m_pTextdonate_hint_none").isVisible());

    // Showing the list is what counts as an open ranking. The same kind of change that sent
    // nothing before now sends a 2203 whose third number is 1, the kind of the ranking, where the
    // member list has 0.
    member("guild_main", "m_pListDonateRank").show();
    screen.onPlayerGuildInfoChanged(guild, E_GuildChange_Donations);
    EXPECT_THAT(m_server->takeRequests(),
                ElementsAre(std::string("2203: ") + kUser + " 00000000 4d000000 01000000 00000000"));
}

TEST_F(GuildMainTest, AnyChangeOfTheGuildTakesAwayAnOpenMemberMenu)
{
    joinAs(1);
    open();
    m_server->deliver(memberPage(0, {{"Ada", 50, 4}}));
    screen.onCellClicked(ownMember(50, 4));
    ASSERT_TRUE(menu());
    // Even a change with no flag set removes the menu. It is gone, not just hidden as after a tap
    // on an entry.
    screen.onPlayerGuildInfoChanged(GuildDataManager::singleton()->getPlayerGuildInfo(), E_GuildChange_None);
    EXPECT_EQ(menu(), nullptr);
}

// A refresh of the panel puts the record's values back into the open settings form, over what was typed there.
TEST_F(GuildMainTest, ARefreshOfThePanelResetsTheSettingsForm)
{
    joinAs(1);
    open();
    tap("guild_main", "m_pBtnEdit");
    EXPECT_TRUE(member("guild_main", "m_pTextInputTip_2").isVisible()) << "the guild has no slogan";
    // Typed into the field without being saved, so the record doesn't know the 55 and the refresh
    // can only bring back its own 0.
    member("guild_main", "m_pTextValue").as<CUITextFieldTTF>()->setString("55");
    screen.onPlayerGuildInfoChanged(GuildDataManager::singleton()->getPlayerGuildInfo(), E_GuildChange_Details);
    EXPECT_EQ(member("guild_main", "m_pTextValue").text(), "0");
    EXPECT_TRUE(member("guild_main", "m_pTextInputTip_2").isVisible());
}
