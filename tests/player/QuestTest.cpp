#include "PlayerDataTest.h"
#include "player/Player.h"
#include "player/tasks/ActivityManager.h"
#include "ui/TipUIMgr.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace
{
class QuestTest : public PlayerDataTest
{
protected:
    QuestTest()
    {
        give("quest", R"(<Quests>
            <Quest ID="1" System="1"><Level/><Level/><Level/></Quest>
            <Quest ID="11" System="2" SortType="2"><Level Reward1="1,2,500" Reward2="2,1,3"/></Quest>
            <Quest ID="12" System="2" SortType="1"><Level/></Quest>
            <Quest ID="13" System="2" SortType="1"><Level/></Quest>
            <Quest ID="113" System="2" SortType="9"><Level/></Quest>
        </Quests>)");
    }

    void update(int id, int level, int state)
    {
        server.deliver(serverFrame(1931, 20).i32(4, id).i32(8, level).i32(12, state));
    }

    std::vector<int> taskIds() const
    {
        std::vector<int> ids;
        for (const ClientQuestData* task : quests.getTasks())
            ids.push_back(task->id);
        return ids;
    }

    ActivityManager& quests = *ActivityManager::singleton();
};
} // namespace

TEST_F(QuestTest, TasksWithRewardsComeFirstAndFinishedOnesLast)
{
    server.deliver(1930, "05000000 04000000 0b000000 01000000 00000000 00000000 0c000000 01000000 03000000 00000000 "
                         "0d000000 01000000 01000000 00000000 63000000 01000000 02000000 00000000");
    EXPECT_THAT(taskIds(), ElementsAre(13, 11, 12));
    update(113, 1, 2);
    EXPECT_THAT(taskIds(), ElementsAre(113, 13, 11, 12));
    EXPECT_EQ(quests.getTasksGainNum(), 1);

    quests.setActivityShow();
    server.deliver(serverFrame(1932, 8).i32(4, 13));
    EXPECT_THAT(taskIds(), ElementsAre(11, 12));
    reload();
    EXPECT_THAT(taskIds(), IsEmpty());
}

TEST_F(QuestTest, AnAchievementLeavesTheListWhenItsLastLevelIsFinished)
{
    update(1, 3, 2);
    EXPECT_EQ(std::pair(quests.getCompleteAchievementCount(), quests.getAchievementGainNum()), std::pair(2, 1));
    update(1, 3, 3);
    EXPECT_EQ(std::pair(quests.getCompleteAchievementCount(), quests.getMaxAchievementCount()), std::pair(3, 3));
    EXPECT_THAT(quests.getAchievements(), IsEmpty());
}

TEST_F(QuestTest, ARewardOfGoldNeedsRoomAndIsAnnounced)
{
    update(11, 1, 2);
    quests.onRequestGetReward(11);
    EXPECT_THAT(server.takeRequests(), IsEmpty());
    GetMainPlayer()->SetMaxMoney(100);
    quests.onRequestGetReward(11);
    EXPECT_THAT(server.takeRequests(), ElementsAre("1934: 0b000000"));

    TipUIMgr::singleton()->clearAllSystemTips();
    server.deliver(serverFrame(1935, 16).i32(4, 11).i32(8, 1).u8(12, 1));
    EXPECT_THAT(TipUIMgr::singleton()->standingTips(), ElementsAre("Gold +500", testing::StartsWith("Received 3")));
}
