/*
 * Runs the logged-in player's record: a new value is stored first and then reported through
 * UpdatePlayerData, which tells the city, the listeners and an open shop, in that order. Gold and
 * elixir are also passed to the store buildings before the balance changes. Time moves in two
 * ways: Update counts the shield by the elapsed time it is given, while the force cool-down
 * re-arms a one-second timer of its own. Init makes the city before anything else, because reports
 * made earlier cannot reach it.
 */
#include "player/Player.h"

#include "city/CCityBuildManager.h"
#include "city/CSelfCityManager.h"
#include "core/CContinualRunner.h"
#include "core/Saturate.h"
#include "core/TextSources.h"
#include "data/GemPrices.h"
#include "data/legacy/StaticDB.h"
#include "data/settings/CGlobalConfig.h"
#include "net/MessageReader.h"
#include "player/guild/GuildDataManager.h"
#include "player/notifications/PushMessageManager.h"
#include "ui/frames/ShopFrame.h"
#include "ui/frames/battle/DefensiveBattleRewardFrame.h"
#include "ui/frames/hud/GameFrame.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace
{
constexpr int kMillisecondsPerSecond = 1000;
constexpr unsigned kSecondsPerMinute = 60;
constexpr unsigned kSecondsPerHour = 3600;

constexpr int kGoldStoreSubType = 10;
constexpr int kElixirStoreSubType = 11;
constexpr int kMaxBuilders = 5;

constexpr unsigned kSearchBaseGold = 50;
constexpr unsigned kPowerPerSearchGold = 100;
constexpr unsigned kMaxSearchGold = 500;

// Hours are not wrapped into days: 3725 gives 01:02:05 and 90000 gives 25:00:00. Even the largest
// 32-bit value needs only seven digits for its hours, which fits the buffer.
SSString clockText(unsigned seconds)
{
    char text[24];
    std::snprintf(text, sizeof text, "%02u:%02u:%02u", seconds / kSecondsPerHour,
                  seconds % kSecondsPerHour / kSecondsPerMinute, seconds % kSecondsPerMinute);
    return text;
}

template <class Frame>
void updateIfShown(Frame* frame, float seconds)
{
    if (frame && frame->IsShow())
        frame->Update(seconds);
}
} // namespace

Player* GetMainPlayer()
{
    static auto* player = new Player();
    return player;
}

// Must not lead back to GetMainPlayer: entering the initialisation of its static again while it
// runs is undefined behaviour.
Player::Player() : PlayerBase(Kind::Main) {}

// Defined here because destroying the unique_ptr to CSelfCityManager needs the complete class,
// which the header only declares.
Player::~Player() = default;

void Player::Init()
{
    GetCityManager()->Init();
    _clearLegacyTables();
    // Keeps its value through the ResetAll below, which clears balances but not the force fields.
    setPlayerMaxForce(CGlobalConfig::singleton()->geDefaultValue()->forceMax);
    ResetAll();
    SetLogined(false);
    _registerTextSources();
}

void Player::_registerTextSources()
{
    // The sources read the record each time they are asked, so the texts follow its current
    // values. They hold a bare pointer to this player, which must outlive them.
    RegisterStringSourceID("next_power_time", [this](const SSString&) { return clockText(m_forceCoolDown); });
    RegisterStringSourceID("full_power_time", [this](const SSString&) { return clockText(getReplaceAllForceTime()); });
    RegisterStringSourceID("max_money_storage",
                           [this](const SSString&) { return SSString::fromInteger(GetMaxMoney()); });
    for (const char* name : {"max_elixir_storage", "max_crystal_storage"})
        RegisterStringSourceID(name, [this](const SSString&) { return SSString::fromInteger(GetMaxCrystal()); });
}

void Player::Update(float seconds)
{
    _buildingUpdate(seconds);
    _chatUpdate(seconds);
    _countShieldDown(seconds);
    updateIfShown(g_pGameFrame, seconds);
    updateIfShown(g_pDefensiveBattleRewardFrame, seconds);
}

