#include "PlayerDataTest.h"
#include "player/Player.h"
#include "player/tasks/ActivityManager.h"
#include "support/CostGrowth.h"
#include "ui/TipUIMgr.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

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

    void update(int id, int level, int state, int progress = 0)
    {
        server.deliver(serverFrame(1931, 20).i32(4, id).i32(8, level).i32(12, state).i32(16, progress));
    }

    static std::vector<int> idsOf(const ActivityManager::QuestList& list)
    {
        std::vector<int> ids;
        for (const ClientQuestData* quest : list)
            ids.push_back(quest->id);
        return ids;
    }

    std::vector<int> taskIds() const { return idsOf(quests.getTasks()); }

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

// A burst of changes leaves both lists, their badges and the count of finished levels as a sort after each message
// leaves them: rewards first, then quests in progress, then finished ones, each by sort key and then by id.
TEST_F(QuestTest, ABurstOfChangesKeepsTheDisplayOrderOfEachMessage)
{
    constexpr int kQuests = 60;
    struct Quest
    {
        int system;
        int sortType;
        int levels;
    };
    std::map<int, Quest> table;
    std::string rows;
    for (int index = 0; index < kQuests; ++index)
    {
        const int id = 500 + index * 37 % kQuests; // Ids out of the order of their rows.
        const Quest quest{.system = index % 3 == 0 ? 2 : 1, .sortType = index * 7 % 4, .levels = 1 + index % 3};
        table[id] = quest;
        rows += "<Quest ID=\"" + std::to_string(id) + "\" System=\"" + std::to_string(quest.system) + "\" SortType=\"" +
                std::to_string(quest.sortType) + "\">";
        for (int level = 0; level < quest.levels; ++level)
            rows += "<Level/>";
        rows += "</Quest>";
    }
    give("quest", "<Quests>" + rows + "</Quests>");

    // The quest lists' own rules, followed here apart from the code: each list in the order that they leave it.
    std::map<int, std::pair<int, int>> held; // Level and state of each quest received.
    std::map<int, std::vector<int>> lists;   // By system.
    const auto keyOf = [&](int id) {
        const int state = held.at(id).second;
        return std::tuple(state != 2, state > 2, table.at(id).sortType, id);
    };
    const auto sortList = [&](int system) {
        std::ranges::sort(lists[system], [&](int one, int other) { return keyOf(one) < keyOf(other); });
    };
    const auto isWhollyFinished = [&](int id) {
        return held.at(id).first == table.at(id).levels && held.at(id).second == 3;
    };
    const auto collectable = [&](int system) {
        return std::ranges::count_if(lists[system], [&](int id) { return held.at(id).second == 2; });
    };
    const auto finishedLevels = [&] {
        int count = 0;
        for (const auto& [id, quest] : held)
        {
            if (table.at(id).system == 1)
                count += isWhollyFinished(id) ? quest.first : quest.first - 1;
        }
        return count;
    };
    const auto add = [&](int id, int level, int state) {
        held[id] = {level, state};
        if (table.at(id).system == 2 || !isWhollyFinished(id))
            lists[table.at(id).system].push_back(id);
    };

    // Half of them come first in a list that is not sorted, and keep the order received.
    MessageWriter list = serverFrame(1930, 12 + 16 * kQuests / 2);
    list.i32(4, 0).i32(8, kQuests / 2);
    for (int entry = 0; entry < kQuests / 2; ++entry)
    {
        const int id = 500 + (kQuests - 1 - entry * 2);
        list.i32(12 + 16 * entry, id).i32(16 + 16 * entry, 1).i32(20 + 16 * entry, entry % 3);
        add(id, 1, entry % 3);
    }
    server.deliver(list);
    ASSERT_EQ(taskIds(), lists[2]);
    ASSERT_EQ(quests.getTasksGainNum(), collectable(2));

    uint32_t seed = 12345;
    const auto next = [&seed](int below) {
        seed = seed * 1103515245 + 12345;
        return static_cast<int>((seed >> 16) % static_cast<uint32_t>(below));
    };
    for (int message = 0; message < 400; ++message)
    {
        const int id = 500 + next(kQuests);
        const int system = table.at(id).system;
        const int level = 1 + next(table.at(id).levels);
        const int state = next(4);
        if (!held.contains(id))
            add(id, level, state);
        held[id] = {level, state};
        if (system == 1 && isWhollyFinished(id))
            std::erase(lists[1], id);
        sortList(system);
        update(id, level, state, message);
        // A task taken off the list, and shown again at its end, as local conditions do.
        if (message == 150)
        {
            const int task = lists[2].front();
            quests.updateActivityShow(task, false);
            std::erase(lists[2], task);
            ASSERT_EQ(taskIds(), lists[2]);
            quests.updateActivityShow(task, true);
            lists[2].push_back(task);
        }
        if (message == 300)
        {
            const int gone = lists[1][lists[1].size() / 2];
            server.deliver(serverFrame(1932, 8).i32(4, gone));
            std::erase(lists[1], gone);
            held.erase(gone);
        }
        ASSERT_EQ(idsOf(quests.getAchievements()), lists[1]) << "after message " << message;
        ASSERT_EQ(taskIds(), lists[2]) << "after message " << message;
        ASSERT_EQ(quests.getAchievementGainNum(), collectable(1)) << "after message " << message;
        ASSERT_EQ(quests.getTasksGainNum(), collectable(2)) << "after message " << message;
        ASSERT_EQ(quests.getCompleteAchievementCount(), finishedLevels()) << "after message " << message;
    }
}

