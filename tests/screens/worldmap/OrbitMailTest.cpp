/*
 * Drives the orbit mail box from a server frame to the text in its rows. A test packs its mails
 * into one 2779 frame, delivers it, opens the box and reads the cells of the list through the
 * small accessors of the fixture. The sentence in a row depends on the kind of mail and on the
 * venue it names, so the venues are added to the shared map manager before mail arrives. Some
 * tests then change the manager's data and have the rows drawn again.
 */
#include "Engine/base/Clock.h"
#include "player/worldmap/OrbitMapManager.h"
#include "screens/worldmap/OrbitMailUI.h"
#include "support/FakeServer.h"
#include "support/UITest.h"

using namespace testing;
using State = OrbitVenue::State;

namespace
{
// The age is in seconds before now; a negative one puts the mail in the future.
struct Mail
{
    int kind = 1;
    int venueId = 101;
    int age = 0;
    std::string name;
};

// On the sample map, 101 is a stage of area 1 and 104 a gold venue.
class OrbitMailTest : public UITest
{
protected:
    OrbitMailTest()
    {
        map.addArea(1, nullptr, {});
        for (const int venue : {101, 104})
            map.addVenue(1, venue, nullptr);
    }

    // The manager and the box are singletons that outlive the fixture, so the reload keeps one
    // test's mails and venues from the next.
    ~OrbitMailTest() override { CSystemEnvironment::singleton()->onReload(); }

    // The whole list, as the first opening of the map asks for it.
    void receive(const std::vector<Mail>& mails)
    {
        // A header of 24 bytes with the count at offset 8, then 56 bytes a mail: three mails make
        // 192 bytes.
        MessageWriter frame = serverFrame(2779, 24 + 56 * mails.size()).i32(8, static_cast<int>(mails.size()));
        for (size_t index = 0; index < mails.size(); ++index)
        {
            // The second mail starts at 80, with its time at 96 and its name from 104 up to the
            // record's end at 136.
            const size_t at = 24 + 56 * index;
            frame.i32(at, mails[index].kind)
                .i32(at + 4, mails[index].venueId)
                .i32(at + 16, static_cast<int>(engine::Clock::wallSeconds() - mails[index].age))
                .text(at + 24, 32, mails[index].name);
        }
        server.deliver(frame);
    }

    void open()
    {
        box.showUI(true);
        settle();
    }

    CUITableView& list() const
    {
        // A missing child or one of another type throws here, which fails the test at once.
        return dynamic_cast<CUITableView&>(*box.member("m_pListView").node()->getChildren().at(0));
    }

    OrbitMailCellUI& row(unsigned index) const { return dynamic_cast<OrbitMailCellUI&>(*list().cellAtIndex(index)); }
    std::string line(unsigned index) const { return row(index).member("m_pTextInfoTTF").text(); }
    std::string age(unsigned index) const { return row(index).member("m_pTextTime").text(); }

    FakeServer server;
    OrbitMapManager& map = *OrbitMapManager::singleton();
    OrbitMailUI& box = *OrbitMailUI::singleton();
};
} // namespace

TEST_F(OrbitMailTest, AnEmptyListShowsAnEmptyBox)
{
    open();
    EXPECT_TRUE(isOpen("orbit_mail_main"));
    EXPECT_TRUE(list().visibleCells().empty());
}

TEST_F(OrbitMailTest, TellsTheAgeInItsTwoLargestUnits)
{
    // The last case is 180100 seconds: 2 days, 2 hours and 100 seconds, of which the rest is
    // dropped.
    const std::pair<int, const char*> cases[] = {
        {86400, "1d 0h ago"}, {3600, "1h 0m ago"}, {3599, "59m 59s ago"},          {60, "1m 0s ago"},
        {59, "Just now"},     {-500, "Just now"},  {2 * 86400 + 7300, "2d 2h ago"}};
    std::vector<Mail> mails;
    for (const auto& [seconds, text] : cases)
        mails.push_back({.age = seconds, .name = "Vex"});
    receive(mails);
    open();
    for (unsigned index = 0; index < std::size(cases); ++index)
    {
        // Brings the row into view first, since age() needs a cell at that index.
        list().scrollToIndex(index);
        EXPECT_EQ(age(index), cases[index].second) << cases[index].first;
    }
}

