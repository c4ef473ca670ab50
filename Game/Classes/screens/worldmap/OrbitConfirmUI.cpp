/*
 * Fills and runs the confirmation window for a world-map venue, which is either a stage to attack
 * or a place held by another player. showConfirm() looks up the venue record, keeps a pointer to
 * it in m_pVenue and picks one of two fillers by isStage(). The button handlers and
 * refreshCountdown() then work from that same pointer, so showConfirm() has to come first. Attack,
 * visit and reset are passed on to the managers or to OrbitMapUI, and the window closes.
 */
#include "screens/worldmap/OrbitConfirmUI.h"

#include "city/CVisitCityManager.h"
#include "core/app/GameLogic.h"
#include "data/items/ItemConfigMgr.h"
#include "data/settings/CGlobalConfig.h"
#include "data/world/OrbitConfigMgr.h"
#include "data/world/PveLevelConfigMgr.h"
#include "player/Player.h"
#include "player/worldmap/OrbitMapManager.h"
#include "screens/bag/ItemCellUI.h"
#include "screens/worldmap/OrbitMapUI.h"
#include "ui/text/PriceCaption.h"

#include <cstdio>

using State = OrbitVenue::State;

namespace
{

constexpr int kWayRaid = 2;
constexpr const char* kHoldingItemIcon = "resource/icon/item/icon_item_406.png";
constexpr const char* kHoldingItemFrame = "resource/ui/icon/icon_common_frame_normal.png";

// The reward's resource types
constexpr int kGold = 2;
// These numbers are the keys under which _showHolding() looks up the reward amounts.
constexpr int kElixir = 3;
constexpr int kMapTokens = 9;
constexpr int kHeroExperience = 21;

constexpr int kMinute = 60;
constexpr int kHour = 3600;
constexpr int kDay = 86400;

bool isStage(const OrbitVenue& venue)
{
    // Both the type and the state count. The same test picks the window's content and, in
    // _clkAttack(), the request to send, so the two cannot disagree while the record stays
    // unchanged.
    return venue.venueType == OrbitVenue::kPveStage && venue.state == State::OpenToAttack;
}

} // namespace

std::string formatChallengeCoolDown(int seconds)
{
    // The two largest units are shown and the rest is cut off: 90061 gives "1d1h", 3725 gives
    // "1h2m", 125 gives "2m5s" and 45 gives "45s". The zeroed buffer makes 0 and negative values
    // an empty text.
    char text[32] = {};
    if (seconds >= kDay)
        std::snprintf(text, sizeof text, "%dd%dh", seconds / kDay, seconds % kDay / kHour);
    else if (seconds >= kHour)
        std::snprintf(text, sizeof text, "%dh%dm", seconds / kHour, seconds % kHour / kMinute);
    else if (seconds >= kMinute)
        std::snprintf(text, sizeof text, "%dm%ds", seconds / kMinute, seconds % kMinute);
    else if (seconds > 0)
        std::snprintf(text, sizeof text, "%ds", seconds);
    return text;
}

void OrbitConfirmUI::bindController(UIMembers& members)
{
    closeOnTap("m_pBtnClose");
    members.onTap("m_pBtnAttack", [this] { _clkAttack(); });
    members.onTap("m_pBtnVisit", [this] { _clkVisit(); });
    members.onTap("m_pBtnReset", [this] { _clkReset(); });
    members.localise(
        {"m_pTextRewareText", "m_pTextExcessRewareText", "m_pTextAttackBtn", "m_pTextVisitBtn", "m_pTextResetBtn"});
}

void OrbitConfirmUI::initData()
{
    setTouchTransparent(true);
}

int OrbitConfirmUI::getVenueId() const
{
    // 0 stands for no venue, before the first showConfirm() or after one with an unknown id.
    return m_pVenue ? m_pVenue->venueId : 0;
}

void OrbitConfirmUI::showConfirm(int venueId)
{
    showUI(false);
    m_pVenue = OrbitMapManager::singleton()->getVenue(venueId);
    if (!m_pVenue)
        return;
    // The fillers return false when some data is missing. What they have written by then stays,
    // and the countdown is not refreshed.
    if (isStage(*m_pVenue) ? _showStage() : _showHolding())
        refreshCountdown();
}

void OrbitConfirmUI::_showRewards(int gold, int elixir, int tokens, int experience)
{
    member("m_pTextGoldText").format(gold);
    member("m_pTexteElixirText").format(elixir);
    member("m_pTextInfamyText").format(tokens);
    member("m_pTextExpText").format(experience);
}

