/*
 * Turns the server's building messages into calls on the city that this object owns, and keeps
 * beside it the due times of constructions and upgrades for the notifications. Init connects the
 * handlers. The building list then arrives in one or more frames, whose records go through
 * addBuild, and the last frame makes the finished city the player's runner. Later replies name a
 * building by its index and change it in place. Leaving or re-entering the own city posts the
 * unloading or reloading of the models.
 */
#include "city/CSelfCityManager.h"

#include "Engine/base/Clock.h"
#include "battle/units/MSG_BATTLE_HERO_INFO.h"
#include "city/CCityBuildManager.h"
#include "city/CCityHeroAttachManager.h"
#include "city/MSG_RESP_BUILDINFO_TEMP.h"
#include "city/controllers/CCityController.h"
#include "core/CEventCenter.h"
#include "core/app/GameLogic.h"
#include "data/city/BuildConfigManager.h"
#include "data/hero/HeroConfigManager.h"
#include "net/MessageReader.h"
#include "net/NetMessage.h"
#include "player/Player.h"
#include "player/heroes/HeroDataManager.h"
#include "player/notifications/PushMessageManager.h"
#include "scene/SceneManager.h"
#include "scene/map/NormalMap.h"
#include "screens/activity/SceneActivityUI.h"
#include "screens/tutorial/CTutorialManager.h"
#include "session/screens/CInterludeUI.h"

#include <utility>

namespace
{

constexpr int kCancelled = 0;

// The building that most replies are about.
int indexIn(const char* frame)
{
    // Good for the messages that carry the index at byte 4. BuildStarted has the building's type
    // there and the index at 12, so its handler reads the fields itself.
    return MessageReader(frame).i32(4);
}

// Adds a store's room to the player's maximum, or with a `sign` of -1 takes it out: a store that the server sends
// again would otherwise count twice.
void countCapacity(const BuildConfigLV& level, int sign)
{
    // Other types change neither maximum, so addBuild can pass in any building without testing it
    // first.
    if (level.building->id == building_type::kGoldStore)
        GetMainPlayer()->ModifyMaxMoney(sign * level.resourcesStored);
    else if (level.building->id == building_type::kElixirStore)
        GetMainPlayer()->ModifyMaxCrystal(sign * level.resourcesStored);
}

} // namespace

CSelfCityManager::CSelfCityManager() : m_city(std::make_unique<CCityBuildManager>(eSceneType::Home))
{
    // The function is static, so the city holds no pointer back to this object.
    m_city->setGetHeroInfoFunc(&CSelfCityManager::getHeroInfo);
}

CSelfCityManager::~CSelfCityManager()
{
    // The handlers are registered under this object's address and must not be called once it is
    // gone.
    NetMessage::Instance()->UnregisterListener(this);
}

void CSelfCityManager::Init()
{
    GameReloadManager::sharedManager()->Register(this);
    // From the start, or a login that breaks off in the middle of the list would leave its buildings behind.
    GameReloadManager::sharedManager()->Register(m_city.get());

    NetMessage* net = NetMessage::Instance();
    net->RegisterListener(MsgId::BuildingList, this, &CSelfCityManager::handleMessage);
    net->RegisterListener(MsgId::BuildStarted, this, &CSelfCityManager::_onBuildStarted);
    net->RegisterListener(MsgId::CancelBuildResult, this, &CSelfCityManager::_onUpgradeCancelled);
    net->RegisterListener(MsgId::BuildFinished, this, &CSelfCityManager::_onUpgradeComplete);
    net->RegisterListener(MsgId::RemovalStarted, this, &CSelfCityManager::_onRemovalStarted);
    net->RegisterListener(MsgId::RemovalFinished, this, &CSelfCityManager::_onRemovalDone);
    net->RegisterListener(MsgId::BuildingAdded, this, &CSelfCityManager::_onBuildingAdded);
    net->RegisterListener(MsgId::RepairFinished, this, &CSelfCityManager::_onRepairDone);
    net->RegisterListener(MsgId::CollectResourceResult, this, &CSelfCityManager::_onCollected);
    net->RegisterListener(MsgId::TimeLimitedBuildings, this, &CSelfCityManager::_onTimeLimitedValues);
    net->RegisterListener(MsgId::TimeLimitedBuildingGone, this, &CSelfCityManager::_onTimeLimitedGone);

    m_city->InitMap();
    m_city->getHeroAttachManager()->initMsg();
    CTutorialManager::singleton()->Initialize();
}

