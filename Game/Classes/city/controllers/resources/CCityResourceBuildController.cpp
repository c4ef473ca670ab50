/*
 * Lets a producer fill up on the client, shows how full it is, and collects on a tap. run adds the
 * growth since m_storageTime to m_storage, and updateNotice turns the result into a bubble and a
 * picture. The bubble, the menu entry and a tap on the building all lead to doCollect, which takes
 * the amount from getStorageNum, sends the request and lowers m_storage. Both kinds of producer
 * share this code and differ in the Resource that their constructor passes in.
 */
#include "city/controllers/resources/CCityResourceBuildController.h"

#include "city/CCityBuildManager.h"
#include "city/CCityResourceEnhancer.h"
#include "core/Saturate.h"
#include "core/audio/AudioManager.h"
#include "data/city/BuildConfigManager.h"
#include "net/CoreRequests.h"
#include "player/Player.h"
#include "scene/models/CBuildModel.h"
#include "ui/TipUIMgr.h"

#include <numbers>

// The member pointers let the same code read either resource from the player. A controller keeps
// just a reference to its Resource, so the object must outlive it, as the constants below do.
struct CCityResourceBuildController::Resource
{
    int (PlayerBase::*owned)() const;
    int (PlayerBase::*maximum)() const;
    const char* bubbleIcon;
    const char* menuIcon;
    // The first of ten consecutive effect ids, to which effectSize adds 0 to 9: gold uses 4005 to
    // 4014, elixir 4015 to 4024.
    int smallestEffect;
    const char* collectedKey;
    const char* collectedWithBonusKey;
    unsigned short sound;
};

namespace
{
constexpr CCityResourceBuildController::Resource kGold{.owned = &PlayerBase::GetMoney,
                                                       .maximum = &PlayerBase::GetMaxMoney,
                                                       .bubbleIcon = "resource/ui/icon/icon_currency_2.png",
                                                       .menuIcon = "collect_gold",
                                                       .smallestEffect = 4005,
                                                       .collectedKey = "b_collect_gold",
                                                       .collectedWithBonusKey = "b_collect_gold_add",
                                                       .sound = 121};

constexpr CCityResourceBuildController::Resource kElixir{.owned = &PlayerBase::GetCrystal,
                                                         .maximum = &PlayerBase::GetMaxCrystal,
                                                         .bubbleIcon = "resource/ui/icon/icon_currency_3.png",
                                                         .menuIcon = "collect_elixir",
                                                         .smallestEffect = 4015,
                                                         .collectedKey = "b_collect_drug",
                                                         .collectedWithBonusKey = "b_collect_drug_add",
                                                         .sound = 122};

constexpr const char* kCollectBubble = "building/building_bubblet_2.ccbi";
constexpr const char* kStoresFullBubble = "building/building_bubblet_3.ccbi";
constexpr uint32_t kProductionStepMs = 5000;
constexpr float kShareWorthCollecting = 0.02f;

// From 0 to 9: it grows with the share of the capacity that was collected, and with the level.
int effectSize(int64_t haul, int capacity, int level)
{
    constexpr int64_t kLargest = 9;
    constexpr int kSizeAtLevelZero = 4;
    // Multiplying before dividing keeps the precision: 500 out of 1000 at level 6 gives 500 * 10 /
    // 1000 = 5, and a full 1000 gives 10, which is cut to 9. A capacity of 0 gives 0 instead of a
    // division by zero.
    return capacity > 0 ? static_cast<int>(std::min(haul * (level + kSizeAtLevelZero) / capacity, kLargest)) : 0;
}

const BuildControllerAutoRegister kGoldProducers({12, 13, 14}, makeController<CCityResourceBuildMoneyController>);
const BuildControllerAutoRegister kElixirProducers({15, 16, 17}, makeController<CCityResourceBuildCrystalController>);
} // namespace

CCityResourceBuildMoneyController::CCityResourceBuildMoneyController() : CCityResourceBuildController(kGold) {}