TEST_F(OrbitMailTest, NamesTheStageOrTheOpponentByTheKindOfMailAndVenue)
{
    map.getVenue(101)->state = State::Occupied;
    receive({{.kind = 1, .venueId = 101, .name = "Vex"},
             {.kind = 1, .venueId = 104, .name = "Vex"},
             {.kind = 2, .venueId = 104, .name = "Vex"},
             {.kind = 3, .venueId = 101, .name = "Vex"},
             {.kind = 3, .venueId = 104, .name = "Vex"}});
    open();
    EXPECT_EQ(line(0), "You cleared Toll Bridge and hold it now.");
    EXPECT_EQ(line(1), "You drove Vex off your venue.");
    EXPECT_EQ(line(2), "Vex took one of your venues.");
    // The stage is another player's now, so he is the one named.
    EXPECT_EQ(line(3), "Vex beat you at your venue.");
    EXPECT_EQ(line(4), "Vex beat you at your venue.");

    // Kind 3 is worded by the venue's present state, so the same mail reads differently once the
    // rows are reloaded.
    map.getVenue(101)->state = State::OpenToAttack;
    box.reload();
    EXPECT_EQ(line(3), "The monsters of Toll Bridge took it back.");
}

TEST_F(OrbitMailTest, AnUnnamedOpponentIsAStrangerFromThenOn)
{
    receive({{.kind = 2, .venueId = 104, .name = ""}});
    open();
    EXPECT_EQ(line(0), "Stranger took one of your venues.");
    // The substitute name is stored in the mail itself, not just drawn.
    EXPECT_EQ(map.getMailInfo(0)->opponentName, "Stranger");
}

TEST_F(OrbitMailTest, AnUnknownKindOrVenueKeepsWhatTheRowShowed)
{
    receive({{.kind = 2, .venueId = 104, .age = 120, .name = "Vex"}});
    open();
    OrbitMailCellUI& cell = row(0);
    map.getMailInfo(0)->kind = static_cast<OrbitMailData::Kind>(4);
    // 120 + 3600 seconds is 1h 2m: an unknown kind keeps the old sentence, but the age still moves
    // on.
    map.getMailInfo(0)->time -= 3600;
    cell.showCell(0);
    EXPECT_EQ(cell.member("m_pTextInfoTTF").text(), "Vex took one of your venues.");
    EXPECT_EQ(cell.member("m_pTextTime").text(), "1h 2m ago");

    // With an unknown venue even the age stays; otherwise it would now read 2h 2m.
    map.getMailInfo(0)->venueId = 999;
    map.getMailInfo(0)->time -= 3600;
    cell.showCell(0);
    EXPECT_EQ(cell.member("m_pTextTime").text(), "1h 2m ago");
    // There is one mail, so index 5 has none, and the cell is left as it was.
    cell.showCell(5);
    EXPECT_EQ(cell.member("m_pTextTime").text(), "1h 2m ago");
}

TEST_F(OrbitMailTest, ShowsTheNewestMailOnTopAndATapClosesTheBox)
{
    receive({{.kind = 2, .venueId = 104, .name = "Ash"},
             {.kind = 2, .venueId = 104, .name = "Bram"},
             {.kind = 2, .venueId = 104, .name = "Cole"}});
    open();
    screenshot("orbit_mail");
    // A larger y is higher on the screen, so the last mail received, at index 2, is the top row.
    const float top0 = centreOf(Widget(&row(0))).y;
    const float top1 = centreOf(Widget(&row(1))).y;
    const float top2 = centreOf(Widget(&row(2))).y;
    EXPECT_GT(top2, top1);
    EXPECT_GT(top1, top0);
    EXPECT_EQ(line(2), "Cole took one of your venues.");

    tap(Widget(&row(2)));
    settle();
    EXPECT_FALSE(isOpen("orbit_mail_main"));
}

TEST_F(OrbitMailTest, AKeyThatTheTableLacksShowsAsItself)
{
    // This table has no entry for the sentence, so the row shows the bare key, without the
    // opponent's name.
    m_content.write("resource/xml/text.xml", R"(<texts><group>
        <text Id="i_player_nemo" t="Stranger"/><text Id="mail_box_time_just" t="Just now"/></group></texts>)");
    receive({{.kind = 2, .venueId = 104, .name = "Vex"}});
    open();
    EXPECT_EQ(line(0), "bo_venue_take_up_info");
}
