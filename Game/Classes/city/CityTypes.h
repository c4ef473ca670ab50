// What all of a city shares: the names of its events, and its clock.
#pragma once

#include "data/city/BuildingTypeIds.h"

// On CEventCenter.
namespace city_event
{
inline constexpr const char* kNewBuildPlaced = "NewBuildPlaced"; // With the building's index.
inline constexpr const char* kGiveUpBuild = "GiveUpBuild";
inline constexpr const char* kAreaPlaceUpdated = "AreaPlaceUpdated";
inline constexpr const char* kTimeLimitBuildChanged = "TimeLimitBuildChanged";
} // namespace city_event

// In requests: a building that has no index yet. A record's index 0 is kept under it too.
inline constexpr int kNoBuildingIndex = -1;

inline constexpr const char* NORMAL_TEXT_BUBBLET_BG = "building/building_bubblet_txt_1.ccbi";

// The "now" of busy end times: whole seconds of the game's own clock.
int citySeconds();
