// The buildings of one city.
#pragma once

#include "player/PlayerTypes.h"

#include <functional>

class CCityController;

class CCityBuildManager
{
public:
    CCityController* getBuilding(int index);
    // The building that is being placed, else the selected one, else null.
    CCityController* getSelectedBuild();
    // 0 clears the selection.
    void setSelectedBuild(int index);
    // The index of the building on or next to the cell, or 0.
    int findBuildingID(int x, int y);
    void forEachBuildForEvent(const std::function<void(CCityController*)>& visit);
    void onResourceChanged(E_UpdatePlayerType type, int oldValue, int newValue);
};
