/*
 * Opens the recruit and hero storage screens from the pub's menu and shows a bubble when a free
 * recruit is ready. onSync subscribes to the recruit data, and each report goes straight to
 * refreshNotice, which keeps no state of its own. The destructor ends the subscription, whose
 * callback captures this.
 */
#include "city/controllers/troops/CCityHeroPubController.h"

#include "player/recruit/RecruitDataManager.h"
#include "screens/hero/HeroStorageUI.h"
#include "screens/recruit/RecruitUI.h"

namespace
{
const BuildControllerAutoRegister kHeroPub(building_type::kHeroPub, makeController<CCityHeroPubController>);
} // namespace

CCityHeroPubController::~CCityHeroPubController()
{
    RecruitDataManager::singleton()->unregisterListener(this);
}

void CCityHeroPubController::onSync()
{
    CCityController::onSync();
    RecruitDataManager* recruiting = RecruitDataManager::singleton();
    recruiting->registerListener(this, [this](const RecruitInfo* info) { refreshNotice(info); });
    // Uses what is known already, so the bubble need not wait for the next report. The info may be
    // null, which hides the bubble.
    refreshNotice(recruiting->getRecruitInfo());
}

void CCityHeroPubController::onDisplayMenuBar(MenuEntries& entries)
{
    CCityController::onDisplayMenuBar(entries);
    entries.push_back(menuEntry("recruit_hero", "b_btn_draw", [] { RecruitUI::singleton()->showUI(false); }));
    entries.push_back(menuEntry("hero_bag", "b_btn_enter", [] { HeroStorageUI::singleton()->showUI(false); }));
}

void CCityHeroPubController::refreshNotice(const RecruitInfo* info)
{
    // The cool-down as the server last told it: the bubble waits for the server's word that a recruit is free.
    if (info && info->freeLeft > 0 && info->coolDownAtReply <= 0)
        showTextBubble("b_bubble_recruit");
    else
        hideBubble();
}
