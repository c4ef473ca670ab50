/*
 * Drives the activities window, with its tab of daily tasks and its sign-in calendar, against a
 * fake server. deliverQuests and deliverSign send the state as server frames; openTasks and
 * openSignIn then open the window on one tab or the other, and task and day reach into the rows of
 * the two tables. Buttons are checked by the requests that they cause. Some tests fill a single
 * cell directly, without the window. The fixture fails a test that leaves missing content on
 * record, so a test that causes some must take it before it ends.
 */
#include "Engine/base/MissingContent.h"
#include "Engine/io/Files.h"
#include "Engine/nodes/Control.h"
#include "player/Player.h"
#include "player/tasks/ActivityManager.h"
#include "screens/activity/ActivityCellUI.h"
#include "screens/activity/ActivityUI.h"
#include "screens/activity/SignCellUI.h"
#include "support/FakeServer.h"
#include "support/UITest.h"
#include "ui/frames/CPopWindowManager.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace
{
// Quests of the sample table: 103 gives gems and an item, 104 gold, 105 an item and elixir, and 106 shows no
// progress; 102 leads to the arena, 115 reports its type (115) and opens the guide.
class ActivityTest : public UITest
{
protected:
    ActivityTest()
    {
        // Whatever is saved during a test goes into its temporary folder.
        engine::Files::setWritablePath(m_content.path());
        player.Init();
        // Called for its effect alone: the manager exists before the page is fetched.
        ActivityManager::singleton();
        page = ActivityUI::singleton();
    }

    // A missing text or picture fails the test here, even when its own checks passed.
    ~ActivityTest() override { EXPECT_THAT(engine::MissingContent::take(), IsEmpty()); }

    // Each quest at level 1 in that state, sorted as the server asks.
    void deliverQuests(std::initializer_list<std::pair<int, int>> quests)
    {
        // The same frame as the achievements use: the count at 8, then 16 bytes a quest. The
        // progress, the last four bytes of each, is not written here.
        MessageWriter list = serverFrame(1930, 12 + 16 * quests.size()).i32(4, 5).u32(8, quests.size());
        size_t offset = 12;
        for (const auto& [id, state] : quests)
        {
            list.i32(offset, id).u32(offset + 4, 1).i32(offset + 8, state);
            offset += 16;
        }
        server.deliver(list);
    }

    // The order of the parameters is not that of the frame: deliverSign(false, 7, 3) puts 3, the
    // days in a row, at offset 8 and 7, the day of the calendar, at 16.
    void deliverSign(bool signedToday, int signDay, int continueDay)
    {
        server.deliver(
            serverFrame(1131, 24).u8(4, signedToday).i32(8, continueDay).i32(12, 1).i32(16, signDay).i32(20, 1));
    }

    void openTasks()
    {
        page->showUI(true);
        settle();
    }

    void openSignIn()
    {
        // The entry that the pop-up queue uses opens the window on the sign-in tab, where showUI
        // opens it on the tasks.
        page->onPopWindow();
        settle();
    }

    // The table has no name in the layout, so it is found by its type among the holder's children.
    CUITableView& table(const char* holder) const
    {
        for (engine::Node* child : page->member(holder).node()->getChildren())
        {
            if (auto* table = dynamic_cast<CUITableView*>(child))
                return *table;
        }
        // Throwing ends the test with a clear error, where a null would have to be checked by each
        // caller.
        throw std::logic_error("no table");
    }

    template <class Row>
    Row& row(const char* holder, unsigned index) const
    {
        // The row's widget is the child of the cell with the tag 1. A row of another type throws
        // std::bad_cast.
        return dynamic_cast<Row&>(*table(holder).cellAtIndex(index)->getChildByTag(1));
    }

    Widget task(unsigned index, const std::string& name) const
    {
        return row<ActivityCellUI>("m_pLayerActivity", index).member(name);
    }

    Widget day(unsigned index, const std::string& name) const
    {
        return row<SignCellUI>("m_pTableSign", index).member(name);
    }

    bool isEnabled(const char* name) const { return page->member(name).as<engine::Control>()->isEnabled(); }
    std::string text(const char* name) const { return page->member(name).text(); }

    FakeServer server;
    // This is the game's shared player, bound before the constructor's body runs, so the Init
    // there resets the state that an earlier test may have left.
    Player& player = *GetMainPlayer();
    ActivityUI* page = nullptr;
};
} // namespace