const MSG_BATTLE_HERO_INFO* CSelfCityManager::getHeroInfo(int heroId)
{
    const ClientHeroInfo* hero = HeroDataManager::singleton()->getHeroInfoByID(heroId);
    // Null as well for a hero whose star or quality data is lacking, since both are dereferenced
    // below.
    if (!hero || !hero->getHeroCurrentQtyData() || !hero->getHeroCurrentStarData())
        return nullptr;

    // Static because a pointer to it is returned. The assignment below replaces the whole record
    // and sets the fields it doesn't name to their defaults, so a hero without soldiers doesn't
    // show those of the hero asked for before.
    static MSG_BATTLE_HERO_INFO record;
    record = {.heroId = static_cast<uint8_t>(hero->getID()),
              .level = static_cast<uint8_t>(hero->getCurrentLv()),
              .star = static_cast<uint8_t>(hero->getHeroCurrentStarData()->star),
              .quality = static_cast<uint8_t>(hero->getHeroCurrentQtyData()->quality)};
    if (const SoldierInfo* soldier = hero->getActiveSoldier())
    {
        record.soldierId = static_cast<uint8_t>(soldier->getSoldierID());
        record.soldierLevel = static_cast<uint8_t>(soldier->getSoldierLv());
        record.soldierCount = static_cast<uint8_t>(soldier->getSoldierCount());
    }
    return &record;
}

void CSelfCityManager::handleMessage(const char* frame)
{
    const MessageReader list(frame);
    // A list that belongs to another player's city is dropped before it can touch this one.
    if (list.i64(8) != GetMainPlayer()->GetUserId())
        return;
    GetMainPlayer()->Server_RespBuildingInfo(frame);
    m_readingList = true;
    for (const MSG_RESP_BUILDINFO_TEMP& record : MSG_RESP_BUILDINFO_TEMP::readList(list))
        addBuild(record);
    m_readingList = false;
    // The exchange reads the flag and resets it in one step, so the next frame starts afresh. A
    // frame with three busy buildings is announced once, and one with none not at all.
    if (std::exchange(m_upgradeNoted, false))
        dispatchUpgradingEvent();
    // A long list spans several frames. The city is completed at the frame whose field at 4 isn't
    // zero, and until then its buildings just accumulate.
    if (const bool isLastFrame = list.i16(4) != 0; isLastFrame)
        _finishCity();
}

void CSelfCityManager::_finishCity()
{
    Player* player = GetMainPlayer();
    // Needs the buildings of the whole list, hence the call after the last frame. The city is
    // synced before the player gets it as runner, and is then told the present gold and elixir.
    m_city->syncAllBuild();
    player->setCityRunner(m_city.get());
    m_city->onResourceChanged(E_UpdatePlayerType::Gold, 0, player->GetMoney());
    m_city->onResourceChanged(E_UpdatePlayerType::Elixir, 0, player->GetCrystal());
    addSceneUI();
}

CCityController* CSelfCityManager::addBuild(const MSG_RESP_BUILDINFO_TEMP& record)
{
    // Looked up before the new record goes in, because afterwards the index leads to the new
    // building and the old level could no longer be found.
    const CCityController* replaced = m_city->getBuilding(record.index);
    const BuildConfigLV* replacedLevel = replaced ? replaced->getLevelConfig() : nullptr;

    CCityController* building = m_city->addBuild(record);
    // A store of 1000 sent again with room for 1500 changes the maximum by +1500 and then -1000,
    // so by 500 in all. If the city returns no building, neither step runs and the old room stays
    // counted.
    if (building)
        countCapacity(*building->getLevelConfig(), +1);
    if (building && replacedLevel)
        countCapacity(*replacedLevel, -1);

    // A negative time is that of a repair, which isn't listed among the upgrades, and 0 means that
    // the building is idle.
    if (record.busySeconds > 0)
        _noteUpgrade(record.index, record.busySeconds);
    return building;
}

void CSelfCityManager::syncAreaID(int areaId)
{
    m_city->syncAreaPlaceholder(areaId, /*notice*/ true);
}

void CSelfCityManager::focusTownHall()
{
    // Without a town hall the camera stays where it is.
    if (const CCityController* hall = m_city->getTownhall())
        m_city->moveCameraTo(hall->getCell(), /*seconds*/ 0);
}

void CSelfCityManager::addSceneUI()
{
    SceneActivityUI::singleton()->showUI(SceneManager::GetInstance()->GetSpecifyMap(eSceneType::Home));
}

void CSelfCityManager::dispatchUpgradingEvent()
{
    PushMessageManager::singleton()->onBuildMessageChanged();
}

void CSelfCityManager::_noteUpgrade(int index, int seconds)
{
    // The remaining time becomes a fixed point on the wall clock: 60 seconds left at second 1000
    // are stored as 1060, and need no counting down.
    m_upgrading.try_emplace(index, engine::Clock::wallSeconds() + seconds);
    if (m_readingList)
        m_upgradeNoted = true;
    else
        dispatchUpgradingEvent();
}

void CSelfCityManager::_forgetUpgrade(int index)
{
    // Erasing an index that was never noted does nothing, so callers needn't check for it.
    m_upgrading.erase(index);
    dispatchUpgradingEvent();
}

