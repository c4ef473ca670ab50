// The recruit dialog, its two result screens and the show of one hero, against the sample layouts.
#include "Engine/base/MissingContent.h"
#include "Engine/io/Files.h"
#include "Engine/nodes/Control.h"
#include "Engine/nodes/labels/LabelBMFont.h"
#include "Engine/nodes/sprites/Scale9Sprite.h"
#include "player/Player.h"
#include "player/bag/BagManager.h"
#include "player/heroes/HeroDataManager.h"
#include "player/recruit/RecruitDataManager.h"
#include "screens/recruit/GetHeroUI.h"
#include "screens/recruit/RecruitUI.h"
#include "screens/recruit/RecruiteOneUI.h"
#include "screens/recruit/RecruiteTenUI.h"
#include "support/FakeServer.h"
#include "support/UITest.h"
#include "ui/TipUIMgr.h"
#include "ui/widgets/CUIButton.h"

#include <climits>
#include <cstdlib>
#include <set>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace
{
constexpr const char* kRecruit = "hero_recruit";
constexpr const char* kOne = "e_u_hero_recruit_1";
constexpr const char* kTen = "e_u_hero_recruit_10";
// Of the sample tables: a hero, the shard item of another, and an item.
constexpr int kPyra = 8;
constexpr int kWren = 2;
constexpr int kWrenShard = 102;
constexpr int kScroll = 1;

// One drop as the server writes it. In these tests type 2 brings a hero and type 3 an item. A type
// 3 drop that also names a hero is one whose hero was turned into shards.
struct Drop
{
    int type = 0;
    int item = 0;
    int count = 0;
    int hero = 0;
};

// Fills 13 bytes from the given offset: three 32-bit numbers and one byte for the hero. The frame
// is taken by value, so the caller has to use the one that is returned.
MessageWriter writeDrop(MessageWriter frame, size_t at, const Drop& drop)
{
    return frame.i32(at, drop.type).i32(at + 4, drop.item).i32(at + 8, drop.count).u8(at + 12, drop.hero);
}

// The last two numbers are the gem prices of one draw and of ten. The tests set the player's gems
// around 150 and 1350, so a new price here changes them too.
MessageWriter recruitState(int freeLeft, int freeMax, int coolDown)
{
    return serverFrame(2500, 24).i32(4, freeLeft).i32(8, freeMax).i32(12, coolDown).i32(16, 150).i32(20, 1350);
}

// The value counts in points, of which 100 fill the bar. The refresh is in seconds, and the lock
// is a single byte.
MessageWriter fate(int value, int refresh, int number, int resetLocked, int item = 3)
{
    return serverFrame(1801, 24).i32(4, value).i32(8, refresh).i32(12, item).i32(16, number).u8(20, resetLocked);
}

// Sets up a player with 1000 gems, enough for one draw but not for ten, and two of three free
// draws left. Time moves only as the tests advance it, so the reveals and count-downs can be
// checked at exact moments.
class RecruitTest : public UITest
{
protected:
    RecruitTest()
    {
        // Files that the game writes during a test go to the test's own content directory.
        engine::Files::setWritablePath(m_content.path());
        player.SetCredit(1000);
        // The managers and the dialog are created before the first frames are delivered, so that
        // they are there to take them.
        RecruitDataManager::singleton();
        HeroDataManager::singleton();
        BagManager::singleton();
        recruit = RecruitUI::singleton();
        server.deliver(recruitState(2, 3, 600));
        // Puts Wren's shard and the scroll into the bag. Other items are left out on purpose: a
        // later test draws item 4 to see what happens without it.
        server.deliver(
            serverFrame(2401, 16 + 16).i32(4, 2).i32(16, 10).i32(20, kWrenShard).i32(24, 3).i32(28, kScroll));
        // Tips raised by the setup would otherwise be counted by the tests.
        TipUIMgr::singleton()->clearAllSystemTips();
    }

    // Content reported missing during a test fails it here, even if its own checks passed.
    ~RecruitTest() override { EXPECT_THAT(engine::MissingContent::take(), IsEmpty()); }

    void open()
    {
        recruit->showUI(false);
        settle();
        // Opening the dialog sends requests of its own. They are dropped so that tests see only
        // what they cause themselves.
        server.takeRequests();
    }

    // The result screen of one draw, with its reveal played to the end.
    void drawOne(const Drop& drop, bool free)
    {
        // The reply to a free draw carries the free draws left and the cool-down before the drop,
        // so the drop starts at byte 12 instead of 4. Here it leaves no free draw.
        const MessageWriter reply = free ? serverFrame(2503, 28).i32(4, 0).i32(8, 600) : serverFrame(2506, 20);
        server.deliver(writeDrop(reply, free ? 12 : 4, drop));
        advance(3);
    }

    // A member that is missing or is not a control counts as not enabled.
    static bool enabled(const char* dialog, const char* name)
    {
        const auto* control = member(dialog, name).as<engine::Control>();
        return control && control->isEnabled();
    }
    static bool grey(const char* dialog, const char* name)
    {
        const auto* button = member(dialog, name).as<CUIButton>();
        return button && button->isGray();
    }
    static bool shows(const char* dialog, const std::string& name) { return member(dialog, name).isVisible(); }
    static std::string text(const char* dialog, const std::string& name) { return member(dialog, name).text(); }
    static std::vector<std::string> tips() { return TipUIMgr::singleton()->standingTips(); }

    FakeServer server;
    Player& player = *GetMainPlayer();
    RecruitUI* recruit = nullptr;
};
} // namespace