TEST_F(ActivityTest, ATaskRowShowsItsRewardsAndWhatCanBeDone)
{
    // The finished task is sent first and shown last. Tasks that can be collected (2) come first,
    // those under way (0) next and finished ones (3) at the end, so the rows are 103, 104, 105 and
    // 106.
    deliverQuests({{106, 3}, {105, 0}, {104, 2}, {103, 2}});
    openTasks();
    EXPECT_TRUE(page->member("m_pImgActivitySel").isVisible());
    EXPECT_TRUE(page->member("m_pImgSignUnsel").isVisible());
    EXPECT_FALSE(page->member("m_pLayerSign").isVisible());

    EXPECT_TRUE(task(0, "m_pBtnGetReward").isVisible());
    EXPECT_FALSE(task(0, "m_pLayerGo").isVisible());
    // The first two rows have different backgrounds.
    EXPECT_TRUE(task(0, "m_pImgBg_02").isVisible());
    EXPECT_FALSE(task(0, "m_pImgBg_01").isVisible());
    EXPECT_TRUE(task(1, "m_pImgBg_01").isVisible());

    // The item of the first reward takes the first item slot, the elixir of the second the first currency slot.
    EXPECT_TRUE(task(2, "m_pLayerGo").isVisible());
    EXPECT_EQ(task(2, "m_pTextActivitiesInfo").text(), "Progress: 0/1");
    // Each kind of reward counts its own slots, so one item and one currency leave the second slot
    // of both kinds empty.
    EXPECT_TRUE(task(2, "m_pLayerReward_1").isVisible());
    EXPECT_FALSE(task(2, "m_pLayerReward_2").isVisible());
    EXPECT_EQ(task(2, "m_pTextItemNum_1").text(), "x1");
    EXPECT_TRUE(task(2, "m_pImgRewardTypeIcon_1").isVisible());
    EXPECT_FALSE(task(2, "m_pImgRewardTypeIcon_2").isVisible());
    EXPECT_EQ(task(2, "m_pTextRewardValue_1").text(), "500");

    // A finished task shows its closing word in place of the progress and the button.
    EXPECT_TRUE(task(3, "m_pTextOver").isVisible());
    EXPECT_FALSE(task(3, "m_pTextActivitiesInfo").isVisible());
    EXPECT_FALSE(task(3, "m_pBtnGetReward").isVisible());
}

TEST_F(ActivityTest, CollectingAsksTheServerUnlessTheGoldHasNoRoom)
{
    player.SetMaxMoney(1000);
    // The store is full, 1000 of 1000, so the gold of task 104 has nowhere to go.
    player.SetMoney(1000);
    deliverQuests({{103, 2}, {104, 2}});
    openTasks();

    tap(task(1, "m_pBtnGetReward"));
    // Row 1 is the gold task. Its tap must send nothing, while the gems of row 0 are not held back
    // by the full store.
    EXPECT_THAT(server.takeRequests(), IsEmpty());
    tap(task(0, "m_pBtnGetReward"));
    // 67 is hexadecimal for 103, the id of the quest, lowest byte first.
    EXPECT_THAT(server.takeRequests(), ElementsAre("1934: 67000000"));

    // The server's word moves the collected task to the end, done.
    server.deliver(serverFrame(1931, 20).i32(4, 103).i32(8, 1).i32(12, 3));
    // Task 103 has gone below 104, which now stands in row 0 and can still be collected.
    EXPECT_TRUE(task(1, "m_pTextOver").isVisible());
    EXPECT_TRUE(task(0, "m_pBtnGetReward").isVisible());
}

