#include "core/CContinualRunner.h"
#include "core/NotBuilt.h"
#include "core/app/GameLogic.h"
#include "screens/worldmap/OrbitCells.h"
#include "screens/worldmap/OrbitConfirmUI.h"
#include "screens/worldmap/OrbitMapUI.h"
#include "screens/worldmap/OrbitSharkSelectUI.h"

void OrbitMapUI::exit()
{
    NOT_BUILT();
}

void OrbitMapUI::endLoading()
{
    NOT_BUILT();
}

void OrbitMapUI::movetoHome()
{
    NOT_BUILT();
}

void OrbitMapUI::movetoVenue(int)
{
    NOT_BUILT();
}

void OrbitMapUI::onIncomeChange()
{
    NOT_BUILT();
}

void OrbitMapUI::onRecMail(int)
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
}

// With no map to show, the player would be left on an empty stage, so the game goes back to the city.
void OrbitMapUI::onGameStateChange()
{
    if (GameLogic::singleton()->GetState() != E_Game_State::WorldMap)
        return;
    NOT_BUILT();
    CContinualRunner::PostUserEvent([] { GameLogic::singleton()->SetGameState(E_Game_State::OwnCity); });
}

int OrbitMapUI::getMailNum() const
{
    NOT_BUILT();
    return 0;
}

void OrbitSharkSelectUI::setVenueID(int)
{
    NOT_BUILT();
}
