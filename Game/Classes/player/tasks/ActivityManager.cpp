/*
 * Holds the player's quests, with tasks and achievements listed in display order, and drives the
 * badges and dialogs that show them. Server messages fill m_quests, which owns the data; the two
 * lists hold pointers into it, so a quest must leave its list before it is erased. OrderedList
 * keeps a sorted front part and a count of it, which lets most lookups be binary searches. Running
 * totals of achievement levels are adjusted with each quest added, changed or forgotten. Claiming
 * only sends a request.
 */
#include "player/tasks/ActivityManager.h"

#include "battle/feedback/CAudioPlay.h"
#include "city/CCityBuildManager.h"
#include "core/SSTimer.h"
#include "core/app/CGlobalControl.h"
#include "data/items/ItemConfigMgr.h"
#include "data/items/UICommonIconConfig.h"
#include "data/settings/CGlobalConfig.h"
#include "data/social/CQuestConfig.h"
#include "net/MessageWriter.h"
#include "player/Player.h"
#include "screens/activity/AchievementUI.h"
#include "screens/activity/ActivityUI.h"
#include "screens/activity/LinkExtensionUI.h"
#include "screens/hud/MainUI.h"
#include "ui/TipUIMgr.h"
#include "ui/text/Localised.h"

#include <algorithm>

namespace
{

constexpr int kAchievement = 1;
constexpr int kTask = 2;

constexpr int kRateGameQuest = 112;
constexpr int kPartnerOfferQuest = 113;
constexpr int kRewardSound = 158;

// Flags of the quest list
constexpr int kDropHeldQuests = 1;
// The flags are separate bits, so a value of 5 asks for both.
constexpr int kSortAfterwards = 4;

ClientQuestData readQuest(const MessageReader& record)
{
    // The config is null when the table has no such quest, and callers test for that before using
    // the quest.
    return {.id = record.i32(0),
            .level = record.u32(4),
            .state = record.i32(8),
            .progress = record.u32(12),
            .config = CQuestConfig::singleton()->getQuestCfg(record.u32(0))};
}

int levelCountOf(const ClientQuestData& quest)
{
    return CQuestConfig::singleton()->getQuestMaxLv(quest.id);
}

bool isWhollyFinished(const ClientQuestData& quest)
{
    // Finishing a lower level is not enough: a quest finished at level 2 of 3 is not done.
    return quest.state == ClientQuestData::kFinished && quest.level == static_cast<unsigned>(levelCountOf(quest));
}

// The display order: rewards to collect, then quests in progress, then finished ones, each by sort key, then id. No
// two quests of a list share a key, so a list in this order is the same however it came to be in it.
auto displayKey(const ClientQuestData* quest)
{
    // False sorts before true: a collectable quest gives (false, false), one in progress (true,
    // false) and a finished one (true, true).
    return std::tuple(quest->state != ClientQuestData::kCollectable, quest->state > ClientQuestData::kCollectable,
                      static_cast<unsigned>(quest->config->sortType), quest->id);
}

bool isCollectable(const ClientQuestData* quest)
{
    return quest->state == ClientQuestData::kCollectable;
}

// What the quest adds to getCompleteAchievementCount().
int completedLevelsOf(const ClientQuestData& quest)
{
    if (quest.config->system != kAchievement)
        return 0;
    // The current level is not yet complete, so level 3 of 5 counts as 2, and only a wholly
    // finished quest counts all 5.
    return isWhollyFinished(quest) ? levelCountOf(quest) : static_cast<int>(quest.level) - 1;
}

bool wouldOverflow(const RewardTriple& reward)
{
    const Player* player = GetMainPlayer();
    // Only a store that is already full blocks the claim; the reward's size is not weighed. With
    // 990 of 1000 gold, a reward of 50 can still be claimed.
    return reward.kind == RewardTriple::KindCommonIcon &&
           ((reward.id == E_Pay_Gold && player->GetMoney() >= player->GetMaxMoney()) ||
            (reward.id == E_Pay_Elixir && player->GetCrystal() >= player->GetMaxCrystal()));
}

// False when the tables lack the reward.
bool announce(const RewardTriple& reward)
{
    TipUIMgr* tips = TipUIMgr::singleton();
    if (reward.kind == RewardTriple::KindCommonIcon)
    {
        const AttributeData* resource = UICommonIconConfig::singleton()->getUIIconByID(reward.id);
        if (resource)
            tips->showSystemTip(localised("h_itemuse_cue5", textOf(resource->tid), reward.count));
        return resource != nullptr;
    }
    const ItemConfig* item = ItemConfigMgr::singleton()->getItemConfig(reward.id);
    if (item)
        tips->showSystemTip(localised("h_itemuse_cue6", reward.count, textOf(item->nameId)));
    return item != nullptr;
}

} // namespace