TEST_F(ActivityTest, AGoButtonLeadsOnUnlessTheArenaIsNotBuilt)
{
    deliverQuests({{102, 0}, {115, 0}});
    openTasks();

    // The player has no arena, so the tap leaves the window open and sends nothing.
    tap(task(0, "m_pLayerGo"));
    settle();
    EXPECT_TRUE(isOpen("activities"));
    EXPECT_THAT(server.takeRequests(), IsEmpty());

    tap(task(1, "m_pLayerGo"));
    settle();
    // 73 is hexadecimal for 115. This task reports itself to the server and closes the window.
    EXPECT_THAT(server.takeRequests(), ElementsAre("1933: 73000000"));
    EXPECT_FALSE(isOpen("activities"));
}

TEST_F(ActivityTest, TheSignInPageFollowsTheServer)
{
    deliverSign(false, 7, 3);
    // The reply alone selects today's day; the window has not been opened yet.
    EXPECT_EQ(page->getSelDay(), 7);
    openSignIn();
    EXPECT_EQ(page->getCurrentTab(), ActivityUI::kTabSign);
    EXPECT_TRUE(page->member("m_pImgSignCircleNum").isVisible());
    EXPECT_EQ(text("m_pTextReceivable"), textOf("m_sign_pop1").str());
    EXPECT_TRUE(isEnabled("m_pBtnReceive"));
    // On the third day in a row, not yet signed, slots 1 and 2 are taken and slot 3 is the one on
    // offer.
    for (const auto& [slot, taken] : {std::pair{1, true}, {2, true}, {3, false}, {4, false}, {5, false}})
    {
        EXPECT_EQ(page->member(numbered("m_pImgGetRewardGray", slot)).isVisible(), !taken) << slot;
        EXPECT_EQ(page->member(numbered("m_pLayerEffect_", slot)).isVisible(), taken) << slot;
    }
    // The second row holds the days 6 to 10: day 6 is signed, day 7 is today's and selected.
    EXPECT_TRUE(day(1, "m_pImgFlag1").isVisible());
    EXPECT_FALSE(day(1, "m_pImgFlag2").isVisible());
    EXPECT_TRUE(day(1, "m_pImgSelect_2").isVisible());

    tap(page->member("m_pBtnReceive"));
    // The request has no body: the client does not say which day it signs.
    EXPECT_THAT(server.takeRequests(), ElementsAre("1130"));

    // The same days again, now signed. Day 7 and slot 3 change from on offer to taken, and the
    // button and the reminder go.
    deliverSign(true, 7, 3);
    EXPECT_FALSE(isEnabled("m_pBtnReceive"));
    EXPECT_EQ(text("m_pTextReceivable"), textOf("m_sign_pop2").str());
    EXPECT_FALSE(page->member("m_pImgSignCircleNum").isVisible());
    EXPECT_TRUE(page->member("m_pLayerEffect_3").isVisible());
    EXPECT_TRUE(day(1, "m_pImgFlag2").isVisible());
    // The row of today has played its effect.
    EXPECT_FALSE(page->isSignEffectPending());
}

TEST_F(ActivityTest, ASelectedDaySaysWhetherAndWhenItCanBeHad)
{
    deliverSign(false, 7, 3);
    openSignIn();

    tap(day(1, "m_pBtn3"));
    // A row holds five days, so button 3 of row 1 is day 5 * 1 + 3 = 8.
    EXPECT_EQ(page->getSelDay(), 8);
    EXPECT_TRUE(day(1, "m_pImgSelect_3").isVisible());
    // Day 7, selected until now, must lose its mark.
    EXPECT_FALSE(day(1, "m_pImgSelect_2").isVisible());

    struct Case
    {
        int day;
        std::string text;
        bool effect;
        bool enabled;
    };
    // One day of each sort: day 5 is behind and counts as received, day 7 is today's and can be
    // had, and day 9 is ahead and names the day to come back.
    for (const Case& expected :
         {Case{5, textOf("m_sign_pop2").str(), true, false}, Case{7, textOf("m_sign_pop1").str(), false, true},
          Case{9, "Sign in on day 9 to receive it", false, false}})
    {
        page->selDay(expected.day);
        EXPECT_EQ(text("m_pTextReceivable"), expected.text) << expected.day;
        EXPECT_EQ(page->member("m_pLayerEffect").isVisible(), expected.effect) << expected.day;
        EXPECT_EQ(isEnabled("m_pBtnReceive"), expected.enabled) << expected.day;
    }
}

