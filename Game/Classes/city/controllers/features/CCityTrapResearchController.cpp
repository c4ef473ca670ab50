/*
 * Registers the trap research building and, once its level is above 0, adds an entry that opens
 * the trap screen after the entries of the base class.
 */
#include "city/controllers/features/CCityTrapResearchController.h"

#include "city/dialogs/research/TrapUI.h"

namespace
{
const BuildControllerAutoRegister kTrapResearch(building_type::kTrapResearch,
                                                makeController<CCityTrapResearchController>);
} // namespace

void CCityTrapResearchController::onDisplayMenuBar(MenuEntries& entries)
{
    CCityController::onDisplayMenuBar(entries);
    if (getLevel() > 0)
        entries.push_back(menuEntry("trap_tech", "b_btn_pit", [] { TrapUI::singleton()->showUI(false); }));
}