// Each change of a quest moves that quest alone, where the whole list was sorted again for every message of a burst:
// one visit to the world map moves every quest that counts visits, each in a message of its own.
void ActivityManager::OrderedList::sortByComplete()
{
    // Costs nothing when the list is in order already, so callers may call it after every change.
    if (!isSorted())
        std::ranges::sort(quests, std::less(), displayKey);
    sortedCount = quests.size();
}

ActivityManager::QuestList::iterator ActivityManager::OrderedList::find(const ClientQuestData* quest)
{
    const auto sortedEnd = quests.begin() + static_cast<std::ptrdiff_t>(sortedCount);
    // Searches by the quest's present key and then compares pointers. The quest must therefore be
    // the held object, not a copy, and still have the state it was placed with; otherwise a quest
    // in the sorted part is missed.
    const auto place = std::ranges::lower_bound(quests.begin(), sortedEnd, displayKey(quest), std::less(), displayKey);
    if (place != sortedEnd && *place == quest)
        return place;
    // Behind the sorted part nothing is in order, so the rest is searched one by one.
    return std::find(sortedEnd, quests.end(), quest);
}

bool ActivityManager::OrderedList::take(const ClientQuestData* quest)
{
    const auto place = find(quest);
    if (place == quests.end())
        return false;
    // Must be worked out before the erase, which invalidates the iterator. With 3 of 5 quests
    // sorted, taking index 1 leaves 2 sorted, and taking index 4 leaves 3.
    sortedCount -= place - quests.begin() < static_cast<std::ptrdiff_t>(sortedCount);
    quests.erase(place);
    return true;
}

void ActivityManager::OrderedList::append(const ClientQuestData* quest)
{
    // Judged before the quest is added. The sorted part grows only if it spans the whole list and
    // the newcomer belongs after the last; one quest out of order stops the growth until the next
    // sort.
    sortedCount += isSorted() && (quests.empty() || displayKey(quests.back()) < displayKey(quest));
    quests.push_back(quest);
}

void ActivityManager::OrderedList::place(const ClientQuestData* quest)
{
    // An unsorted list has no right place to insert at, so the quest waits at the end for a sort.
    if (!isSorted())
        return quests.push_back(quest);
    quests.insert(std::ranges::upper_bound(quests, displayKey(quest), std::less(), displayKey), quest);
    ++sortedCount;
}

int ActivityManager::OrderedList::collectable() const
{
    // Collectable quests come first in the display order, so the point where they stop is their
    // number.
    if (isSorted())
        return static_cast<int>(std::ranges::partition_point(quests, isCollectable) - quests.begin());
    return static_cast<int>(std::ranges::count_if(quests, isCollectable));
}

void ActivityManager::OrderedList::clear()
{
    quests.clear();
    sortedCount = 0;
}

void ActivityManager::init()
{
    listen(MsgId::QuestList, &ActivityManager::onRespTaskInfo);
    listen(MsgId::QuestChanged, &ActivityManager::onRespUpdateTaskInfo);
    listen(MsgId::QuestRewardGranted, &ActivityManager::onRespTaskReward);
    listen(MsgId::QuestRemoved, &ActivityManager::onRespDelTask);
}