TEST_F(ActivityTest, ACalendarRowMarksSignedDaysAndBlanksThoseWithoutReward)
{
    SignCellUI* cell = SignCellUI::createCell(nullptr);
    ASSERT_NE(cell, nullptr);
    // Row 0 holds the days 1 to 5. Day 3 is today's and gets its flag when it is signed; the days
    // before it have theirs already.
    cell->showCell(0, {.signedToday = false, .signDay = 3, .signNum = 1});
    EXPECT_EQ(cell->member("m_pTextDay1").text(), "Day 1");
    EXPECT_TRUE(cell->member("m_pImgFlag2").isVisible());
    EXPECT_FALSE(cell->member("m_pImgFlag3").isVisible());
    EXPECT_EQ(cell->member("m_pTextSignNum3").text(), "x1");
    cell->showCell(0, {.signedToday = true, .signDay = 3, .signNum = 1});
    EXPECT_TRUE(cell->member("m_pImgFlag3").isVisible());

    // The sample calendar ends at day 30.
    cell->showCell(6, {.signedToday = false, .signDay = 3, .signNum = 1});
    // Row 6 begins at day 6 * 5 + 1 = 31. The number of the day is written even though there is no
    // reward to show beside it.
    EXPECT_EQ(cell->member("m_pTextDay1").text(), "Day 31");
    EXPECT_FALSE(cell->member("m_pImgFlag1").isVisible());
    for (const char* blank : {"m_pImgBg1", "m_pTextSignNum1", "m_pImgSignQuality1"})
        EXPECT_FALSE(cell->member(blank).isVisible()) << blank;
}

TEST_F(ActivityTest, EachSignEffectStandsInItsLayerWhereItsOwnLayoutPlacesIt)
{
    // The effect's root stands at (7, 9) in its own layout, a place that no default would give.
    // The file is written before the window and the cells that use it are opened.
    m_content.write("resource/ui/effect/e_u_sign.ccbi", R"(<layout><CCNode pos="7,9"/>
        <timeline name="1" duration="1"/><timeline name="2" duration="1"/></layout>)");
    openTasks();
    for (const std::string holder : {"m_pLayerEffect_1", "m_pLayerEffect_5", "m_pLayerEffect"})
    {
        const auto& effects = page->member(holder).node()->getChildren();
        // Exactly one effect in a holder: a second one would mean that it was added twice.
        ASSERT_EQ(effects.size(), 1u) << holder;
        EXPECT_EQ(effects[0]->getPosition(), engine::Point(7, 9)) << holder;
    }
    // So in a day of the calendar.
    SignCellUI* cell = SignCellUI::createCell(nullptr);
    ASSERT_NE(cell, nullptr);
    for (const std::string holder : {"m_pLayerEffect_1", "m_pLayerEffect_5"})
    {
        const auto& effects = cell->member(holder).node()->getChildren();
        ASSERT_EQ(effects.size(), 1u) << holder;
        EXPECT_EQ(effects[0]->getPosition(), engine::Point(7, 9)) << holder;
    }
}

namespace
{
// Stands for the next window in the queue: it counts how often it is opened and calls itself
// visible from the first time on.
struct QueuedWindow : IPopWindow
{
    int opened = 0;
    void onPopWindow() override { ++opened; }
    bool isWinVisible() override { return opened > 0; }
};
} // namespace

TEST_F(ActivityTest, ClosingHandsThePopUpQueueOnOnlyFromTheSignInTab)
{
    QueuedWindow next;
    CPopWindowManager::singleton()->regObserver(E_POP_WINDOW::WebAnnounce, &next);
    openTasks();
    page->closeUI(true);
    settle();
    // Closed on the task tab, the window leaves the queue alone, for it was not the queue that
    // opened it there.
    EXPECT_EQ(next.opened, 0);
    openSignIn();
    EXPECT_EQ(page->getCurrentTab(), 1);
    page->closeUI(true);
    settle();
    // Closed on the sign-in tab, it passes the turn on, once.
    EXPECT_EQ(next.opened, 1);
    page->refresh();
    // Refreshing the closed window does not put it back on its first tab.
    EXPECT_EQ(page->getCurrentTab(), 1);
}

