// The player's tasks and achievements: every quest of the table, each at a level with its progress. Collecting a
// ready reward pays it and moves the quest on to its next level, or finishes it at its last.
#include "standin/features/Quests.h"

#include "data/city/BuildingTypeIds.h"
#include "data/social/CQuestConfig.h"
#include "standin/base/Archive.h"
#include "standin/features/Bag.h"
#include "standin/features/city/City.h"
#include "standin/features/raid/Raids.h"

#include <algorithm>
#include <iterator>

namespace standin
{
namespace
{
constexpr int kCollectable = 2;
constexpr int kFinished = 3;
constexpr size_t kRecordSize = 16;
constexpr int kRaid = 2;
constexpr int kVenueRaid = 5;
constexpr int kTutorialRaid = 10;

using QuestState = Quests::State;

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

const Feature::Registration<Quests> registration("quests");
} // namespace

void keep(Archive& archive, Quests::State& quest)
{
    archive("level", quest.level)("state", quest.state)("progress", quest.progress);
}

void Quests::install()
{
    server().atLogin(LoginPhase::Features, [this] { pushList(); });
    server().onRequest(MsgId::ClaimQuestReward, [this](const MessageReader& request) { collect(request.u32(8)); });
    // A raid is a battle on a keep: one from the city, one on a venue's holder, and the lesson's, which counts once.
    const auto countRaid = [this](const RaidReport& raid) {
        const bool isRaid = raid.battleType == kRaid || raid.battleType == kVenueRaid ||
                            (raid.battleType == kTutorialRaid && raid.pays);
        if (!isRaid)
            return;
        advance(quest_type::kRaids);
        if (raid.stars > 0)
            advance(quest_type::kRaidsWon);
    };
    server().feature<Raids>()->onRaidFinished(countRaid);
    server().feature<Raids>()->onLevelFinished(countRaid);
}

// The town hall's level counts as it stands, also where the scenario's quests had it lower, and the day's login is
// done.
void Quests::loadScenario(Scenario scenario)
{
    m_quests = scenario == Scenario::Veteran ? kVeteranQuests : kNewPlayerQuests;
    int hallLevel = 0;
    for (const Building& building : server().feature<City>()->buildings())
    {
        if (building.type == building_type::kTownHall)
            hallLevel = std::max(hallLevel, building.level);
    }
    reach(quest_type::kTownHallLevel, static_cast<unsigned>(hallLevel));
    reach(quest_type::kLogins, 1);
}

void Quests::keep(Archive& archive)
{
    archive("quests", m_quests);
}

void Quests::advance(int type, unsigned amount)
{
    change(type, [amount](unsigned progress) { return progress + amount; });
}

void Quests::reach(int type, unsigned value)
{
    change(type, [value](unsigned progress) { return std::max(progress, value); });
}

// A quest in progress whose level's progress is reached has its reward ready.
void Quests::change(int type, const std::function<unsigned(unsigned)>& progress)
{
    const CQuestConfig* table = CQuestConfig::singleton();
    for (const auto& [id, quest] : table->getAllQuestCfg())
    {
        if (quest.type != type)
            continue;
        QuestState& state = stateOf(id);
        if (state.state == kFinished)
            continue;
        const QuestState before = state;
        state.progress = progress(state.progress);
        const QuestLvCfg* level = table->getQuestLvCfg(id, state.level);
        if (state.state != kCollectable && level && state.progress >= static_cast<unsigned>(level->progress))
            state.state = kCollectable;
        if (state.progress != before.progress || state.state != before.state)
            pushChanged(id);
    }
}

// As many as a frame holds in each: the first drops the quests that the client holds, the last has them sorted.
void Quests::pushList()
{
    constexpr int kDropHeld = 1;
    constexpr int kSortAfterwards = 4;
    constexpr size_t kFirstRecord = 12;
    constexpr size_t kPerFrame = (MsgHead::kMaxFrameSize - kFirstRecord) / kRecordSize;
    const auto& quests = CQuestConfig::singleton()->getAllQuestCfg();

    auto next = quests.begin();
    int flags = kDropHeld;
    do
    {
        const size_t count = std::min<size_t>(kPerFrame, std::distance(next, quests.end()));
        MessageWriter list(MsgId::QuestList, kFirstRecord + kRecordSize * count);
        list.u32(8, count);
        for (size_t record = kFirstRecord; record < kFirstRecord + kRecordSize * count; record += kRecordSize)
        {
            const auto& [id, quest] = *next++;
            const QuestState& state = stateOf(id);
            list.u32(record, id).u32(record + 4, state.level).i32(record + 8, state.state);
            list.u32(record + 12, state.progress);
        }
        server().push(list.i32(4, flags | (next == quests.end() ? kSortAfterwards : 0)));
        flags = 0;
    } while (next != quests.end());
}

void Quests::pushChanged(unsigned id)
{
    const QuestState& state = stateOf(id);
    server().push(MessageWriter(MsgId::QuestChanged, 20)
                      .u32(4, id)
                      .u32(8, state.level)
                      .i32(12, state.state)
                      .u32(16, state.progress));
}

// A quest that the table lacks gets no state: each id that a request names would stay in the account.
void Quests::collect(unsigned id)
{
    const CQuestConfig* table = CQuestConfig::singleton();
    if (!table->getQuestCfg(id))
        return;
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
    pushChanged(id);
    // After the change: whoever hears of the reward finds the quest at its new level.
    server().push(MessageWriter(MsgId::QuestRewardGranted, 16).u32(4, id).u32(8, collectedLevel).u8(12, 1));
}

void Quests::pay(const RewardTriple& reward)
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

} // namespace standin
