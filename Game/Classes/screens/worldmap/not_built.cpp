#include "core/CContinualRunner.h"
#include "core/NotBuilt.h"
#include "core/app/GameLogic.h"
#include "scene/map/IScrollView.h"
#include "scene/models/CBuildMenuBar.h"
#include "screens/worldmap/OrbitCells.h"
#include "screens/worldmap/OrbitConfirmUI.h"
#include "screens/worldmap/OrbitMapUI.h"
#include "screens/worldmap/OrbitSharkSelectUI.h"
#include "screens/worldmap/OrbitSharkUI.h"
#include "ui/actions/C9ScaleSpritePorgress.h"

void OrbitMapUI::_delayShow(int)
{
    NOT_BUILT();
}

void OrbitMapUI::exit()
{
    NOT_BUILT();
}

void OrbitMapUI::endLoading()
{
    NOT_BUILT();
}

void OrbitMapUI::moveto(const engine::Point&, float)
{
    NOT_BUILT();
}

void OrbitMapUI::movetoVenue(int)
{
    NOT_BUILT();
}

void OrbitMapUI::movetoArea(int)
{
    NOT_BUILT();
}

void OrbitMapUI::movetoHome()
{
    NOT_BUILT();
}

void OrbitMapUI::closeMenu()
{
    NOT_BUILT();
}

void OrbitMapUI::showMenuUnlock(int)
{
    NOT_BUILT();
}

void OrbitMapUI::_onUnlockBuyRes(int, int)
{
    NOT_BUILT();
}

void OrbitMapUI::_clkArea(int)
{
    NOT_BUILT();
}

void OrbitMapUI::_clkVenue(int)
{
    NOT_BUILT();
}

void OrbitMapUI::showResetConfirm(OrbitVenue*)
{
    NOT_BUILT();
}

void OrbitMapUI::popBubble(engine::Node*, const char*)
{
    NOT_BUILT();
}

void OrbitMapUI::onRecMail(int)
{
    NOT_BUILT();
}

void OrbitMapUI::onIncomeChange()
{
    NOT_BUILT();
}

void OrbitMapUI::setBanneretIcon()
{
    NOT_BUILT();
}

void OrbitMapUI::onBossdomButtonClicked()
{
    NOT_BUILT();
}

void OrbitMapUI::onPlayerAttributeChanged(int, int, int)
{
    NOT_BUILT();
}

engine::Node* OrbitMapUI::getCellLayer()
{
    NOT_BUILT();
    return nullptr;
}

engine::Node* OrbitMapUI::getAreaLayer()
{
    NOT_BUILT();
    return nullptr;
}

void OrbitMapUI::onMouseWheel(int, int, bool, int)
{
    NOT_BUILT();
}

void OrbitMapUI::scrollViewDidScroll(CUIScrollView*)
{
    NOT_BUILT();
}

void OrbitMapUI::scrollViewDidZoom(CUIScrollView*)
{
    NOT_BUILT();
}

void OrbitMapUI::scrollViewDidZoom(engine::ScrollView*)
{
    NOT_BUILT();
}

void OrbitMapUI::bindController(UIMembers&)
{
    NOT_BUILT();
}

void OrbitMapUI::initControls()
{
    NOT_BUILT();
}

void OrbitMapUI::initData()
{
    NOT_BUILT();
}

void OrbitMapUI::onClose()
{
    NOT_BUILT();
}

int OrbitConfirmUI::getVenueId() const
{
    NOT_BUILT();
    return 0;
}

void OrbitConfirmUI::refreshCountdown()
{
    NOT_BUILT();
}

OrbitAreaCell* OrbitAreaCell::createCell(engine::Node*, OrbitArea*)
{
    NOT_BUILT();
    return nullptr;
}

void OrbitAreaCell::refreshArea()
{
    NOT_BUILT();
}

OrbitVenueCell* OrbitVenueCell::createCell(engine::Node*, OrbitVenue*)
{
    NOT_BUILT();
    return nullptr;
}

void OrbitVenueCell::refreshVenue()
{
    NOT_BUILT();
}

OrbitMapUI::OrbitMapUI()
{
    FrameManager::singleton()->RegListener(this);
    setAutoClosable(false);
}

OrbitMapUI::~OrbitMapUI() = default;

// With no map to show, the player would be left on an empty stage, so the game goes back to the city.
void OrbitMapUI::onGameStateChange()
{
    if (GameLogic::singleton()->GetState() != E_Game_State::WorldMap)
        return;
    NOT_BUILT();
    CContinualRunner::PostUserEvent([] { GameLogic::singleton()->SetGameState(E_Game_State::OwnCity); });
}

void OrbitSharkSelectUI::setVenueID(int)
{
    NOT_BUILT();
}

void OrbitSharkUI::onGetRewardCallback(const char*)
{
    NOT_BUILT();
}