TEST_F(ActivityTest, TheStripShowsEachSlotsRewardAndADayAtMostTwoFurtherAwards)
{
    deliverSign(false, 7, 3);
    openSignIn();
    // Slot 1: currency 2, 300; slot 3: item 1, count 1; slot 4: currency 1, count 10.
    EXPECT_TRUE(page->member("m_pImgSignGem1").isVisible());
    // Currency and items use different widgets of the same slot. The one not in use must be
    // hidden, together with the frame, which belongs to the item.
    EXPECT_FALSE(page->member("m_pImgContinuousAward1").isVisible());
    EXPECT_FALSE(page->member("m_pImgRewardFrame1").isVisible());
    EXPECT_EQ(text("m_pSignDayNum1"), "x300");
    EXPECT_TRUE(page->member("m_pImgContinuousAward3").isVisible());
    EXPECT_FALSE(page->member("m_pImgSignGem3").isVisible());
    EXPECT_TRUE(page->member("m_pImgRewardFrame3").isVisible());
    EXPECT_EQ(text("m_pSignDayNum3"), "x1");
    EXPECT_EQ(text("m_pSignDayNum4"), "x10");
    page->selDay(30);
    // Day 30 has two further awards beside its own reward, so both icons are in use.
    EXPECT_TRUE(page->member("m_pImgAwardIcon2").isVisible());
    EXPECT_EQ(text("m_pTextAwardCount1"), "x50");
    EXPECT_EQ(text("m_pTextSignNum"), "x5");
    page->selDay(1);
    // Day 1 has none. It is selected after day 30 on purpose, since what that day showed must be
    // cleared.
    for (const char* hidden : {"m_pImgAwardIcon1", "m_pTextAwardCount1", "m_pImgAwardIcon2", "m_pTextAwardCount2"})
        EXPECT_FALSE(page->member(hidden).isVisible()) << hidden;
    // A reply while hidden moves the selection to today.
    page->_clkTab(0);
    page->closeUI(true);
    settle();
    deliverSign(false, 9, 4);
    // The selection was on day 1 and moves to 9, today's day in the new reply.
    EXPECT_EQ(page->getSelDay(), 9);
    // Selecting a day past the calendar leaves the panel as it was.
    openSignIn();
    page->selDay(40);
    // The calendar ends at day 30. The text is still the one of day 9, which can be had today.
    EXPECT_EQ(text("m_pTextReceivable"), textOf("m_sign_pop1").str());
}