void ActivityManager::_clearupAllData()
{
    // The lists point into m_quests, so they must be emptied along with it.
    m_tasks.clear();
    m_achievements.clear();
    m_quests.clear();
    m_achievementLevels = 0;
    m_completeAchievementLevels = 0;
}

const ClientQuestData* ActivityManager::getTaskData(int questId) const
{
    const auto quest = m_quests.find(questId);
    return quest != m_quests.end() ? &quest->second : nullptr;
}

int ActivityManager::getTasksGainNum() const
{
    return m_tasks.collectable();
}

int ActivityManager::getAchievementGainNum() const
{
    return m_achievements.collectable();
}

// Counted afresh: the counts that the dialogs last asked for would leave the badges behind until they are opened.
void ActivityManager::setTip()
{
    // A sign-in still to be done today counts as one more: 3 collectable tasks then show as 4.
    MainUI::singleton()->setActivityTipNum(getTasksGainNum() + (ActivityUI::singleton()->isSignedToday() ? 0 : 1));
    MainUI::singleton()->setAchievementTipNum(getAchievementGainNum());
}

void ActivityManager::onRequestGetReward(int questId)
{
    const ClientQuestData* quest = getTaskData(questId);
    const QuestLvCfg* level = quest ? CQuestConfig::singleton()->getQuestLvCfg(questId, quest->level) : nullptr;
    if (!level)
        return;
    // One full store is enough to hold back the whole claim, since both rewards come with one
    // request.
    if (wouldOverflow(level->reward1) || wouldOverflow(level->reward2))
        TipUIMgr::singleton()->showSystemTip("b_collect_full");
    else
        MessageWriter(MsgId::ClaimQuestReward, 12).i32(8, questId).send();
}

void ActivityManager::updateActivityShow(int questId, bool show)
{
    const ClientQuestData* quest = getTaskData(questId);
    if (!quest)
        return;
    // Only the task list changes; the quest itself stays held. The search before adding keeps a
    // quest that is already shown from being listed twice.
    if (!show)
        m_tasks.take(quest);
    else if (m_tasks.find(quest) == m_tasks.quests.end())
        m_tasks.append(quest);
}

void ActivityManager::setActivityShow()
{
    setStarEvaluationQuest();
    setLinkActivity();
}

void ActivityManager::setStarEvaluationQuest()
{
    CCityBuildManager* city = GetMainPlayer()->GetBuildManager();
    if (!city)
        return;
    const CGlobalConfig* rules = CGlobalConfig::singleton();
    const auto [type, level] = rules->getGoogleStarBuilding();
    // Widened before the addition, so that the sum is made in 64 bits.
    const int64_t secondsPlayed = int64_t{GetMainPlayer()->GetMutetime()} + SSTimer::getTimeCountSEC();
    // Either condition will do: enough time played, or a building of the type at the required
    // level.
    const bool earned = secondsPlayed >= rules->getNeedMutetime() || city->getMaxBuildLV(type) >= level;
    updateActivityShow(kRateGameQuest, CGlobalControl::singleton()->getShowGooglePraise() && earned);
}

void ActivityManager::setLinkActivity()
{
    const auto [type, level] = CGlobalConfig::singleton()->geDefaultValue()->linkMainLv;
    CCityBuildManager* city = GetMainPlayer()->GetBuildManager();
    const auto* buildings = city ? city->getIdxListByTypeID(type) : nullptr;
    // The tests run in this order because the buildings are null without a city, which the last
    // test needs. Without such a building the level does not hold the offer back.
    const bool tooEarly = buildings && !buildings->empty() && city->getMaxBuildLV(type) < level;
    updateActivityShow(kPartnerOfferQuest, CGlobalControl::singleton()->getLinkShowFlag() &&
                                               !LinkExtensionUI::singleton()->IsOfferCompleted() && !tooEarly);
}

