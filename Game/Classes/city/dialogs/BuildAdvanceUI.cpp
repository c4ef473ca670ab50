/*
 * Offers the advanced kinds of a tower side by side and carries out the change to the chosen one.
 * Each slot is worked out afresh by _candidate from m_level, both for drawing and for a tap, so
 * the two cannot disagree about price or availability. A tap leads through the shop or a
 * confirmation to doProcessBuild, which tells the server, changes the city and redraws.
 */
#include "city/dialogs/BuildAdvanceUI.h"

#include "city/CCityBuildManager.h"
#include "city/dialogs/BuildInfoUI.h"
#include "city/dialogs/BuildingPicture.h"
#include "data/city/BuildConfigManager.h"
#include "net/MessageWriter.h"
#include "player/Player.h"
#include "ui/boxes/CMessageBoxMgr.h"

namespace
{
constexpr int kFirstCandidateType = building_type::kFirstTower + 1;
// The slots cover the types after kFirstTower up to and including kLastAdvancedTower: slot 0 is
// kFirstTower + 1, and the last slot is kLastAdvancedTower itself.
constexpr int kSlotCount = building_type::kLastAdvancedTower - building_type::kFirstTower;

CCityController::InfoRows infoRowsOf(const BuildConfigLV& tower)
{
    CCityController::InfoRows rows;
    const auto add = [&rows](const char* key, int value) { rows.emplace_back(textOf(key), std::to_string(value)); };
    // Values of 0 leave out their row here and for the second range, while attack and range are
    // listed even at 0. At most five rows result, which is as many lines as BuildInfoUI can show.
    if (tower.defenseHp != 0)
        add("b_buildinfo_att_hp", tower.defenseHp);
    if (tower.defenseNumerical != 0)
        add("b_buildinfo_defend", tower.defenseNumerical);
    add("b_buildinfo_att_hurt", tower.defenseAttack);
    add("b_buildinfo_max_att", tower.defenseRange);
    if (tower.defenseRange2 != 0)
        add("b_buildinfo_min_att", tower.defenseRange2);
    return rows;
}
} // namespace

int BuildAdvanceUI::Candidate::shortfall() const
{
    // A price of 500 with 300 in hand gives 200; with 800 in hand it gives -300.
    return price - GetMainPlayer()->getPlayerResourceByType(currency);
}

void BuildAdvanceUI::show(int buildingIndex, const BuildConfigLV* level)
{
    m_buildingIndex = buildingIndex;
    // Only the pointer is kept, so the record has to outlive the dialog's use of it.
    m_level = level;
    showUI(false);
}

void BuildAdvanceUI::doInfoButtonClicked(int slot)
{
    if (const BuildConfigLV* tower = _candidate(slot).config)
        BuildInfoUI::singleton()->showInfoUI(tower, infoRowsOf(*tower));
}

void BuildAdvanceUI::doCellClicked(int slot)
{
    const Candidate candidate = _candidate(slot);
    // A grey slot still has its tap handler, so the tap has to be refused here.
    if (!candidate.isAvailable)
        return;

    // Type and level are bound now, so a redraw while a box is open does not change what the
    // player agreed to.
    const auto process = std::bind_front(&BuildAdvanceUI::doProcessBuild, this, candidate.type, candidate.level);
    // Both ways end in the same call. The shop passes on its own result, while the plain question
    // reports Confirmed.
    if (candidate.shortfall() > 0)
    {
        ShopUI::showBuyResourceUI(candidate.currency, candidate.shortfall(), process);
        return;
    }
    const TextInfo* currency = TextConfigManager::singleton()->getCurrencyText(candidate.currency);
    CMessageBoxMgr::singleton()->askToConfirm(
        {.title = localised("message_9"),
         .info = localised("b_battery_cue1", candidate.price, currency ? currency->m_sText : SSString())},
        [process] { process(ShopUI::eBuyResourceResult::Confirmed); });
}

