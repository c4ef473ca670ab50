#include "core/NotBuilt.h"
#include "screens/worldmap/OrbitCells.h"
#include "screens/worldmap/OrbitConfirmUI.h"
#include "screens/worldmap/OrbitMapUI.h"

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