TEST_F(RecruitTest, TheFreePanelCountsDownInHoursMinutesAndSeconds)
{
    open();
    struct Case
    {
        int freeLeft;
        int coolDown;
        const char* shown; // Empty when the count-down is hidden.
    };
    // The hours are neither cut to two digits nor turned into days: 360061 seconds read
    // "100h01m01s". The count-down is hidden when all three free draws are held and when no time
    // is left.
    const Case cases[] = {{1, 100 * 3600 + 61, "100h01m01s"}, {1, 59, "00h00m59s"}, {3, 600, ""}, {1, 0, ""}};
    for (const Case& tested : cases)
    {
        server.deliver(recruitState(tested.freeLeft, 3, tested.coolDown));
        EXPECT_EQ(shows(kRecruit, "m_pTextFreeCDtimeValue"), *tested.shown != 0) << tested.shown;
        EXPECT_EQ(shows(kRecruit, "m_pTextLotteryFreeCDtime"), *tested.shown != 0) << tested.shown;
        if (*tested.shown)
        {
            EXPECT_EQ(text(kRecruit, "m_pTextFreeCDtimeValue"), tested.shown);
        }
    }
    EXPECT_EQ(text(kRecruit, "m_pTextLotteryCostGem"), "150");
    EXPECT_EQ(text(kRecruit, "m_pTextLotteryCostGem_Redo"), "1350");

    // With no free draw left the button is grey as well as disabled, although the count-down still
    // runs.
    server.deliver(recruitState(0, 3, 600));
    EXPECT_FALSE(enabled(kRecruit, "m_pBtnLotteryFree"));
    EXPECT_TRUE(grey(kRecruit, "m_pBtnLotteryFree"));
    EXPECT_EQ(text(kRecruit, "m_pTextFreeTime"), "Free recruits: 0/3");
}

TEST_F(RecruitTest, ADrawLocksTheButtonsUntilARefusalRestoresThem)
{
    open();
    tap(kRecruit, "m_pBtnLotteryFree");
    // A draw sends two requests, the draw itself and one for the state of the fate bar.
    EXPECT_THAT(server.takeRequests(), ElementsAre("2501", "1800"));
    for (const char* button : {"m_pBtnLotteryFree", "m_pBtnLotteryGem", "m_pBtnLotteryGem_Redo"})
        EXPECT_FALSE(enabled(kRecruit, button)) << button;

    // The free draw has meanwhile been used up elsewhere: the free button may not draw again.
    server.deliver(recruitState(0, 3, 600));
    server.deliver(serverFrame(2502));
    // A refusal unlocks the gem buttons at once, whereas the free button goes by the latest count,
    // which is 0 by now.
    EXPECT_TRUE(enabled(kRecruit, "m_pBtnLotteryGem"));
    EXPECT_TRUE(enabled(kRecruit, "m_pBtnLotteryGem_Redo"));
    EXPECT_FALSE(enabled(kRecruit, "m_pBtnLotteryFree"));
    EXPECT_TRUE(grey(kRecruit, "m_pBtnLotteryFree"));

    tap(kRecruit, "m_pBtnLotteryGem_Redo");
    EXPECT_THAT(server.takeRequests(), IsEmpty()) << "1000 gems are too few for ten";
    settle();
    EXPECT_TRUE(isOpen("message_box_1"));
    tap("message_box_1", "m_pBtnClose");
    settle();

    // Exactly the price of one draw, which must be enough.
    player.SetCredit(150);
    tap(kRecruit, "m_pBtnLotteryGem");
    EXPECT_THAT(server.takeRequests(), ElementsAre("2504", "1800"));
    server.deliver(serverFrame(2505));
    EXPECT_TRUE(enabled(kRecruit, "m_pBtnLotteryGem"));
}