TEST_F(ActivityTest, ARewardTakesTheFormatOfItsOwnNumberWhicheverSlotItFills)
{
    // Each amount label has a key of its own, so that the format a reward takes shows whose key it was.
    m_content.write("resource/ui/activities_cell.ccbi", R"(<layout><CUILayer size="864,120">
        <label name="m_pTextActivitiesInfo" text="act_task_progress"/>
        <symbol name="m_pImgRewardTypeIcon_1" _symbol="gem"/><symbol name="m_pImgRewardTypeIcon_2" _symbol="gem"/>
        <label name="m_pTextRewardValue_1" text="act_task_amount"/><label name="m_pTextRewardValue_2" text="m_sign_num"/>
        <box name="m_pLayerReward_1" size="64,64"><label name="m_pTextItemNum_1" text="act_task_amount"/>
            <CCSprite name="m_pImgItemIcon_1" frame="ui/symbol/chest.png"/>
            <CCSprite name="m_pImgActivtyQuality1" frame="ui/icon/icon_common_frame_highlight.png"/></box>
        <box name="m_pLayerReward_2" size="64,64"><label name="m_pTextItemNum_2" text="act_task_count"/></box>
        <button name="m_pBtnGetReward" size="120,56"/><button name="m_pLayerGo" size="120,56"/>
        <label name="m_pTextOver" text="act_task_done"/><label name="m_pTextGetReward" text="act_task_collect"/>
        <label name="m_pTextGo" text="act_task_go"/><card name="m_pImgBg_01"/><card name="m_pImgBg_02"/>
        <CCSprite name="m_pImgActivitiesType" frame="ui/symbol/task.png"/>
        <label name="m_pTextActivitiesName" text="act_task_name"/></CUILayer></layout>)");
    // 108 loops to a target of 10, 107 has a target of 1; 105 gives an item first and elixir second.
    server.deliver(serverFrame(1930, 12 + 16 * 3)
                       .i32(4, 5)
                       .u32(8, 3)
                       .i32(12, 108)
                       .u32(16, 1)
                       .i32(20, 0)
                       .u32(24, 12)
                       .i32(28, 107)
                       .u32(32, 1)
                       .i32(36, 0)
                       .u32(40, 3)
                       .i32(44, 105)
                       .u32(48, 1)
                       .i32(52, 0)
                       .u32(56, 0));
    // The cell is filled directly, without a window or a table around it.
    ActivityCellUI* cell = ActivityCellUI::createActivityCell(nullptr);
    ASSERT_NE(cell, nullptr);
    const auto& tasks = ActivityManager::singleton()->getTasks();
    // The manager sorts its list, so the index of a quest is looked up by its id and not taken
    // from the order in the frame.
    const auto at = [&](int id) {
        for (size_t index = 0; index < tasks.size(); ++index)
            if (tasks[index]->id == id)
                return static_cast<int>(index);
        return -1;
    };
    cell->setActivityCellByIdx(at(108));
    // A task that loops shows its progress past the target, 12 of 10.
    EXPECT_EQ(cell->member("m_pTextActivitiesInfo").text(), "Progress: 12/10");
    cell->setActivityCellByIdx(at(107));
    // One that does not loop stops at the target: the 3 that were sent show as 1.
    EXPECT_EQ(cell->member("m_pTextActivitiesInfo").text(), "Progress: 1/1");
    cell->setActivityCellByIdx(at(105));
    EXPECT_TRUE(cell->member("m_pLayerReward_1").isVisible());
    EXPECT_FALSE(cell->member("m_pLayerReward_2").isVisible());
    // The item is the first reward and fills the first item slot, so the key of label 1 gives a
    // bare number. The key of label 2 would have added an x.
    EXPECT_EQ(cell->member("m_pTextItemNum_1").text(), "1");
    EXPECT_TRUE(cell->member("m_pTextRewardValue_1").isVisible());
    EXPECT_FALSE(cell->member("m_pTextRewardValue_2").isVisible());
    // The elixir is the second reward but fills the first currency slot. It takes the key of label
    // 2, m_sign_num, and so reads x500 and not 500.
    EXPECT_EQ(cell->member("m_pTextRewardValue_1").text(), "x500");
    EXPECT_TRUE(cell->member("m_pLayerGo").isVisible());
    // Past the list: everything hidden, the quest kept.
    cell->setActivityCellByIdx(static_cast<int>(tasks.size()));
    EXPECT_FALSE(cell->member("m_pLayerGo").isVisible());
    EXPECT_FALSE(cell->member("m_pLayerReward_1").isVisible());
    // Hiding the row does not clear its quest, so the id is still the last one shown. A negative
    // index leaves it alone too.
    EXPECT_EQ(cell->getQuestID(), 105);
    cell->setActivityCellByIdx(-1);
    EXPECT_EQ(cell->getQuestID(), 105);
}