CCityResourceBuildCrystalController::CCityResourceBuildCrystalController() : CCityResourceBuildController(kElixir) {}

CCityResourceBuildController::~CCityResourceBuildController()
{
    // Takes back what onSync registered. The player's listener captures this, so it must not stay
    // behind when the controller goes.
    if (m_manager)
        m_manager->unregisterBuildForEvent(m_index);
    GetMainPlayer()->unregisterPlayerDataChangedListener(this);
}

void CCityResourceBuildController::onSync()
{
    CCityController::onSync();
    // Gives the bubble its own way to doCollect, besides the one through onSelect.
    m_model->setNoticeEvent([this] { doCollect(); });
    m_manager->registerBuildForEvent(m_index);
    updateNotice();
    // A change in what the player owns changes the room in the stores, and with it the bubble that
    // showNotice picks.
    GetMainPlayer()->registerPlayerDataChangedListener(
        this, [this](E_UpdatePlayerType type, int, int) { onPlayerAttributeChanged(type); });
}

void CCityResourceBuildController::run()
{
    const uint32_t now = SSTimer::getTimeCountMS();
    // Unsigned subtraction still gives the right span after the 32-bit counter has wrapped round.
    const uint32_t elapsed = now - m_storageTime;
    // A storage above the capacity is left alone, since the minimum below would cut it down. At
    // exactly the capacity the step still runs and moves m_storageTime on, so that no growth is
    // saved up while the producer is full.
    if (m_storage > _capacity() || elapsed < kProductionStepMs)
        return;

    // Each step drops its fraction. The server's figure, which comes with every collect, makes up for that.
    const float perMillisecond = static_cast<float>(m_level->resourceProductivity) / 3600 / 1000;
    // The productivity is per hour: 3600 makes 0.001 per millisecond, so a step of 5000 ms adds 5.
    const float grown = static_cast<float>(m_storage) + perMillisecond * static_cast<float>(elapsed);
    m_storage = std::min(saturate<int>(grown), _capacity());
    m_storageTime = now;
    updateNotice();
}

void CCityResourceBuildController::onSelect()
{
    // The bonus is not needed here; getStorageNum only tells whether anything fits into the
    // stores. If nothing fits, the tap selects the building as usual.
    int bonus = 0;
    // A selected producer whose upgrade ends is selected anew with its bubble kept: that is no tap to collect.
    if (!m_selected && _isWorthCollecting() && getStorageNum(bonus) != 0 && m_model->getNoticeVisible())
    {
        doCollect();
        m_manager->setSelectedBuild(0);
        return;
    }
    CCityController::onSelect();
}

void CCityResourceBuildController::onDisplayMenuBar(MenuEntries& entries)
{
    CCityController::onDisplayMenuBar(entries);
    // Any storage above 0 can be collected from the menu, even when it is too little for the
    // bubble.
    if (m_storage > 0)
        entries.push_back(menuEntry(m_resource.menuIcon, "b_btn_collect", [this] { doCollect(); }));
}

void CCityResourceBuildController::onDisplayInfoUI(InfoRows& rows)
{
    const std::string fill = std::to_string(std::max(m_storage, 0)) + "/" + std::to_string(_capacity());
    addNormalInfoUIVector(rows, "b_buildinfo_att_stock", fill.c_str());
    addNormalInfoUIVector(rows, "b_buildinfo_att_output", m_level->resourceProductivity);
    CCityController::onDisplayInfoUI(rows);
}

void CCityResourceBuildController::onDisplayUpgradeUI(UpgradeRows& rows)
{
    const BuildConfigLV& next = *getNextLevelConfig();
    addNormalUpgradeUIVector(rows, "b_buildinfo_att_stock", _capacity(), next.resourcesStored);
    addNormalUpgradeUIVector(rows, "b_buildinfo_att_output", m_level->resourceProductivity, next.resourceProductivity);
    CCityController::onDisplayUpgradeUI(rows);
}