TEST_F(RecruitTest, TheFatePanelShowsTheServersStateAndAsksAgainWhenItRunsOut)
{
    open();
    EXPECT_EQ(text(kRecruit, "m_pDrawTimeValue"), "0/3") << "until the server answers";
    EXPECT_FALSE(enabled(kRecruit, "m_pDrawReset"));
    EXPECT_FALSE(shows(kRecruit, "m_pDrawBtn"));

    server.deliver(fate(/*value*/ 125, /*refresh*/ 5, /*number*/ 0, /*locked*/ 2));
    // The text is not limited to 100 percent, although 100 points already fill the bar and bring
    // up the draw button, even with no spin held.
    EXPECT_EQ(text(kRecruit, "m_pDrawPreTxt"), "125.00%");
    EXPECT_TRUE(shows(kRecruit, "m_pDrawBtn")) << "a full bar";
    // A lock value of 2 leaves the reset open. Only the 1 sent below locks it.
    EXPECT_TRUE(enabled(kRecruit, "m_pDrawReset"));
    EXPECT_THAT(tips(), IsEmpty());
    // The two steps stand on either side of the 5 seconds: nothing is asked after 4.9, and one
    // request goes out by 5.1.
    advance(4.9f);
    EXPECT_THAT(server.takeRequests(), IsEmpty());
    advance(0.2f);
    EXPECT_THAT(server.takeRequests(), ElementsAre("1800"));

    // Full, with more spins than are shown; and a refresh that is due at once.
    server.deliver(fate(100, 0, 5, 1));
    // Five spins are held, but the display stops at the maximum of three.
    EXPECT_EQ(text(kRecruit, "m_pDrawTimeValue"), "3/3");
    EXPECT_FALSE(enabled(kRecruit, "m_pDrawReset"));
    EXPECT_THAT(tips(), ElementsAre(HasSubstr("fate is full")));
    EXPECT_THAT(server.takeRequests(), ElementsAre("1800"));
    // Every full reply says so, also while the last line stands and while the dialog is closed.
    server.deliver(fate(100, 60, 5, 1));
    EXPECT_THAT(tips(), ElementsAre(HasSubstr("fate is full"), HasSubstr("fate is full")));
    // The wait that follows outlasts the standing tips, so the next one can only come from the
    // reply to the closed dialog.
    recruit->closeUI(true);
    advance(5.1f);
    EXPECT_THAT(tips(), IsEmpty());
    server.deliver(fate(100, 60, 5, 1));
    EXPECT_THAT(tips(), ElementsAre(HasSubstr("fate is full")));
    open();

    // Seconds as milliseconds overflow 32 bits: the timer waits as long as it can instead of firing at once.
    server.deliver(fate(10, INT_MAX, 1, 0));
    advance(10);
    // Were the delay to overflow, the request for a new state would already have gone out within
    // these ten seconds.
    EXPECT_THAT(server.takeRequests(), IsEmpty());
    EXPECT_TRUE(shows(kRecruit, "m_pDrawBtn")) << "a spin held";

    // The reset needs 20 points.
    server.deliver(fate(19, 60, 0, 0));
    // With 19 points the tap yields only a tip that names the 20 needed. With exactly 20 it asks
    // for confirmation first and sends the reset after that.
    tap(kRecruit, "m_pDrawReset");
    EXPECT_THAT(tips(), testing::Contains(HasSubstr("20.00%")));
    server.deliver(fate(20, 60, 0, 0));
    tap(kRecruit, "m_pDrawReset");
    settle();
    tap("message_box_2", "m_pBtnEnter");
    EXPECT_THAT(server.takeRequests(), ElementsAre("1809"));
    EXPECT_FALSE(enabled(kRecruit, "m_pDrawReset"));

    recruit->closeUI(true);
    // The refresh of 60 seconds would fall due several times in this span if closing did not stop
    // it.
    advance(600);
    EXPECT_THAT(server.takeRequests(), IsEmpty()) << "a closed dialog asks for nothing";
}