bool OrbitConfirmUI::_showStage()
{
    members().hide({"m_pBtnVisit", "m_pBtnReset"});
    const SubLevelConfig* stage = PveLevelConfigMgr::singleton()->getSubLevelConfig(m_pVenue->venueId);
    if (!stage)
        return false;
    _showRewards(stage->gold, stage->crystal, stage->token, stage->exp);
    const OrbitArea* area = OrbitMapManager::singleton()->getArea(m_pVenue->areaId);
    if (!area || !area->config)
        return false;
    member("m_pTextFightValue").format(area->config->unlockFightValue);
    // The window has room for one item, so the stage's first item stands for the whole list.
    if (stage->items.empty())
        return false;
    const int itemId = stage->items.front().first;
    const ItemConfig* item = ItemConfigMgr::singleton()->getItemConfig(itemId);
    if (!item)
        return false;
    member("m_pItemGain_2").setPicture(item->iconFile);
    ItemCellUI::setItemQuality(member("m_pItemGainQuality_2").node(), itemId, ItemCellUI::SC_DEFAULT_ITEM_BG_PATH);
    return true;
}

bool OrbitConfirmUI::_showHolding()
{
    const FreezeEvent* event = OrbitConfigMgr::singleton()->getFreezeEvent(m_pVenue->freezeEventId);
    if (!event)
        return false;
    // Visiting is offered for one way type alone, while the reset button appears for each holding
    // whose event is known.
    member("m_pBtnVisit").setVisible(event->wayType == kWayRaid);
    member("m_pBtnReset").show();
    const RewardPvp* rewards = OrbitConfigMgr::singleton()->getRewardPvp(m_pVenue->ownerPower);
    if (!rewards)
        return false;
    std::map<int, int> amounts;
    // Collected by type, so the order of the list does not matter; a repeated type keeps its last
    // amount.
    for (const NumberValue& reward : rewards->rewards[2])
        amounts[reward.first] = reward.second;
    // The map yields 0 for a type that is not listed: rewards of 500 gold and 300 elixir show 0
    // tokens and 0 experience.
    _showRewards(amounts[kGold], amounts[kElixir], amounts[kMapTokens], amounts[kHeroExperience]);

    // Resetting costs something only while the cool-down runs, so the price is hidden without one.
    if (m_pVenue->coolDown <= 0)
        members().hide({"m_pTextResetCost", "m_pImgResetIcon"});
    else
    {
        members().show({"m_pTextResetCost", "m_pImgResetIcon"});
        const int price = CGlobalConfig::singleton()->geDefaultValue()->bdResetCost;
        const Widget label = member("m_pTextResetCost");
        TextInfo caption = formatted(label.ownKey(), price);
        const Player* player = GetMainPlayer();
        // At a price of 50, a credit of 49 is painted as unaffordable and 50 is not. The caption
        // is painted before it goes to the label.
        if (player && player->GetCredit() < price)
            paintAsUnaffordable(caption);
        label.setText(caption);
    }
    member("m_pTextFightValue").format(m_pVenue->ownerPower);
    member("m_pItemGain_2").setPicture(kHoldingItemIcon);
    member("m_pItemGainQuality_2").setPicture(kHoldingItemFrame);
    return true;
}

void OrbitConfirmUI::refreshCountdown()
{
    // A stage has no countdown even if its record carries a cool-down. With 125 seconds left on an
    // occupied venue the label reads "2m5s".
    if (!m_pVenue || m_pVenue->state != State::Occupied || m_pVenue->coolDown <= 0)
    {
        member("m_pTextResetCDTime").hide();
        return;
    }
    member("m_pTextResetCDTime").show().format(formatChallengeCoolDown(m_pVenue->coolDown));
}

void OrbitConfirmUI::_clkAttack()
{
    if (!m_pVenue)
        return;
    // A stage is entered as a level; for other venues the occupation is requested. The window
    // closes without waiting for the answer.
    if (isStage(*m_pVenue))
        OrbitMapManager::singleton()->reqEnterLevel(m_pVenue->venueId);
    else
        OrbitMapManager::singleton()->reqOccupyVenue(m_pVenue->venueId);
    closeUI(false);
}

void OrbitConfirmUI::_clkVisit()
{
    if (!m_pVenue)
        return;
    CVisitCityManager::singleton()->reqVisit(m_pVenue->ownerId, m_pVenue->venueId);
    // The return function brings the player back to the world map after the visit, since the map
    // is left below.
    CVisitCityManager::singleton()->setFuncOnReturn(
        [] { GameLogic::singleton()->SetGameState(E_Game_State::WorldMap); });
    closeUI(true);
    OrbitMapUI::singleton()->exit();
}

void OrbitConfirmUI::_clkReset()
{
    // Nothing is reset here: the map asks for its own confirmation, and this window makes way for
    // it.
    OrbitMapUI::singleton()->showResetConfirm(m_pVenue);
    closeUI(false);
}
