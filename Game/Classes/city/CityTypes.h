// The numberings that all of a city shares: building types, the names of its events, and its clock.
#pragma once

#include "battle/units/BuildingTypeIds.h"

namespace building_type
{
inline constexpr int kTownHall = kCityCenter;
inline constexpr int kHeroPub = 2;
inline constexpr int kHeroCamp = kHeroBase;
inline constexpr int kArena = 4;
inline constexpr int kGuild = 5;
inline constexpr int kStrategyHouse = 6;
inline constexpr int kTrapResearch = 7;
inline constexpr int kGoldStore = 10;
inline constexpr int kElixirStore = 11;
// What the first tower can be turned into ends here.
inline constexpr int kLastAdvancedTower = 34;
inline constexpr int kBattleCar = 100;
inline constexpr int kFirstOrnament = 101;
inline constexpr int kLastOrnament = 199;
inline constexpr int kFirstTrophy = 167;
inline constexpr int kLastTrophy = 170;
inline constexpr int kFirstWeed = 201;
inline constexpr int kLastWeed = 249;

// The towers that take heroes.
constexpr bool isAdvancedTower(int type)
{
    return type > kFirstTower && type <= kLastAdvancedTower;
}
} // namespace building_type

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