TEST_F(RecruitTest, AFateTableWithoutABarLeavesTheBarEmpty)
{
    // The table gives a number of spins but no size for the bar. The share must then read 0 for a
    // value of 50, and the bar must not count as full.
    m_content.write("resource/xml/fate.xml", R"(<Fate><Basic><List SpinsCount="3"/></Basic></Fate>)");
    open();
    server.deliver(fate(50, 60, 0, 0));
    EXPECT_EQ(text(kRecruit, "m_pDrawPreTxt"), "0.00%");
    EXPECT_FALSE(shows(kRecruit, "m_pDrawBtn"));
}

TEST_F(RecruitTest, AFreeDrawShowsItsHeroAndAgainSpendsTheNextFreeOne)
{
    open();
    // One free draw is left after this one, and the drop at byte 12 is a hero. The hero's number
    // is the byte at 24.
    server.deliver(serverFrame(2503, 28).i32(4, 1).i32(8, 600).i32(12, 2).i32(16, 0).i32(20, 1).u8(24, kPyra));
    EXPECT_EQ(RecruitDataManager::singleton()->getRecruitInfo()->freeLeft, 1);
    ASSERT_TRUE(isOpen(kOne));
    // Both buttons stay locked while the reveal runs and open when it has ended, which the three
    // seconds below cover.
    EXPECT_FALSE(enabled(kOne, "m_pBtnAgain"));
    EXPECT_FALSE(enabled(kOne, "m_pBtnCheck"));
    EXPECT_TRUE(shows(kOne, "m_pBtnHero"));
    EXPECT_FALSE(shows(kOne, "m_pNodeItem"));
    EXPECT_FALSE(shows(kOne, "m_pTextLotteryCostGem")) << "a free draw has no price";
    advance(3);
    EXPECT_THAT(tips(), ElementsAre(HasSubstr("Pyra joins")));
    EXPECT_TRUE(enabled(kOne, "m_pBtnAgain"));
    EXPECT_TRUE(enabled(kOne, "m_pBtnCheck"));

    tap(kOne, "m_pBtnAgain");
    EXPECT_THAT(server.takeRequests(), ElementsAre("2501", "1800"));
    EXPECT_FALSE(enabled(kOne, "m_pBtnAgain"));
    // Only the button that draws again is locked while the request is out; the way back stays
    // open. The screen for ten draws locks both.
    EXPECT_TRUE(enabled(kOne, "m_pBtnCheck"));
    // A refusal leaves the screen usable, as the end of its reveal does.
    server.deliver(serverFrame(2502));
    EXPECT_TRUE(enabled(kOne, "m_pBtnAgain"));

    // The last free one: again stays grey.
    drawOne({.type = 3, .item = kScroll, .count = 3}, /*free*/ true);
    // This reply left no free draw, so the end of the reveal must not open the button as it did
    // before.
    EXPECT_FALSE(enabled(kOne, "m_pBtnAgain"));
    EXPECT_TRUE(grey(kOne, "m_pBtnAgain"));
    tap(kOne, "m_pBtnCheck");
    settle();
    EXPECT_TRUE(isOpen(kRecruit));
    EXPECT_FALSE(isOpen(kOne));
}

TEST_F(RecruitTest, AHeroThatServesAlreadyTurnsIntoItsShards)
{
    open();
    server.deliver(writeDrop(serverFrame(2506, 20), 4, {.type = 3, .item = kWrenShard, .count = 10, .hero = kWren}));
    EXPECT_TRUE(shows(kOne, "m_pBtnHero"));
    EXPECT_TRUE(shows(kOne, "m_pNodeConvert"));
    EXPECT_FALSE(shows(kOne, "m_pNodeItem"));
    EXPECT_EQ(text(kOne, "m_pTextNum"), "x10");
    EXPECT_EQ(text(kOne, "m_pTextLotteryCostGem"), "150");
    // The reveal goes in stages: after 1.1 seconds the hero has gone and the tip is out, and after
    // 1.4 the item is visible. The buttons open only at the end.
    advance(1.1f);
    EXPECT_FALSE(shows(kOne, "m_pBtnHero"));
    EXPECT_THAT(tips(), ElementsAre(HasSubstr("sends Wren's Shard x10")));
    advance(0.3f);
    EXPECT_TRUE(shows(kOne, "m_pNodeItem"));
    advance(2);
    EXPECT_TRUE(enabled(kOne, "m_pBtnAgain")) << "after a gem draw, whatever the free draws";

    // An item that is not in the bag, and a drop of no known kind: the reveal still ends.
    for (const Drop& drop : {Drop{.type = 3, .item = 4, .count = 1}, Drop{.type = 7}})
    {
        // Each pass must start without tips, or those of the earlier draw would hide that this one
        // raises none.
        TipUIMgr::singleton()->clearAllSystemTips();
        drawOne(drop, false);
        EXPECT_FALSE(shows(kOne, "m_pBtnHero"));
        EXPECT_THAT(tips(), IsEmpty());
        EXPECT_TRUE(enabled(kOne, "m_pBtnCheck"));
    }
}

