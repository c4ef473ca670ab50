/*
 * Draws the offer for one area and starts the fight for it. showUI stores the area id before it
 * opens the dialog, and both initData and _enterBattle look the area up again by that id, so no
 * record is held between the calls.
 */
#include "city/dialogs/AreaOccupyUI.h"

#include "data/city/AreaDivideConfigMgr.h"
#include "data/hero/HeroConfigManager.h"
#include "data/settings/ClientGlobalManager.h"
#include "session/arena/CArenaManager.h"
#include "session/raid/CBattleManager.h"

namespace
{
constexpr int kRewardsShown = 2;

// An area's "CopyType".
constexpr int kWonInRaid = 1;
constexpr int kWonInArena = 2;
} // namespace

void AreaOccupyUI::showUI(int areaId)
{
    m_areaId = areaId;
    showUI(false);
}

void AreaOccupyUI::bindController(UIMembers& members)
{
    closeOnTap("m_pBtnClose");
    members.onTap("m_pBtnEnter", [this] { _enterBattle(); });
}

void AreaOccupyUI::initControls()
{
    members().localiseIfKnown(
        {"m_pAreaTitle", "m_pTextEnter", "m_pTextClose", "m_pTextRewardTip", "m_pTextCurreny_1", "m_pTextCurreny_2"});
}

void AreaOccupyUI::initData()
{
    const AreaDivideData* area = AreaDivideConfigMgr::singleton()->getAreaDivideData(m_areaId);
    const HeroConfig* guard = area ? HeroConfigManager::singleton()->GetConfig(area->heroId) : nullptr;
    // The guard is null for an unknown area too, so this one check covers both lookups.
    if (!guard)
        return;

    member("m_pTextInfo").setTextKey(area->textTid);
    member("m_pImgAvatar").setPicture(guard->bodyFile);
    for (int place = 0; place < kRewardsShown; ++place)
    {
        // Places count from 0 and the widgets from 1: an area with one reward shows
        // m_pImgCurreny_1 and hides m_pImgCurreny_2 together with its label.
        const bool hasReward = place < std::ssize(area->rewardAttri);
        const Widget icon = member(numbered("m_pImgCurreny_", place + 1)).setVisible(hasReward);
        const Widget label = member(numbered("m_pTextCurreny_", place + 1)).setVisible(hasReward);
        if (!hasReward)
            continue;
        const auto [currency, amount] = area->rewardAttri[place];
        icon.setPicture(ClientGlobalManager::singleton()->getCurrencyIconPath(currency));
        label.setNumber(amount);
    }
}

void AreaOccupyUI::_enterBattle()
{
    const AreaDivideData* area = AreaDivideConfigMgr::singleton()->getAreaDivideData(m_areaId);
    if (!area)
        return;
    // A copy type that is neither of the two requests no battle, and the dialog closes all the
    // same.
    if (area->copyType == kWonInArena)
        CArenaManager::singleton()->requestBattle(BATTLE_TYPE::AreaArena, m_areaId);
    else if (area->copyType == kWonInRaid)
        CBattleManager::singleton()->applyForBattle(BATTLE_TYPE::AreaPve, m_areaId, 0);
    closeUI(false);
}
