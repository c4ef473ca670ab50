/*
 * Opens the strategy screen from the building's menu and shows a bubble while getSkillBarIdx finds
 * an index for this building. onSync sets the bubble once, and the skill bar listener refreshes it
 * after that.
 */
#include "city/controllers/features/CCityStrategyHouseController.h"

#include "city/dialogs/research/StrategicHouseUI.h"

namespace
{
const BuildControllerAutoRegister kStrategyHouse(building_type::kStrategyHouse,
                                                 makeController<CCityStrategyHouseController>);
} // namespace

void CCityStrategyHouseController::onSync()
{
    CCityController::onSync();
    if (isVisitOnly())
        return;
    updateNotice();
    StrategicHousMgr::singleton()->RegisterListener(this);
}

void CCityStrategyHouseController::onDisplayMenuBar(MenuEntries& entries)
{
    CCityController::onDisplayMenuBar(entries);
    if (getLevel() > 0)
    {
        entries.push_back(
            menuEntry("lead_skill", "b_btn_strategic", [this] { StrategicHouseUI::singleton()->show(m_index); }));
    }
}

void CCityStrategyHouseController::updateNotice()
{
    // Index 0 is a valid find and only a negative result means none.
    if (StrategicHouseUI::getSkillBarIdx(m_index) >= 0)
        showTextBubble("b_bubble_zb");
    else
        hideBubble();
}