TEST_F(RecruitTest, TenDropsTakeTheTenSlotsInAnOrderThatChanges)
{
    open();
    const auto reply = [] {
        MessageWriter frame = serverFrame(2509, 4 + 160);
        for (int drop = 0; drop < 10; ++drop)
            frame = writeDrop(frame, 4 + 16 * drop, {.type = 3, .item = kScroll, .count = drop + 1});
        return frame;
    };
    std::set<std::vector<std::string>> orders;
    for (long seed : {1L, 2L})
    {
        // Fixing the seed makes both orders repeatable. It works only as long as the shuffle draws
        // from the same C library generator.
        srand48(seed);
        server.deliver(reply());
        std::vector<std::string> counts;
        for (int slot = 1; slot <= 10; ++slot)
            counts.push_back(text(kTen, numbered("m_pTextNum_", slot)));
        EXPECT_EQ(std::set(counts.begin(), counts.end()).size(), 10u) << "each drop once";
        orders.insert(counts);
    }
    // Two seeds give two orders, which shows that the slots are not simply filled as the drops
    // arrive.
    EXPECT_EQ(orders.size(), 2u);
    EXPECT_FALSE(enabled(kTen, "m_pBtnAgain"));
    advance(3);
    EXPECT_TRUE(enabled(kTen, "m_pBtnAgain"));
    EXPECT_THAT(tips(), IsEmpty());

    // A reply cut short leaves its missing slots empty.
    server.deliver(writeDrop(serverFrame(2509, 4 + 16), 4, {.type = 2, .hero = kPyra}));
    int heroes = 0;
    for (int slot = 1; slot <= 10; ++slot)
        heroes += shows(kTen, numbered("m_pBtnHero_", slot)) ? 1 : 0;
    EXPECT_EQ(heroes, 1);
    // Slots are counted from 0 to 9 here, and an index on either side gives an empty text.
    EXPECT_EQ(RecruiteTenUI::singleton()->getHoveringString(-1), "");
    EXPECT_EQ(RecruiteTenUI::singleton()->getHoveringString(10), "");

    advance(3);
    // One gem short of the price opens the box and sends nothing, while the exact 1350 below goes
    // through.
    player.SetCredit(1349);
    tap(kTen, "m_pBtnAgain");
    EXPECT_THAT(server.takeRequests(), IsEmpty());
    settle();
    tap("message_box_1", "m_pBtnClose");
    settle();
    player.SetCredit(1350);
    tap(kTen, "m_pBtnAgain");
    EXPECT_THAT(server.takeRequests(), ElementsAre("2507", "1800"));
    EXPECT_FALSE(enabled(kTen, "m_pBtnCheck"));
    server.deliver(serverFrame(2508));
    EXPECT_TRUE(enabled(kTen, "m_pBtnCheck"));
    EXPECT_TRUE(enabled(kTen, "m_pBtnAgain"));

    server.deliver(fate(375, 60, 9, 0));
    // As in the dialog, the percentage may pass 100, but the nine spins are shown as three.
    EXPECT_EQ(text(kTen, "m_pDrawPreTxt"), "Fate 375.00%");
    EXPECT_EQ(text(kTen, "m_pDrawTimeValue"), "Spins 3/3");
}

