/*
 * Draws a cell of the trap tree either as a trap, with picture and name, or as a science, with its
 * level and the state of its upgrade. setTrapInfoID picks the mode, and in science mode stores the
 * id that the tap handler reads later. Taps go to TrapUI.
 */
#include "city/dialogs/research/TrapCellUI.h"

#include "city/dialogs/BuildingPicture.h"
#include "city/dialogs/research/ResearchPrompts.h"
#include "city/dialogs/research/TrapUI.h"
#include "data/city/BuildConfigManager.h"
#include "data/city/PitConfigMgr.h"
#include "player/traps/TrapScienceManager.h"

void TrapCellUI::setTrapInfoID(int id, bool isBuilding)
{
    // Hidden first in both modes, as only some paths of _showScience bring them back.
    members().hide({"m_pImgpitscienceframe", "m_pTextTip_1"});
    members().setVisible({"m_pImgTrapsModel_1", "m_pImgBg"}, isBuilding);
    member("m_pBtnSkill_1").setVisible(!isBuilding);
    if (isBuilding)
    {
        _showTrap(id);
        return;
    }
    m_scienceId = id;
    _showScience();
}

void TrapCellUI::bindController(UIMembers& members)
{
    members.onTap("m_pBtnSkill_1", [this] { TrapUI::singleton()->showTrapTechnologyInfo(m_scienceId); });
    // Needs no id: the button is shown for the running science, and there is one at a time.
    members.onTap("m_pBtnBoost_1", [] { TrapUI::singleton()->onClickGemUpgrade(); });
}

void TrapCellUI::_showTrap(int buildingType)
{
    const BuildConfigManager& buildings = *BuildConfigManager::singleton();
    // The picture is that of level 1, whatever level the player's own building has.
    showBuildingPicture(member("m_pImgTrapsModel_1"), buildings.getConfig(buildingType, /*level*/ 1));
    // Tested before the lookup, so this type gets a fixed name and not one from the table.
    if (buildingType == PitConfig::EveryBuilding)
        member("m_pTextTrapsName_1").setTextKey("b_pitscience_name5");
    else if (const BuildConfig* trap = buildings.getConfig(buildingType))
        member("m_pTextTrapsName_1").setText(textOf(trap->nameId));
}

void TrapCellUI::_showScience()
{
    const PitConfigMgr& table = *PitConfigMgr::singleton();
    const int level = TrapScienceManager::singleton()->getSkillLv(m_scienceId);
    const PitConfig* science = table.getPitConfig(m_scienceId);
    const PitUpgradeData* row = table.getPitUpgradeData(m_scienceId, level);
    if (!science || !row)
        return;

    member("m_pImgpitscienceframe").show();
    const Widget levelLabel = member("m_Textpitscience_lv").setVisible(level > 0);
    // The row of the present level holds the cost of the next step, so one without a currency
    // marks the highest level.
    if (row->cost.first > 0)
        levelLabel.format(level);
    else
        levelLabel.setTextKey("i_p_lv_max");
    member("m_pImgTechIcon_1").setPicture(table.getIconPath() + science->icon);
    member("m_pTextName_1").format(textOf(science->name));

    const auto running = RunningResearch::of<TrapScienceManager>();
    const bool isUpgrading = running.isOf(m_scienceId);
    members().setVisible({"m_pBtnBoost_1", "m_pTextBoostCost_1", "m_pTextTime_1"}, isUpgrading);
    if (isUpgrading)
    {
        // A running science has already been started, so its requirement is not checked. The grey
        // is cleared because the cell may have had it before the start.
        member("m_pBtnSkill_1").setGray(false);
        running.showFinishPrice(member("m_pTextBoostCost_1"));
        running.showCountdown(member("m_pTextTime_1"));
        return;
    }
    const bool isAllowed = _showRequirement(*row);
    // Grey when the building is too low or another science is running. If 12 is running, 15 is
    // grey even with its building ready; with nothing running the id is 0 and blocks none.
    member("m_pBtnSkill_1").setGray(!isAllowed || running.blocks(m_scienceId));
}

bool TrapCellUI::_showRequirement(const PitUpgradeData& row)
{
    const auto [buildingType, neededLevel] = row.upgrade;
    const BuildConfig* building = BuildConfigManager::singleton()->getConfig(buildingType);
    // An unknown building counts as not met, and no tip appears, as there is no name to put in it.
    if (!building)
        return false;
    if (TrapUI::getBulidingLvByID(buildingType) >= neededLevel)
        return true;
    // If level 10 is needed and the player has 7, the tip names the building and the 10.
    member("m_pTextTip_1").show().format(textOf(building->nameId), neededLevel);
    return false;
}