void Player::_countShieldDown(float seconds)
{
    if (m_shieldSeconds <= 0)
        return;
    // A step at least as long as the rest ends on exactly 0, so the end is reported once and later
    // calls return early. The old value is always given as 0; listeners must go by the new one.
    m_shieldSeconds = m_shieldSeconds <= std::abs(seconds) ? 0 : m_shieldSeconds - seconds;
    UpdatePlayerData(E_UpdatePlayerType::Shield, 0, saturate<int>(m_shieldSeconds));
}

void Player::registerPlayerDataChangedListener(const void* owner, DataListener listener)
{
    m_listeners.add(owner, std::move(listener));
}

void Player::UpdatePlayerData(E_UpdatePlayerType type, int oldValue, int newValue)
{
    if (CCityBuildManager* city = GetBuildManager())
        city->onResourceChanged(type, oldValue, newValue);
    m_listeners.call(type, oldValue, newValue);
    if (ShopFrame* shop = ShopFrame::singleton(); shop->IsShow())
        shop->UpdatePlayerInfoData(type, true);
}

int Player::getPlayerResourceByType(int type) const
{
    switch (type)
    {
    case E_Pay_Gems:
        return GetCredit();
    case E_Pay_Gold:
        return GetMoney();
    case E_Pay_Elixir:
        return GetCrystal();
    case E_Pay_BattlePower:
        return static_cast<int>(GetBattlePower());
    case E_Pay_Honour:
        return GetHonorPoint();
    case E_Pay_GuildWealth:
        return GuildDataManager::singleton()->getPlayerGuildInfo().ownWealth;
    case E_Pay_GuildFunds:
        return GuildDataManager::singleton()->getPlayerGuildInfo().funds;
    case E_Pay_OrbitTokens:
        return getOrbitTokens();
    case E_Pay_ArenaTokens:
        return getArenaTokens();
    case E_Pay_Force:
        return m_force;
    default:
        return 0;
    }
}

// The stores are adjusted before the balance is reported, so listeners find them already up to
// date. The last argument tells a change (true) from a new total (false).
void Player::ModifyMoney(int delta)
{
    _ModifyBuildingProduceStore(kGoldStoreSubType, delta, true);
    PlayerBase::ModifyMoney(delta);
}

void Player::ModifyCrystal(int delta)
{
    _ModifyBuildingProduceStore(kElixirStoreSubType, delta, true);
    PlayerBase::ModifyCrystal(delta);
}

// Goes through SetMoney rather than ModifyMoney, so a balance from the server plays no sound.
void Player::UpdateMoney(int gold)
{
    _ModifyBuildingProduceStore(kGoldStoreSubType, gold, false);
    SetMoney(gold);
}

void Player::UpdateCrystal(int elixir)
{
    _ModifyBuildingProduceStore(kElixirStoreSubType, elixir, false);
    SetCrystal(elixir);
}

void Player::setForce(int force)
{
    _storeAndReport(E_UpdatePlayerType::Force, m_force, force);
    PushMessageManager::singleton()->onForceMessageChanged();
}

void Player::modifyForce(int delta)
{
    _storeAndReport(E_UpdatePlayerType::Force, m_force, m_force + delta);
}

void Player::setPlayerMaxForce(int force)
{
    _storeAndReport(E_UpdatePlayerType::MaxForce, m_maxForce, force);
}

// Tells the push messages once for each cool-down that is set; the ticks that follow go through
// modifyForceCDTime, which does not.
void Player::setForceCDTime(int seconds)
{
    _runForceCoolDown(seconds);
    PushMessageManager::singleton()->onForceMessageChanged();
}

void Player::modifyForceCDTime(int)
{
    _runForceCoolDown(m_forceCoolDown - 1);
}

// Each tick arms the next through modifyForceCDTime: a cool-down of 3 is reported as 3, 2, 1 and
// 0, a second apart, and then stops. Full force, zero or a negative number is stored as 0 and arms
// nothing. Reaching 0 does not add force.
void Player::_runForceCoolDown(int seconds)
{
    const bool isRunning = m_force < m_maxForce && seconds > 0;
    if (isRunning)
        m_forceTimer = DelayCaller::callOnce([this](int tag) { modifyForceCDTime(tag); }, kMillisecondsPerSecond);
    _storeAndReport(E_UpdatePlayerType::ForceCoolDown, m_forceCoolDown, isRunning ? seconds : 0);
}

