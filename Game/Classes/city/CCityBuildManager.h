// The buildings of one city.
#pragma once

#include "player/PlayerTypes.h"

class CCityController;

class CCityBuildManager
{
public:
    CCityController* getBuilding(int index);
    void onResourceChanged(E_UpdatePlayerType type, int oldValue, int newValue);
};