void CSelfCityManager::_onBuildStarted(const char* frame)
{
    const MessageReader msg(frame);
    // Maps 0 to kNoBuildingIndex just as MSG_RESP_BUILDINFO_TEMP::read does, so that a building is
    // found under the same key whichever message brought it.
    const int index = msg.i32(12) == 0 ? kNoBuildingIndex : msg.i32(12);
    const int seconds = msg.i32(16);
    // Comes before upgradeBuild, which is given nothing but the index and the time and so relies
    // on the building being there.
    m_city->replaceFakeBuild(index, /*type*/ msg.i32(4), seconds, /*x*/ msg.u16(20), /*y*/ msg.u16(22));
    m_city->upgradeBuild(index, seconds);
    _noteUpgrade(index, seconds);
}

void CSelfCityManager::_onUpgradeComplete(const char* frame)
{
    m_city->upgradeComplete(indexIn(frame));
    _forgetUpgrade(indexIn(frame));
}

void CSelfCityManager::_onUpgradeCancelled(const char* frame)
{
    const MessageReader msg(frame);
    // A reply cut short of its result byte refunds nothing.
    if (msg.has(8, 1) && msg.u8(8) == kCancelled)
    {
        m_city->cancelUpgrade(indexIn(frame));
        GetMainPlayer()->RespCancelBuild(indexIn(frame));
    }
    _forgetUpgrade(indexIn(frame));
}

void CSelfCityManager::_onCollected(const char* frame)
{
    // The value at 8 is handed over as the new storage and not subtracted from the old one. A
    // reply about a building that the city doesn't have is ignored.
    if (CCityController* producer = m_city->getBuilding(indexIn(frame)))
        producer->setStorage(MessageReader(frame).i32(8));
}

void CSelfCityManager::_onRemovalStarted(const char* frame)
{
    const int seconds = MessageReader(frame).i32(8);
    m_city->doRemoveWeed(indexIn(frame), seconds);
    // A removal that takes no time is started and finished in this one call, without a reward.
    // With a duration it stays under way until _onRemovalDone ends it with the reward from its own
    // message.
    if (seconds == 0)
        m_city->removeWeedDone(indexIn(frame), /*reward*/ 0);
}

void CSelfCityManager::_onRemovalDone(const char* frame)
{
    m_city->removeWeedDone(indexIn(frame), /*reward*/ MessageReader(frame).i32(8));
}

void CSelfCityManager::_onRepairDone(const char* frame)
{
    if (CCityController* building = m_city->getBuilding(indexIn(frame)))
        building->onRepairDone();
}

void CSelfCityManager::_onBuildingAdded(const char* frame)
{
    // The record starts after the first four bytes, and part(4) makes its offsets count from
    // there, as read expects. A single building isn't followed by the syncAllBuild that ends a
    // list, so it is synced here by itself.
    if (CCityController* building = addBuild(MSG_RESP_BUILDINFO_TEMP::read(MessageReader(frame).part(4))))
        building->onSync();
}

void CSelfCityManager::_onTimeLimitedValues(const char* frame)
{
    const MessageReader msg(frame);
    // An entry holds the building's index at 0 and its new storage at 8. Entries for unknown
    // buildings are skipped.
    for (const MessageReader entry : msg.records(/*first*/ 16, /*size*/ 16, /*count*/ msg.i32(4)))
    {
        if (CCityController* building = m_city->getBuilding(entry.u16(0)))
            building->setStorage(entry.i32(8));
    }
    // Sent once after the last entry, so a listener that walks the city doesn't meet it half
    // updated.
    CEventCenter::Dispatch(city_event::kTimeLimitBuildChanged);
}

void CSelfCityManager::_onTimeLimitedGone(const char* frame)
{
    // The building goes before the event is sent, because CCityResourceEnhancer recounts the city
    // on it and should no longer find a trophy that has expired.
    m_city->removeWeedDone(indexIn(frame), /*reward*/ 0);
    CEventCenter::Dispatch(city_event::kTimeLimitBuildChanged);
}

void CSelfCityManager::onGameStateChange()
{
    const bool isAway = GameLogic::singleton()->GetState() != E_Game_State::OwnCity;
    // The exchange stores the new state and returns the old one. Going from a battle to a visit,
    // true meets true and nothing happens; the code goes on just when the own city is left or
    // entered.
    if (std::exchange(m_modelsUnloaded, isAway) == isAway)
        return;

    if (!isAway)
        CInterludeUI::singleton()->playStart();
    // Posted to run later and not called here. The bound pointer doesn't own the city, which
    // therefore has to outlive the queued event.
    const auto change = isAway ? &CCityBuildManager::unloadAllModel : &CCityBuildManager::reloadAllModel;
    CContinualRunner::PostUserEvent(std::bind_front(change, m_city.get()), eEventPriority_High);
}

void CSelfCityManager::OnGameReloaded()
{
    FrameManager::singleton()->UnRegListener(this);
    // Back to the initial value, so that the next time the player leaves the city counts as a
    // change and unloads the models again.
    m_modelsUnloaded = false;
    // The next login may be another account, whose buildings the phone must not announce as this one's.
    m_upgrading.clear();
}