// One visit to the world map moves every quest that counts visits, each in a message of its own, and some reach their
// goal: twice the quests cost about twice as much, where each message sorted the whole list again. A thousand keep the
// move of the rest of the list at each insertion small beside the rest of the work, which took 2,000 near the bound on
// a loaded machine under the sanitizer; sorting the whole list at each message is still some 4 times.
TEST_F(QuestTest, ABurstOfChangesCostsInProportionToIt)
{
    constexpr int kQuests = 1000;
    std::string rows;
    for (int id = 1; id <= 2 * kQuests; ++id)
        rows += "<Quest ID=\"" + std::to_string(id) + "\" System=\"" + std::to_string(1 + id % 2) + "\" SortType=\"" +
                std::to_string(id % 7) + "\"><Level/></Quest>";
    give("quest", "<Quests>" + rows + "</Quests>");
    const CostGrowth growth = growthWhenDoubled([this](int times) {
        const int count = times * kQuests;
        // A frame's length is 16 bits wide.
        std::vector<MessageWriter> lists;
        for (int first = 0; first < count; first += kQuests)
        {
            MessageWriter& list = lists.emplace_back(serverFrame(1930, 12 + 16 * kQuests));
            list.i32(4, first == 0 ? 5 : 4).i32(8, kQuests);
            for (int entry = 0; entry < kQuests; ++entry)
                list.i32(12 + 16 * entry, first + entry + 1).i32(16 + 16 * entry, 1);
        }
        reload();
        for (const MessageWriter& list : lists)
            server.deliver(list);
        // Most move on; every fifteenth reaches its goal.
        std::vector<MessageWriter> burst;
        for (int id = 1; id <= count; ++id)
            burst.push_back(serverFrame(1931, 20).i32(4, id).i32(8, 1).i32(12, id % 15 == 0 ? 2 : 0).i32(16, 1));
        return [this, count, burst = std::move(burst)] {
            for (const MessageWriter& message : burst)
                server.deliver(message);
            ASSERT_EQ(quests.getTasksGainNum() + quests.getAchievementGainNum(), count / 15);
            ASSERT_EQ(quests.getTasks().front()->state, 2);
            ASSERT_EQ(quests.getAchievements().front()->state, 2);
        };
    });
    EXPECT_LT(growth.factor(), 3) << growth;
}
