/*
 * Defines three members of the two orbit shark screens, each consisting only of NOT_BUILT().
 */
#include "core/NotBuilt.h"
#include "screens/worldmap/OrbitSharkSelectUI.h"
#include "screens/worldmap/OrbitSharkUI.h"

void OrbitSharkSelectUI::setVenueID(int)
{
    NOT_BUILT();
}

void OrbitSharkUI::onGetRewardCallback(const char*)
{
    NOT_BUILT();
}

void OrbitSharkUI::showUI(bool)
{
    NOT_BUILT();
}