// Does nothing for a quest that is held or that the table lacks.
void ActivityManager::_addClientQuestData(const ClientQuestData& quest)
{
    if (!quest.config || m_quests.contains(quest.id))
        return;
    // The lists keep this address, so the container must not move its quests when others are
    // added.
    const ClientQuestData* held = &(m_quests[quest.id] = quest);
    m_completeAchievementLevels += completedLevelsOf(quest);
    if (quest.config->system == kTask)
        m_tasks.append(held);
    if (quest.config->system != kAchievement)
        return;
    m_achievementLevels += levelCountOf(quest);
    // A wholly finished achievement counts in both totals but is not listed.
    if (!isWhollyFinished(quest))
        m_achievements.append(held);
}

void ActivityManager::_forgetQuest(const ClientQuestData& quest)
{
    m_tasks.take(&quest);
    m_achievements.take(&quest);
    m_completeAchievementLevels -= completedLevelsOf(quest);
    // Comes last, because the parameter may refer to the very entry that is erased.
    m_quests.erase(quest.id);
}

void ActivityManager::onRespTaskInfo(const MessageReader& msg)
{
    const int flags = msg.i32(4);
    if (flags & kDropHeldQuests)
        _clearupAllData();
    // Records are 16 bytes each, the first at 12 and the second at 28. Quests already held are
    // skipped, so without the drop flag a list only adds.
    for (const MessageReader record : msg.records(/*first*/ 12, /*size*/ 16, /*count*/ msg.u32(8)))
        _addClientQuestData(readQuest(record));
    if (flags & kSortAfterwards)
    {
        m_tasks.sortByComplete();
        m_achievements.sortByComplete();
    }
    setTip();
}

void ActivityManager::onRespUpdateTaskInfo(const MessageReader& msg)
{
    const ClientQuestData quest = readQuest(msg.part(4));
    if (!quest.config)
        return;
    // Adds a quest not seen before and leaves a held one alone, so the lookup that follows finds
    // an entry either way.
    _addClientQuestData(quest);
    ClientQuestData& held = m_quests[quest.id];
    const bool isAchievement = quest.config->system == kAchievement;
    OrderedList* list = isAchievement ? &m_achievements : quest.config->system == kTask ? &m_tasks : nullptr;
    // Out of the place that its state gave it, and into the one that its new state gives.
    const bool isListed = list && list->take(&held);
    // The old share is taken off before the quest is overwritten, and the new one added after.
    // Going from level 2 to 3 of 5 takes off 1 and adds 2.
    m_completeAchievementLevels -= completedLevelsOf(held);
    held = quest;
    m_completeAchievementLevels += completedLevelsOf(held);
    // A task hidden by updateActivityShow was not listed, and so stays hidden. An achievement
    // leaves the list for good once wholly finished.
    if (isListed && !(isAchievement && isWhollyFinished(held)))
        list->place(&held);

    if (isAchievement)
    {
        // Still needed after place(), which merely appends when the list was not in order.
        m_achievements.sortByComplete();
        AchievementUI::singleton()->refresh();
    }
    else if (list)
    {
        m_tasks.sortByComplete();
        ActivityUI::singleton()->refresh();
    }
    setTip();
}

void ActivityManager::onRespDelTask(const MessageReader& msg)
{
    if (const ClientQuestData* quest = getTaskData(msg.i32(4)))
        _forgetQuest(*quest);
}

void ActivityManager::onRespTaskReward(const MessageReader& msg)
{
    // A refusal ends here without sound or tip. A grant changes no quest either; it is only
    // announced.
    const bool granted = msg.u8(12) != 0;
    if (!granted)
        return;
    CAudioPlay::playSoundEffct(kRewardSound);
    const QuestLvCfg* level = CQuestConfig::singleton()->getQuestLvCfg(/*id*/ msg.u32(4), /*lv*/ msg.u32(8));
    // The second reward is announced only if the tables knew the first.
    if (level && announce(level->reward1))
        announce(level->reward2);
}
