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
constexpr int kSortAfterwards = 4;

ClientQuestData readQuest(const MessageReader& record)
{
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
    return quest.state == ClientQuestData::kFinished && quest.level == static_cast<unsigned>(levelCountOf(quest));
}

// Rewards to collect, then quests in progress, then finished ones.
void sortByComplete(ActivityManager::QuestList& quests)
{
    std::ranges::sort(quests, std::less(), [](const ClientQuestData* quest) {
        return std::tuple(quest->state != ClientQuestData::kCollectable, quest->state > ClientQuestData::kCollectable,
                          static_cast<unsigned>(quest->config->sortType), quest->id);
    });
}

int countCollectable(const ActivityManager::QuestList& quests)
{
    return std::ranges::count(quests, ClientQuestData::kCollectable, &ClientQuestData::state);
}

bool wouldOverflow(const RewardTriple& reward)
{
    const Player* player = GetMainPlayer();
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

void ActivityManager::init()
{
    listen(MsgId::QuestList, &ActivityManager::onRespTaskInfo);
    listen(MsgId::QuestChanged, &ActivityManager::onRespUpdateTaskInfo);
    listen(MsgId::QuestRewardGranted, &ActivityManager::onRespTaskReward);
    listen(MsgId::QuestRemoved, &ActivityManager::onRespDelTask);
}

void ActivityManager::_clearupAllData()
{
    m_tasks.clear();
    m_achievements.clear();
    m_quests.clear();
    m_achievementLevels = 0;
}

const ClientQuestData* ActivityManager::getTaskData(int questId) const
{
    const auto quest = m_quests.find(questId);
    return quest != m_quests.end() ? &quest->second : nullptr;
}

int ActivityManager::getTasksGainNum() const
{
    return countCollectable(m_tasks);
}

int ActivityManager::getAchievementGainNum() const
{
    return countCollectable(m_achievements);
}

int ActivityManager::getCompleteAchievementCount() const
{
    int count = 0;
    for (const auto& [id, quest] : m_quests)
    {
        if (quest.config->system == kAchievement)
            count += isWhollyFinished(quest) ? levelCountOf(quest) : static_cast<int>(quest.level) - 1;
    }
    return count;
}

// Counted afresh: the counts that the dialogs last asked for would leave the badges behind until they are opened.
void ActivityManager::setTip()
{
    MainUI::singleton()->setActivityTipNum(getTasksGainNum() + (ActivityUI::singleton()->isSignedToday() ? 0 : 1));
    MainUI::singleton()->setAchievementTipNum(getAchievementGainNum());
}

void ActivityManager::onRequestGetReward(int questId)
{
    const ClientQuestData* quest = getTaskData(questId);
    const QuestLvCfg* level = quest ? CQuestConfig::singleton()->getQuestLvCfg(questId, quest->level) : nullptr;
    if (!level)
        return;
    if (wouldOverflow(level->reward1) || wouldOverflow(level->reward2))
        TipUIMgr::singleton()->showSystemTip("b_collect_full");
    else
        MessageWriter(MsgId::ClaimQuestReward, 12).i32(8, questId).send();
}

void ActivityManager::updateActivityShow(int questId, bool show)
{
    const ClientQuestData* quest = getTaskData(questId);
    if (!show)
        std::erase(m_tasks, quest);
    else if (quest && std::ranges::find(m_tasks, quest) == m_tasks.end())
        m_tasks.push_back(quest);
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
    const int64_t secondsPlayed = int64_t{GetMainPlayer()->GetMutetime()} + SSTimer::getTimeCountSEC();
    const bool earned = secondsPlayed >= rules->getNeedMutetime() || city->getMaxBuildLV(type) >= level;
    updateActivityShow(kRateGameQuest, CGlobalControl::singleton()->getShowGooglePraise() && earned);
}

void ActivityManager::setLinkActivity()
{
    const auto [type, level] = CGlobalConfig::singleton()->geDefaultValue()->linkMainLv;
    CCityBuildManager* city = GetMainPlayer()->GetBuildManager();
    const auto* buildings = city ? city->getIdxListByTypeID(type) : nullptr;
    const bool tooEarly = buildings && !buildings->empty() && city->getMaxBuildLV(type) < level;
    updateActivityShow(kPartnerOfferQuest, CGlobalControl::singleton()->getLinkShowFlag() &&
                                               !LinkExtensionUI::singleton()->IsOfferCompleted() && !tooEarly);
}

// Does nothing for a quest that is held or that the table lacks.
void ActivityManager::_addClientQuestData(const ClientQuestData& quest)
{
    if (!quest.config || m_quests.contains(quest.id))
        return;
    const ClientQuestData* held = &(m_quests[quest.id] = quest);
    if (quest.config->system == kTask)
        m_tasks.push_back(held);
    if (quest.config->system != kAchievement)
        return;
    m_achievementLevels += levelCountOf(quest);
    if (!isWhollyFinished(quest))
        m_achievements.push_back(held);
}

void ActivityManager::onRespTaskInfo(const MessageReader& msg)
{
    const int flags = msg.i32(4);
    if (flags & kDropHeldQuests)
        _clearupAllData();
    for (const MessageReader record : msg.records(/*first*/ 12, /*size*/ 16, /*count*/ msg.u32(8)))
        _addClientQuestData(readQuest(record));
    if (flags & kSortAfterwards)
    {
        sortByComplete(m_tasks);
        sortByComplete(m_achievements);
    }
    setTip();
}

void ActivityManager::onRespUpdateTaskInfo(const MessageReader& msg)
{
    const ClientQuestData quest = readQuest(msg.part(4));
    if (!quest.config)
        return;
    _addClientQuestData(quest);
    const ClientQuestData* held = &(m_quests[quest.id] = quest);

    if (quest.config->system == kAchievement)
    {
        if (isWhollyFinished(quest))
            std::erase(m_achievements, held);
        sortByComplete(m_achievements);
        AchievementUI::singleton()->refresh();
    }
    else if (quest.config->system == kTask)
    {
        sortByComplete(m_tasks);
        ActivityUI::singleton()->refresh();
    }
    setTip();
}

void ActivityManager::onRespDelTask(const MessageReader& msg)
{
    const ClientQuestData* quest = getTaskData(msg.i32(4));
    std::erase(m_tasks, quest);
    std::erase(m_achievements, quest);
    m_quests.erase(msg.i32(4));
}

void ActivityManager::onRespTaskReward(const MessageReader& msg)
{
    const bool granted = msg.u8(12) != 0;
    if (!granted)
        return;
    CAudioPlay::playSoundEffct(kRewardSound);
    const QuestLvCfg* level = CQuestConfig::singleton()->getQuestLvCfg(/*id*/ msg.u32(4), /*lv*/ msg.u32(8));
    if (level && announce(level->reward1))
        announce(level->reward2);
}