TEST_F(RecruitTest, AResultsFateBarStandsHalfFullUntilTheFateReplyThatFollowsItsDraw)
{
    open();
    // The dialog already knows a value of 30 before the first draw. The results must not show it
    // early, since it dates from before their draw.
    server.deliver(fate(/*value*/ 30, 60, /*number*/ 2, 0));
    const auto share = [](const char* dialog) {
        const auto* bar = member(dialog, "m_pImgDrawPre").as<engine::Scale9Sprite>();
        // The filled share of the bar is its present width over its full one, so 0.3 stands for 30
        // points of 100.
        return bar->getContentSize().width / bar->getPreferredSize().width;
    };
    const struct
    {
        const char* draw;
        MessageWriter reply;
        const char* dialog;
    } cases[] = {
        {"free", writeDrop(serverFrame(2503, 28).i32(4, 1).i32(8, 600), 12, {.type = 3, .item = kScroll}), kOne},
        {"one", writeDrop(serverFrame(2506, 20), 4, {.type = 3, .item = kScroll}), kOne},
        {"ten", writeDrop(serverFrame(2509, 4 + 160), 4, {.type = 3, .item = kScroll}), kTen}};
    for (const auto& [draw, reply, dialog] : cases)
    {
        SCOPED_TRACE(draw);
        server.deliver(reply);
        ASSERT_TRUE(isOpen(dialog));
        EXPECT_FLOAT_EQ(share(dialog), 0.5f);
        // The text is still the one the layout came with, so nothing has been filled in yet.
        EXPECT_EQ(text(dialog, "m_pDrawPreTxt"), member(dialog, "m_pDrawPreTxt").ownKey());
        EXPECT_EQ(text(dialog, "m_pDrawTimeValue"), member(dialog, "m_pDrawTimeValue").ownKey());

        server.deliver(fate(30, 60, 2, 0));
        EXPECT_FLOAT_EQ(share(dialog), 0.3f);
        EXPECT_EQ(text(dialog, "m_pDrawPreTxt"), "Fate 30.00%");
        EXPECT_EQ(text(dialog, "m_pDrawTimeValue"), "Spins 2/3");
        // Lets the reveal end before the next reply opens its result.
        advance(3);
    }
}

TEST_F(RecruitTest, TheShowOfAHeroEndsAtTheFirstTouchAfterItsTimeline)
{
    GetHeroUI* show = GetHeroUI::singleton();
    int first = 0;
    int second = 0;
    show->showUI(true);
    const MSG_GEMTEN_DROP_DATA pyra{.dropType = 2, .itemNum = 1, .heroID = kPyra};
    show->onSetRecruiteInfo(&pyra, [&] { ++first; });
    EXPECT_THAT(member("e_u_hero_recruit_show", "m_pTextItemInfo").text(), HasSubstr("Pyra"));
    // The second call replaces the callback of the first, which must then never run.
    show->onSetRecruiteInfo(&pyra, [&] { ++second; });
    // A touch during the timeline is ignored, so that a hasty tap cannot skip the hero.
    tap(member("e_u_hero_recruit_show", "m_pLayerShow"));
    EXPECT_TRUE(isOpen("e_u_hero_recruit_show")) << "the timeline still runs";
    advance(2);
    tap(member("e_u_hero_recruit_show", "m_pLayerShow"));
    advance();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(isOpen("e_u_hero_recruit_show"));

    // Without a hero that the heroes know, the show ends before it begins.
    for (const MSG_GEMTEN_DROP_DATA& drop :
         {MSG_GEMTEN_DROP_DATA{.dropType = 3, .itemID = kScroll}, MSG_GEMTEN_DROP_DATA{.dropType = 2, .heroID = 200}})
    {
        // Here the show closes without a touch and still calls back, so whoever waits for its end
        // is not left hanging.
        show->showUI(true);
        show->onSetRecruiteInfo(&drop, [&] { ++first; });
        settle();
        EXPECT_FALSE(isOpen("e_u_hero_recruit_show"));
    }
    // One call for each of the two drops. The replaced callback at the start of the test added
    // none.
    EXPECT_EQ(first, 2);
}

// The reset lock and a drop's hero are one byte each: the bytes after them are not read.
TEST_F(RecruitTest, TheResetLockAndTheHeroOfADropAreOneByte)
{
    open();
    // Read as a 32-bit number these bytes would give 16843009 instead of 1, and the reset would
    // not be seen as locked.
    server.deliver(fate(20, 60, 0, 1).u8(21, 1).u8(22, 1).u8(23, 1));
    EXPECT_FALSE(enabled(kRecruit, "m_pDrawReset"));
    // The reverse case: a wider read would give 256, although the lock byte itself is 0.
    server.deliver(fate(20, 60, 0, 0).u8(21, 1));
    EXPECT_TRUE(enabled(kRecruit, "m_pDrawReset"));

    // With the two bytes after it, the hero's number 8 would become 65800, which is no hero of the
    // tables, and neither the hero nor the tip would appear.
    server.deliver(serverFrame(2506, 20).i32(4, 2).i32(8, 0).i32(12, 1).u8(16, kPyra).u8(17, 1).u8(18, 1));
    ASSERT_TRUE(isOpen(kOne));
    EXPECT_TRUE(shows(kOne, "m_pBtnHero"));
    advance(3);
    EXPECT_THAT(tips(), testing::Contains(HasSubstr("Pyra joins")));
}