void CCityResourceBuildController::updateNotice()
{
    if (isVisitOnly())
        return;
    // The early return also skips the picture, which keeps its last state while the building is
    // busy.
    if (m_busy)
    {
        hideBubble();
        return;
    }
    if (_isWorthCollecting())
        showNotice();
    else
        hideBubble();

    // The model's "directions" are its pictures from full to empty.
    const float fill = _capacity() > 0 ? static_cast<float>(m_storage) / static_cast<float>(_capacity()) : 0;
    // Full gives 0 and empty a whole turn: 250 out of 1000 gives 0.75 of a turn, about 4.71
    // radians.
    m_model->setDirection(static_cast<float>(2 * std::numbers::pi * (1 - fill)));
}

void CCityResourceBuildController::doCollect()
{
    if (getLevel() <= 0 || m_storage <= 0)
        return;
    int bonus = 0;
    const int amount = getStorageNum(bonus);
    hideBubble();
    // The storage is known to be above 0 by now, so an amount below 1 means that the stores are
    // full.
    if (amount < 1)
    {
        TipUIMgr::singleton()->showSystemTip("b_collect_full");
        return;
    }
    RequestGainresBuilding(m_index);
    // Lowered without waiting for the server, so that a second tap does not count the same amount
    // again. What found no room stays behind: a storage of 500 with room for 300 keeps 200.
    m_storage -= amount;
    playCollectEffect(amount, bonus);
    hideMenu();
}

int CCityResourceBuildController::getStorageNum(int& bonus) const
{
    const int room = _roomInStores();
    const int amount = std::min(m_storage, room);
    const float extra = static_cast<float>(amount) * CCityResourceEnhancer::singleton()->getResourceScale();
    // The bonus gets only the room that the amount leaves over: a storage of 400, room for 450 and
    // a scale of 0.25 give an amount of 400 and a bonus of min(100, 50) = 50. The bonus does not
    // come out of m_storage.
    bonus = std::min(saturate<int>(extra), room - amount);
    return amount;
}

void CCityResourceBuildController::onPlayerAttributeChanged(E_UpdatePlayerType type)
{
    // Either resource refreshes both kinds of producer; for the one not concerned the refresh just
    // repeats its present state.
    if (type == E_UpdatePlayerType::Gold || type == E_UpdatePlayerType::Elixir)
        updateNotice();
}

void CCityResourceBuildController::showNotice()
{
    // The choice of bubble tells the player before the tap whether the stores can take anything.
    m_model->showNotice(m_resource.bubbleIcon, nullptr, _roomInStores() > 0 ? kCollectBubble : kStoresFullBubble);
}

void CCityResourceBuildController::playCollectEffect(int amount, int bonus)
{
    // The sum is widened to 64 bits first, because effectSize multiplies it by a number that grows
    // with the level.
    playGroundEffect(m_resource.smallestEffect + effectSize(int64_t{amount} + bonus, _capacity(), getLevel()));
    const TextInfo text = bonus != 0 ? localised(m_resource.collectedWithBonusKey, amount, bonus)
                                     : localised(m_resource.collectedKey, amount);
    m_model->raiseText(text.m_sText.str().c_str(), &text);
    AudioManager::singleton()->PlayEffect(m_resource.sound, false);
}

int CCityResourceBuildController::_capacity() const
{
    return m_level->resourcesStored;
}

int CCityResourceBuildController::_roomInStores() const
{
    const Player& player = *GetMainPlayer();
    // Owning more than the maximum counts as no room. A negative room would otherwise become the
    // amount in getStorageNum.
    return std::max((player.*m_resource.maximum)() - (player.*m_resource.owned)(), 0);
}

bool CCityResourceBuildController::_isWorthCollecting() const
{
    // The storage must exceed 2 percent of the capacity: out of 1000, 25 is enough and 15 is not.
    // This keeps the bubble from coming back right after a collect.
    return static_cast<float>(m_storage) > static_cast<float>(_capacity()) * kShareWorthCollecting;
}