TEST_F(ActivityTest, AProgressOrAmountWhoseFormatTheTextTableLacksIsLeftAsItStood)
{
    // Neither key is in the text table, so there is no format to put a number into.
    m_content.write("resource/ui/activities_cell.ccbi", R"(<layout><CUILayer size="864,120">
        <label name="m_pTextActivitiesInfo" text="no_such_progress"/>
        <label name="m_pTextRewardValue_1" text="no_such_amount"/></CUILayer></layout>)");
    deliverQuests({{104, 0}});
    ActivityCellUI* cell = ActivityCellUI::createActivityCell(nullptr);
    ASSERT_NE(cell, nullptr);
    // The label is hidden and given a text of its own beforehand, so that both its visibility and
    // its words can be seen to stay.
    cell->member("m_pTextActivitiesInfo").hide().setPlainText("before");
    cell->member("m_pTextRewardValue_1").setPlainText("before");
    cell->setActivityCellByIdx(0);
    EXPECT_FALSE(cell->member("m_pTextActivitiesInfo").isVisible());
    EXPECT_EQ(cell->member("m_pTextActivitiesInfo").text(), "before");
    // The amount differs from the progress: its label is shown, and just the text is left as it
    // was.
    EXPECT_TRUE(cell->member("m_pTextRewardValue_1").isVisible());
    EXPECT_EQ(cell->member("m_pTextRewardValue_1").text(), "before");
    // The missing keys were intended. Taking them empties the record, which the fixture's
    // destructor expects to find empty.
    engine::MissingContent::take();
}

TEST_F(ActivityTest, AMemberOfAnotherKindIsLeftAsItsLayoutDrawsIt)
{
    // Some members below are of another kind than the dialog expects; the layers, m_pImgSignUnsel, m_pImgSignGem1
    // and m_pLayerEffect_2 are of their own.
    m_content.write("resource/ui/activities.ccbi", R"(<layout><CUILayer size="940,660">
        <CUILayer name="m_pLayerActivity" size="400,300"/>
        <CUILayer name="m_pLayerSign" size="400,300"/>
        <CUILayer name="m_pTableSign" size="400,300"/>
        <CCSprite name="m_pImgActivityUnsel" frame="ui/kit/badge.png"/>
        <CCScale9Sprite name="m_pImgSignUnsel" frame="ui/kit/button_plain.png" insets="18" size="50,50"/>
        <CCScale9Sprite name="m_pImgContinuousAward3" frame="ui/kit/button_plain.png" insets="18" size="50,50"
                        visible="false"/>
        <CCSprite name="m_pImgSignGem1" frame="ui/kit/badge.png" visible="false"/>
        <CCLabelTTF name="m_pTextReceivable" text="as laid out"/>
        <CCNode name="m_pLayerEffect_1"/>
        <CUILayer name="m_pLayerEffect_2"/>
        <CCScale9Sprite name="m_pLayerEffect" frame="ui/kit/button_plain.png" insets="18" size="50,50"/>
        <CCSprite name="m_pCloseButton" frame="ui/kit/badge.png"/>
    </CUILayer></layout>)");
    deliverSign(false, 7, 3);
    openSignIn();
    // The tab must have changed although several members are of the wrong kind, or the checks
    // below would say nothing.
    ASSERT_EQ(page->getCurrentTab(), ActivityUI::kTabSign);
    // This one is the nine-slice that the dialog expects, so it is hidden while its tab is
    // selected.
    EXPECT_FALSE(page->member("m_pImgSignUnsel").isVisible());
    // Slot 3 holds an item and slot 1 currency (sample table): a nine-slice is no greyable sprite; a greyable is.
    EXPECT_FALSE(page->member("m_pImgContinuousAward3").isVisible());
    EXPECT_TRUE(page->member("m_pImgSignGem1").isVisible());
    // The label is of another kind than the dialog writes to, so the words of the layout remain.
    EXPECT_EQ(text("m_pTextReceivable"), "as laid out");
    EXPECT_THAT(page->member("m_pLayerEffect_1").node()->getChildren(), IsEmpty());
    // The effect goes into a CUILayer; the plain node before it and the nine-slice after it stay
    // empty.
    EXPECT_EQ(page->member("m_pLayerEffect_2").node()->getChildren().size(), 1u);
    EXPECT_THAT(page->member("m_pLayerEffect").node()->getChildren(), IsEmpty());
    // The tasks' tab hides its unselected look, but a sprite where a nine-slice belongs is not the dialog's.
    page->_clkTab(ActivityUI::kTabActivities);
    EXPECT_TRUE(page->member("m_pImgActivityUnsel").isVisible());
    // Whatever this layout's gaps have put on record is taken here, before the destructor looks.
    engine::MissingContent::take();
}
