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
        engine::Files::setWritablePath(m_content.path());
        player.Init();
        ActivityManager::singleton();
        page = ActivityUI::singleton();
    }

    ~ActivityTest() override { EXPECT_THAT(engine::MissingContent::take(), IsEmpty()); }

    // Each quest at level 1 in that state, sorted as the server asks.
    void deliverQuests(std::initializer_list<std::pair<int, int>> quests)
    {
        MessageWriter list = serverFrame(1930, 12 + 16 * quests.size()).i32(4, 5).u32(8, quests.size());
        size_t offset = 12;
        for (const auto& [id, state] : quests)
        {
            list.i32(offset, id).u32(offset + 4, 1).i32(offset + 8, state);
            offset += 16;
        }
        server.deliver(list);
    }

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
        page->onPopWindow();
        settle();
    }

    CUITableView& table(const char* holder) const
    {
        for (engine::Node* child : page->member(holder).node()->getChildren())
        {
            if (auto* table = dynamic_cast<CUITableView*>(child))
                return *table;
        }
        throw std::logic_error("no table");
    }

    template <class Row>
    Row& row(const char* holder, unsigned index) const
    {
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
    Player& player = *GetMainPlayer();
    ActivityUI* page = nullptr;
};
} // namespace

TEST_F(ActivityTest, ATaskRowShowsItsRewardsAndWhatCanBeDone)
{
    deliverQuests({{106, 3}, {105, 0}, {104, 2}, {103, 2}});
    openTasks();
    EXPECT_TRUE(page->member("m_pImgActivitySel").isVisible());
    EXPECT_TRUE(page->member("m_pImgSignUnsel").isVisible());
    EXPECT_FALSE(page->member("m_pLayerSign").isVisible());

    EXPECT_TRUE(task(0, "m_pBtnGetReward").isVisible());
    EXPECT_FALSE(task(0, "m_pLayerGo").isVisible());
    EXPECT_TRUE(task(0, "m_pImgBg_02").isVisible());
    EXPECT_FALSE(task(0, "m_pImgBg_01").isVisible());
    EXPECT_TRUE(task(1, "m_pImgBg_01").isVisible());

    // The item of the first reward takes the first item slot, the elixir of the second the first currency slot.
    EXPECT_TRUE(task(2, "m_pLayerGo").isVisible());
    EXPECT_EQ(task(2, "m_pTextActivitiesInfo").text(), "Progress: 0/1");
    EXPECT_TRUE(task(2, "m_pLayerReward_1").isVisible());
    EXPECT_FALSE(task(2, "m_pLayerReward_2").isVisible());
    EXPECT_EQ(task(2, "m_pTextItemNum_1").text(), "x1");
    EXPECT_TRUE(task(2, "m_pImgRewardTypeIcon_1").isVisible());
    EXPECT_FALSE(task(2, "m_pImgRewardTypeIcon_2").isVisible());
    EXPECT_EQ(task(2, "m_pTextRewardValue_1").text(), "500");

    EXPECT_TRUE(task(3, "m_pTextOver").isVisible());
    EXPECT_FALSE(task(3, "m_pTextActivitiesInfo").isVisible());
    EXPECT_FALSE(task(3, "m_pBtnGetReward").isVisible());
}

TEST_F(ActivityTest, CollectingAsksTheServerUnlessTheGoldHasNoRoom)
{
    player.SetMaxMoney(1000);
    player.SetMoney(1000);
    deliverQuests({{103, 2}, {104, 2}});
    openTasks();

    tap(task(1, "m_pBtnGetReward"));
    EXPECT_THAT(server.takeRequests(), IsEmpty());
    tap(task(0, "m_pBtnGetReward"));
    EXPECT_THAT(server.takeRequests(), ElementsAre("1934: 67000000"));

    // The server's word moves the collected task to the end, done.
    server.deliver(serverFrame(1931, 20).i32(4, 103).i32(8, 1).i32(12, 3));
    EXPECT_TRUE(task(1, "m_pTextOver").isVisible());
    EXPECT_TRUE(task(0, "m_pBtnGetReward").isVisible());
}

TEST_F(ActivityTest, AGoButtonLeadsOnUnlessTheArenaIsNotBuilt)
{
    deliverQuests({{102, 0}, {115, 0}});
    openTasks();

    tap(task(0, "m_pLayerGo"));
    settle();
    EXPECT_TRUE(isOpen("activities"));
    EXPECT_THAT(server.takeRequests(), IsEmpty());

    tap(task(1, "m_pLayerGo"));
    settle();
    EXPECT_THAT(server.takeRequests(), ElementsAre("1933: 73000000"));
    EXPECT_FALSE(isOpen("activities"));
}

TEST_F(ActivityTest, TheSignInPageFollowsTheServer)
{
    deliverSign(false, 7, 3);
    EXPECT_EQ(page->getSelDay(), 7);
    openSignIn();
    EXPECT_EQ(page->getCurrentTab(), ActivityUI::kTabSign);
    EXPECT_TRUE(page->member("m_pImgSignCircleNum").isVisible());
    EXPECT_EQ(text("m_pTextReceivable"), textOf("m_sign_pop1").str());
    EXPECT_TRUE(isEnabled("m_pBtnReceive"));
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
    EXPECT_THAT(server.takeRequests(), ElementsAre("1130"));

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
    EXPECT_EQ(page->getSelDay(), 8);
    EXPECT_TRUE(day(1, "m_pImgSelect_3").isVisible());
    EXPECT_FALSE(day(1, "m_pImgSelect_2").isVisible());

    struct Case
    {
        int day;
        std::string text;
        bool effect;
        bool enabled;
    };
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
    cell->showCell(0, {.signedToday = false, .signDay = 3, .signNum = 1});
    EXPECT_EQ(cell->member("m_pTextDay1").text(), "Day 1");
    EXPECT_TRUE(cell->member("m_pImgFlag2").isVisible());
    EXPECT_FALSE(cell->member("m_pImgFlag3").isVisible());
    EXPECT_EQ(cell->member("m_pTextSignNum3").text(), "x1");
    cell->showCell(0, {.signedToday = true, .signDay = 3, .signNum = 1});
    EXPECT_TRUE(cell->member("m_pImgFlag3").isVisible());

    // The sample calendar ends at day 30.
    cell->showCell(6, {.signedToday = false, .signDay = 3, .signNum = 1});
    EXPECT_EQ(cell->member("m_pTextDay1").text(), "Day 31");
    EXPECT_FALSE(cell->member("m_pImgFlag1").isVisible());
    for (const char* blank : {"m_pImgBg1", "m_pTextSignNum1", "m_pImgSignQuality1"})
        EXPECT_FALSE(cell->member(blank).isVisible()) << blank;
}

TEST_F(ActivityTest, EachSignEffectStandsInItsLayerWhereItsOwnLayoutPlacesIt)
{
    m_content.write("resource/ui/effect/e_u_sign.ccbi", R"(<layout><CCNode pos="7,9"/>
        <timeline name="1" duration="1"/><timeline name="2" duration="1"/></layout>)");
    openTasks();
    for (const std::string holder : {"m_pLayerEffect_1", "m_pLayerEffect_5", "m_pLayerEffect"})
    {
        const auto& effects = page->member(holder).node()->getChildren();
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
