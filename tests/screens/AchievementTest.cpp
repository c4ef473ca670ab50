/*
 * Drives the achievement dialog against a fake server and reads what its rows show. The usual path
 * is deliverList, which sends the quests as a server frame to the ActivityManager, then open, then
 * inRow to reach a widget in a table cell. Taps are checked through the requests that the server
 * has received. The manager and the dialog are singletons, so the fixture sets the manager up
 * before each test and reloads it afterwards. Tests with layouts of their own write them before
 * the dialog is opened.
 */
#include "Engine/nodes/Control.h"
#include "Engine/nodes/Tintable.h"
#include "player/tasks/ActivityManager.h"
#include "screens/activity/AchievementCellUI.h"
#include "screens/activity/AchievementUI.h"
#include "support/FakeServer.h"
#include "support/UITest.h"

using namespace testing;

namespace
{
// The sample quests: 1 has three levels and gems as its first reward, 3 has two levels and a chest.
class AchievementTest : public UITest
{
protected:
    AchievementTest()
    {
        ActivityManager::singleton()->init();
        dialog = AchievementUI::singleton();
    }

    ~AchievementTest() override { ActivityManager::singleton()->onReload(); }

    // Replaces the list: each quest is id, level, state, progress.
    void deliverList(const std::vector<std::array<int, 4>>& quests)
    {
        // Twelve bytes of header, then 16 for each quest: two quests make 44 bytes, with the
        // second starting at 28.
        MessageWriter list = serverFrame(1930, 12 + 16 * quests.size());
        list.i32(4, /*replace and sort*/ 5).u32(8, quests.size());
        for (size_t at = 12; const auto& [id, level, state, progress] : quests)
        {
            list.i32(at, id).i32(at + 4, level).i32(at + 8, state).i32(at + 12, progress);
            at += 16;
        }
        server.deliver(list);
    }

    void open()
    {
        dialog->showUI(true);
        settle();
    }

    Widget inRow(unsigned row, const std::string& name) const
    {
        // The table is the first child of its holder. The cast to a reference below throws
        // std::bad_cast if the cell is of another type.
        const auto* list = dynamic_cast<CUITableView*>(&*dialog->member("m_pListViewRoot").node()->getChildren()[0]);
        return dynamic_cast<AchievementCellUI&>(*list->cellAtIndex(row)).member(name);
    }

    FakeServer server;
    AchievementUI* dialog = nullptr;
};
} // namespace

TEST_F(AchievementTest, ARowShowsItsOwnRewardAndProgressWhateverItShowedBefore)
{
    // Quest 3 stands in row 0 and can be collected; quest 1 stands in row 1, still under way with
    // a progress of 7.
    deliverList({{3, 1, ClientQuestData::kCollectable, 1}, {1, 1, 0, 7}});
    open();
    // The counter is in levels, not quests: three of quest 1 and two of quest 3 make five.
    EXPECT_EQ(member("achievement", "m_pTextDoneValue").text(), "0 / 5");
    EXPECT_TRUE(inRow(0, "m_pImgItemIcon_1").isVisible());
    EXPECT_FALSE(inRow(0, "m_pTextRewardValue").isVisible());
    EXPECT_TRUE(inRow(0, "m_pImgBg_02").isVisible());
    EXPECT_FALSE(inRow(0, "m_pImgBg_01").isVisible());
    // Progress past the target counts as the target.
    EXPECT_EQ(inRow(1, "m_pTextAchievementPro").text(), "2 / 2");
    EXPECT_EQ(inRow(1, "m_pTextRewardValue").text(), "10");
    EXPECT_FALSE(inRow(1, "m_pBtnGetReward").as<engine::Control>()->isEnabled());

    tap(inRow(0, "m_pBtnGetReward"));
    // The body is the quest's id, 3, as four bytes with the lowest first.
    EXPECT_THAT(server.takeRequests(), ElementsAre("1934: 03000000"));

    // The chest's feat is finished at its last level and leaves; its row now shows gems.
    server.deliver(serverFrame(1931, 20).i32(4, 3).i32(8, 2).i32(12, ClientQuestData::kFinished));
    // Both levels of quest 3 now count as done. Quest 1 moves up into row 0, whose cell had shown
    // a chest, so the chest's layer must be hidden again and the gem icon shown.
    EXPECT_EQ(member("achievement", "m_pTextDoneValue").text(), "2 / 5");
    EXPECT_EQ(inRow(0, "m_pTextAchievementName").text(), "Raise your Town Hall to level 2");
    EXPECT_FALSE(inRow(0, "m_pLayerReward_1").isVisible());
    EXPECT_TRUE(inRow(0, "m_pImgRewardTypeIcon").isVisible());
    EXPECT_EQ(inRow(0, "m_pTextRewardValue").text(), "10");
}

