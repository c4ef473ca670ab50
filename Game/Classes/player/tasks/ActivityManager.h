// The player's quests: the daily tasks and the achievements, in display order, with the HUD's badges for their rewards.
#pragma once

#include "core/CSystemEnvironment.h"
#include "player/DataManager.h"

struct QuestCfg;

struct ClientQuestData
{
    // Lower states are in progress.
    static constexpr int kCollectable = 2;
    static constexpr int kFinished = 3;

    int id = 0;
    unsigned level = 0; // From 1.
    int state = 0;
    unsigned progress = 0;
    const QuestCfg* config = nullptr; // Never null for a held quest.
};

class ActivityManager : public DataManager<ActivityManager>, public ISystemEvent
{
public:
    using QuestList = std::vector<const ClientQuestData*>;

    void init();
    void onReload() override { _clearupAllData(); }

    const ClientQuestData* getTaskData(int questId) const;
    const QuestList& getTasks() const { return m_tasks.quests; }
    // Without those that are finished at their last level.
    const QuestList& getAchievements() const { return m_achievements.quests; }

    // How many rewards wait to be collected.
    int getTasksGainNum() const;
    int getAchievementGainNum() const;
    // Both count each level of an achievement.
    int getMaxAchievementCount() const { return m_achievementLevels; }
    int getCompleteAchievementCount() const { return m_completeAchievementLevels; }

    void setTip();
    // Refuses, with a tip, a reward of gold or elixir whose stores are full.
    void onRequestGetReward(int questId);

    void updateActivityShow(int questId, bool show);
    // Shows or hides the two tasks that depend on local conditions.
    void setActivityShow();

private:
    void onRespTaskInfo(const MessageReader& msg);
    void onRespUpdateTaskInfo(const MessageReader& msg);
    void onRespTaskReward(const MessageReader& msg);
    void onRespDelTask(const MessageReader& msg);

    // A list and how many of its first quests stand in display order, which a quest's change then keeps by moving that
    // quest alone. Quests appended out of order follow them until the list is sorted.
    struct OrderedList
    {
        QuestList quests;
        size_t sortedCount = 0;

        bool isSorted() const { return sortedCount == quests.size(); }
        void sortByComplete();
        // The place of the quest, found by the state that it has now; the end when it is not listed.
        QuestList::iterator find(const ClientQuestData* quest);
        // False when the quest is not listed.
        bool take(const ClientQuestData* quest);
        // At the end, as a list received out of order keeps it.
        void append(const ClientQuestData* quest);
        // Into its place in display order, or at the end of a list out of order.
        void place(const ClientQuestData* quest);
        int collectable() const;
        void clear();
    };

    void _addClientQuestData(const ClientQuestData& quest);
    void _forgetQuest(const ClientQuestData& quest);
    void _clearupAllData();
    void setStarEvaluationQuest();
    void setLinkActivity();

    std::map<int, ClientQuestData> m_quests;
    OrderedList m_tasks;
    OrderedList m_achievements;
    int m_achievementLevels = 0;
    int m_completeAchievementLevels = 0; // What getCompleteAchievementCount() tells, kept as the quests change.
};
