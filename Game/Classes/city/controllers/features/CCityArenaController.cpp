/*
 * Leads from the arena building to the arena screen and keeps its bubble in step with the arena
 * data. onSync asks for the data and registers this building as a listener; each reported change
 * then runs refreshNotice, which shows the bubble while getRacingNum is above 0.
 */
#include "city/controllers/features/CCityArenaController.h"

#include "screens/arena/CArenaMainUI.h"
#include "screens/hud/MainUI.h"

namespace
{
void enterArena()
{
    // A player without a name is asked for one instead.
    if (!MainUI::singleton()->isUserNameEmpty())
        CArenaMainUI::singleton()->showUI(false);
}

const BuildControllerAutoRegister kArena(building_type::kArena, makeController<CCityArenaController>);
} // namespace

CCityArenaController::~CCityArenaController()
{
    // The listener is this object itself, so it must be taken off the list before it is gone.
    CArenaDataManager::singleton()->UnRegisterListener(this);
}

void CCityArenaController::onSync()
{
    CCityController::onSync();
    CArenaDataManager::singleton()->requestAll();
    CArenaDataManager::singleton()->RegisterListener(this);
}

void CCityArenaController::onDisplayMenuBar(MenuEntries& entries)
{
    CCityController::onDisplayMenuBar(entries);
    if (getLevel() > 0)
        entries.push_back(menuEntry("arena", "b_btn_enter", enterArena));
}

void CCityArenaController::refreshNotice()
{
    if (CArenaDataManager::singleton()->getRacingNum() > 0)
        showTextBubble("b_bubble_zd");
    else
        hideBubble();
}