TEST_F(AchievementTest, TheTutorialFindsTheRewardButtonOfARowInView)
{
    deliverList({{1, 1, ClientQuestData::kCollectable, 2}});
    open();
    engine::Node* node = nullptr;
    engine::Node* parent = nullptr;
    float x = 0;
    float y = 0;
    // The call fills in a node, its parent and a point in the node's own coordinates.
    ASSERT_TRUE(dialog->getController(node, parent, "cell", 0, x, y));
    EXPECT_EQ(node, parent);
    // The node handed out is the third ancestor of the button, not the button itself.
    EXPECT_EQ(node, inRow(0, "m_pBtnGetReward").node()->getParent()->getParent()->getParent());
    const engine::Point button = centreOf(inRow(0, "m_pBtnGetReward"));
    // Converted to world space, the point must be the centre of the button, so that a pointer
    // placed there hits it.
    EXPECT_NEAR(node->convertToWorldSpace({x, y}).x, button.x, 0.01);
    EXPECT_NEAR(node->convertToWorldSpace({x, y}).y, button.y, 0.01);

    // There is one row, so the indexes on either side of it must fail. Names are matched with
    // their case, and a plain member needs no row.
    for (const int index : {1, -1})
        EXPECT_FALSE(dialog->getController(node, parent, "cell", index, x, y)) << index;
    EXPECT_FALSE(dialog->getController(node, parent, "Cell", 0, x, y));
    EXPECT_TRUE(dialog->getController(node, parent, "m_pCloseButton", 0, x, y));

    dialog->closeUI(true);
    advance();
    EXPECT_TRUE(dialog->getRootNode()) << "it always closes with the animation";
    // The root is still there while the closing animation runs, yet a row can no longer be found.
    EXPECT_FALSE(dialog->getController(node, parent, "cell", 0, x, y));
}

TEST_F(AchievementTest, AMissingTitleOrCaptionKeyShowsInRedAndAMissingCounterKeyLeavesTheCounter)
{
    const engine::Color3 red{255, 0, 0};
    const engine::Color3 green{0, 255, 0};
    // The labels are laid out in green, so red can come just from the style given to a missing
    // key. The counter keeps its green and shows its key as it is.
    addLayout("achievement", R"(<group>
        <label name="m_pTextTitle" text="no_title_key" color="#00ff00"/>
        <label name="m_pTextDone" text="no_caption_key" color="#00ff00"/>
        <label name="m_pTextDoneValue" text="no_counter_key" color="#00ff00"/>
    </group>)");
    open();
    const auto colour = [](const std::string& name) {
        return member("achievement", name).as<engine::Tintable>()->getColor();
    };
    EXPECT_EQ(member("achievement", "m_pTextTitle").text(), "no_title_key");
    EXPECT_EQ(colour("m_pTextTitle"), red);
    EXPECT_EQ(colour("m_pTextDone"), red);
    EXPECT_EQ(member("achievement", "m_pTextDoneValue").text(), "no_counter_key");
    EXPECT_EQ(colour("m_pTextDoneValue"), green);
    // A second pass must not colour the counter either.
    dialog->refresh();
    EXPECT_EQ(colour("m_pTextDoneValue"), green);
}

TEST_F(AchievementTest, AnItemRewardWithoutItsRecordLeavesTheBarAndTheButtonAsTheyWere)
{
    // The reward of quest 3 names the item 999, for which there is no record.
    m_content.write("resource/xml/quest.xml", R"(<Quests>
        <Quest ID="1" Type="1" System="1" SortType="1" Tid="quest_hall_1" Icon="ui/symbol/home.png">
            <Level Progress="2" Tid="quest_hall_1" Reward1="1,1,10" Reward2="0,0,0"/>
        </Quest>
        <Quest ID="3" Type="3" System="1" SortType="3" Tid="quest_heroes_1" Icon="ui/symbol/hero.png">
            <Level Progress="4" Tid="quest_heroes_2" Reward1="3,999,1" Reward2="0,0,0"/>
        </Quest>
    </Quests>)");
    deliverList({{1, 1, ClientQuestData::kCollectable, 2}});
    open();
    // The state that must survive is set up first: quest 1 can be collected, so the button is
    // enabled and the bar is visible.
    ASSERT_TRUE(inRow(0, "m_pBtnGetReward").as<engine::Control>()->isEnabled());
    ASSERT_TRUE(inRow(0, "m_pImgAchievementPro").isVisible());

    // The row is reused for the feat whose chest has no item record: the count shows, nothing after it runs.
    deliverList({{3, 1, 0, 0}});
    dialog->refresh();
    EXPECT_EQ(inRow(0, "m_pTextAchievementName").text(), "Recruit 4 heroes");
    EXPECT_TRUE(inRow(0, "m_pLayerReward_1").isVisible());
    // Quest 3 is still under way, and a row filled to its end would have disabled the button. That
    // it stays enabled shows that the filling stopped at the reward.
    EXPECT_TRUE(inRow(0, "m_pBtnGetReward").as<engine::Control>()->isEnabled());
    EXPECT_TRUE(inRow(0, "m_pImgAchievementPro").isVisible());
}

TEST_F(AchievementTest, TheNameTakesTheStyleOfItsLabelsKeyAndTheWordsOfTheLevels)
{
    const engine::Color3 red{255, 0, 0};
    // The label's own key is missing and its layout colour is green. Red therefore proves that the
    // style comes from the key, while the words come from the quest's level.
    addLayout("achievement_cell", R"(<CUILayer size="832,120">
        <label name="m_pTextAchievementName" text="no_name_key" color="#00ff00"/>
    </CUILayer>)");
    deliverList({{1, 1, 0, 0}});
    open();
    EXPECT_EQ(inRow(0, "m_pTextAchievementName").text(), "Raise your Town Hall to level 2");
    EXPECT_EQ(inRow(0, "m_pTextAchievementName").as<engine::Tintable>()->getColor(), red);
}