unsigned Player::getReplaceAllForceTime() const
{
    const GlobalDefaultValue& rules = *CGlobalConfig::singleton()->geDefaultValue();
    if (rules.normalReplyForce <= 0)
        return 0;
    // Refills are rounded up, and the first one needs only the running cool-down. With 7 missing,
    // 3 a refill, 60 seconds each and 20 left, that is 3 refills and 2 * 60 + 20 = 140 seconds. At
    // full force the sum can fall below zero, hence the clamp before the cast.
    const int missing = m_maxForce - m_force;
    const int refills = missing / rules.normalReplyForce + (missing % rules.normalReplyForce > 0 ? 1 : 0);
    return static_cast<unsigned>(std::max((refills - 1) * rules.normalReplySec + m_forceCoolDown, 0));
}

int Player::TimeExchange(int seconds)
{
    return gem_price::ofTimer(seconds);
}

int Player::SoldierTimeExchange(int seconds)
{
    return gem_price::ofTraining(seconds);
}

// The price also depends on the storage maximum of the same resource. Any other pay type costs 0.
int Player::ProduceExchange(int amount, int payType) const
{
    if (payType != E_Pay_Gold && payType != E_Pay_Elixir)
        return 0;
    return gem_price::ofResource(amount, payType == E_Pay_Gold ? GetMaxMoney() : GetMaxCrystal());
}

// The table is asked with one less than the current count, so 2 builders look up entry 1. At the
// maximum there is nothing to buy and the price is 0.
int Player::GetAddQueueCredit() const
{
    const int builders = GetBuildingQueueMax();
    return builders >= kMaxBuilders ? 0 : StaticDB::singleton()->GetAddQueueCredit(builders - 1);
}

// Whole hundreds of battle power add one gold each: power 1234 costs 50 + 12 = 62. The cap of 500
// is reached at power 45000.
int Player::GetFindBattleMoney() const
{
    return static_cast<int>(std::min(kSearchBaseGold + GetBattlePower() / kPowerPerSearchGold, kMaxSearchGold));
}

CSelfCityManager* Player::GetCityManager()
{
    // Not made by the constructor, so that the city may ask for the main player while it is being made.
    if (!m_cityManager)
        m_cityManager = std::make_unique<CSelfCityManager>();
    return m_cityManager.get();
}

// Never makes the city, unlike GetCityManager. UpdatePlayerData relies on this: a report sent
// while the city is being made finds null instead of starting a second one.
CCityBuildManager* Player::GetBuildManager()
{
    return m_cityManager ? m_cityManager->getBuildManager() : nullptr;
}

void Player::doCityRun()
{
    if (m_cityRunner)
        m_cityRunner->onContinualRun();
}

// The report carries no numbers, so a listener has to read the new count from the record.
void Player::Server_RespAddBuildingQueue(const char* frame)
{
    const MessageReader msg(frame);
    // A cut-short reply keeps the builders that the player has, rather than reading as none.
    if (!msg.has(4, 1))
        return;
    SetBuildingQueueMax(msg.u8(4));
    UpdatePlayerData(E_UpdatePlayerType::BuildingQueue, 0, 0);
}

// The length check comes first and covers the result field too, so a short frame is never read. A
// result other than 0 leaves the shield alone; otherwise the seconds replace what was left and are
// not added to it.
void Player::Server_RespBuildingShoping(const char* frame)
{
    const MessageReader msg(frame);
    // A cut-short reply keeps the shield that the player has, rather than reading as none.
    if (!msg.has(12, 4) || /*result*/ msg.u32(4) != 0)
        return;
    const int seconds = msg.i32(12);
    m_shieldSeconds = static_cast<float>(seconds);
    UpdatePlayerData(E_UpdatePlayerType::Shield, 0, seconds);
}
