// The player's tasks and achievements: every quest of the table, each at a level with its progress. Collecting a
// ready reward pays it and moves the quest on to its next level, or finishes it at its last.
#include "data/social/CQuestConfig.h"
#include "standin/Server.h"
#include "standin/base/Archive.h"
#include "standin/features/Bag.h"

namespace standin
{
namespace
{
constexpr int kCollectable = 2;
constexpr int kFinished = 3;
constexpr size_t kRecordSize = 16;

struct QuestState
{
    unsigned level = 1;
    int state = 0;
    unsigned progress = 0;
};

void keep(Archive& archive, QuestState& quest)
{
    archive("level", quest.level)("state", quest.state)("progress", quest.progress);
}

// By quest id: the veteran has feats and tasks to collect, one of them in gold, others under way, and a task done.
const std::map<unsigned, QuestState> kVeteranQuests = {
    {1, {.level = 1, .state = kCollectable, .progress = 2}},
    {2, {.level = 2, .state = 0, .progress = 12}},
    {3, {.level = 1, .state = kCollectable, .progress = 1}},
    {4, {.level = 1, .state = 0, .progress = 1800}},
    {101, {.level = 1, .state = kCollectable, .progress = 3}},
    {102, {.level = 1, .state = 0, .progress = 1}},
    {103, {.level = 1, .state = kCollectable, .progress = 1}},
    {104, {.level = 1, .state = kCollectable, .progress = 1}},
    {106, {.level = 1, .state = kFinished, .progress = 1}},
};

// The new player's first heroes have earned the first feat; the tutorial shows where to collect it.
const std::map<unsigned, QuestState> kNewPlayerQuests = {
    {3, {.level = 1, .state = kCollectable, .progress = 2}},
};

class Quests : public Feature
{
public:
    void install() override
    {
        server().atLogin(LoginPhase::Features, [this] { pushList(); });
        server().onRequest(MsgId::ClaimQuestReward, [this](const MessageReader& request) { collect(request.u32(8)); });
    }

    void loadScenario(Scenario scenario) override
    {
        m_quests = scenario == Scenario::Veteran ? kVeteranQuests : kNewPlayerQuests;
    }

    void keep(Archive& archive) override { archive("quests", m_quests); }

private:
    QuestState& stateOf(unsigned id) { return m_quests[id]; }

    void pushList()
    {
        constexpr int kReplaceAndSort = 5;
        const auto& quests = CQuestConfig::singleton()->getAllQuestCfg();

        MessageWriter list(MsgId::QuestList, 12 + kRecordSize * quests.size());
        list.i32(4, kReplaceAndSort).u32(8, quests.size());
        size_t record = 12;
        for (const auto& [id, quest] : quests)
        {
            const QuestState& state = stateOf(id);
            list.u32(record, id).u32(record + 4, state.level).i32(record + 8, state.state);
            list.u32(record + 12, state.progress);
            record += kRecordSize;
        }
        server().push(list);
    }

    void collect(unsigned id)
    {
        const CQuestConfig* table = CQuestConfig::singleton();
        QuestState& state = stateOf(id);
        const QuestLvCfg* level = table->getQuestLvCfg(id, state.level);
        if (!level || state.state != kCollectable)
            return;
        pay(level->reward1);
        pay(level->reward2);
        const unsigned collectedLevel = state.level;

        const int lastLevel = table->getQuestMaxLv(id);
        if (static_cast<int>(state.level) < lastLevel)
        {
            ++state.level;
            const QuestLvCfg* next = table->getQuestLvCfg(id, state.level);
            state.state = next && state.progress >= static_cast<unsigned>(next->progress) ? kCollectable : 0;
        }
        else
            state.state = kFinished;
        server().push(MessageWriter(MsgId::QuestChanged, 20)
                          .u32(4, id)
                          .u32(8, state.level)
                          .i32(12, state.state)
                          .u32(16, state.progress));
        // After the change: whoever hears of the reward finds the quest at its new level.
        server().push(MessageWriter(MsgId::QuestRewardGranted, 16).u32(4, id).u32(8, collectedLevel).u8(12, 1));
    }

    void pay(const RewardTriple& reward)
    {
        constexpr int kLastBalance = static_cast<int>(Balance::Elixir);
        if (reward.kind == RewardTriple::KindCommonIcon && reward.id >= 1 && reward.id <= kLastBalance)
            server().earn(static_cast<Balance>(reward.id), reward.count);
        else if (reward.kind > RewardTriple::KindCommonIcon)
        {
            if (Bag* bag = server().feature<Bag>())
                bag->add(reward.id, reward.count);
        }
    }

    std::map<unsigned, QuestState> m_quests;
};

const Feature::Registration<Quests> registration("quests");
} // namespace
} // namespace standin