void BuildAdvanceUI::doProcessBuild(int type, int level, ShopUI::eBuyResourceResult result)
{
    // ShortOfGems closes the dialog and then leaves at the check below, as does every other result
    // that is not Confirmed.
    if (result == ShopUI::eBuyResourceResult::ShortOfGems)
        closeUI(false);
    CCityBuildManager* city = GetMainPlayer()->GetBuildManager();
    if (result != ShopUI::eBuyResourceResult::Confirmed || !city)
        return;

    // The two values take 4 bytes each, at offsets 8 and 12, and so end exactly at the message's
    // 16 bytes.
    MessageWriter(MsgId::AdvanceBuilding, 16).i32(8, m_buildingIndex).i32(12, type).send();
    city->changeBuildType(m_buildingIndex, type, level);
    // From here on the slots are worked out from the new building's own evolution table, so the
    // kinds that it does not list turn grey.
    m_level = BuildConfigManager::singleton()->getConfig(type, level);
    initData();
}

void BuildAdvanceUI::bindController(UIMembers& members)
{
    closeOnTap("m_pCloseButton");
    closeOnTap("m_pBackButton");
    for (int slot = 0; slot < kSlotCount; ++slot)
    {
        members.onTap(numbered("m_pBtnInfo_", slot + 1), [this, slot] { doInfoButtonClicked(slot); });
        members.onTouchUp(numbered("m_pLayerBuilding_", slot + 1), [this, slot] { doCellClicked(slot); });
    }
}

void BuildAdvanceUI::initControls()
{
    members().localiseIfKnown({"m_pTextInfo", "m_pTextTitle"});
    // The dialog itself is the key of the registration, and onClose removes it by the same key.
    GetMainPlayer()->registerPlayerDataChangedListener(
        this, [this](E_UpdatePlayerType type, int, int) { onPlayerAttributeChanged(type); });
}

void BuildAdvanceUI::initData()
{
    for (int slot = 0; slot < kSlotCount; ++slot)
        _showCandidate(slot);
}

void BuildAdvanceUI::onClose()
{
    GetMainPlayer()->unregisterPlayerDataChangedListener(this);
}

void BuildAdvanceUI::onPlayerAttributeChanged(E_UpdatePlayerType type)
{
    // These are the two currencies that a candidate can cost, so other changes need no redraw.
    if (type == E_UpdatePlayerType::Gold || type == E_UpdatePlayerType::Elixir)
        initData();
}

BuildAdvanceUI::Candidate BuildAdvanceUI::_candidate(int slot) const
{
    if (!m_level || slot < 0 || slot >= kSlotCount)
        return {};

    // The tower's own level stands in for a kind that is not offered, so that its slot can still
    // show a picture and a name. An entry of {1, 5000} replaces it with level 1 at a price of
    // 5000.
    Candidate candidate{.type = kFirstCandidateType + slot, .level = m_level->level};
    const auto entry = m_level->evolution.find(candidate.type);
    const bool isOffered = entry != m_level->evolution.end();
    if (isOffered)
    {
        candidate.level = entry->second.first;
        candidate.price = entry->second.second;
    }
    candidate.config = BuildConfigManager::singleton()->getConfig(candidate.type, candidate.level);
    // Mended: an entry whose building has no record at that level is not offered; the change would leave a building
    // without a level record.
    candidate.isAvailable = isOffered && candidate.config;
    // The evolution entry names no currency. It follows from the target level's record: without a
    // gold price there, the change is paid in elixir.
    if (candidate.config && candidate.config->upgradeGold < 1)
        candidate.currency = E_Pay_Elixir;
    return candidate;
}

void BuildAdvanceUI::_showCandidate(int slot)
{
    const auto part = [this, slot](std::string_view prefix) { return member(numbered(prefix, slot + 1)); };
    const Candidate candidate = _candidate(slot);

    part("m_pTextBuildingLv_").format(candidate.level);
    showBuildingPicture(part("m_pNodeBuildingModel_"), candidate.config);
    if (candidate.config)
        part("m_pTextBuildingName_").setText(textOf(candidate.config->building->nameId));
    part("m_pImgCurrencyIcon_").setVisible(candidate.isAvailable);
    const Widget price = part("m_pTextBuildingCost_").setVisible(candidate.isAvailable);
    part("m_pLayerBuilding_").setGray(!candidate.isAvailable);
    // A price that can now be paid loses the warning colour, which the refresh would otherwise leave on it.
    price.format(candidate.price).warnIf(candidate.shortfall() > 0);
}
