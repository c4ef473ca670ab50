// The building type ids that the city and the battle treat specially.
#pragma once

#include <algorithm>
#include <span>

namespace building_type
{
inline constexpr int kCityCenter = 1;
// Another name for the same id, as kHeroCamp is for kHeroBase; a switch cannot have a case for
// both names.
inline constexpr int kTownHall = kCityCenter;
inline constexpr int kHeroPub = 2;
inline constexpr int kHeroBase = 3;
inline constexpr int kHeroCamp = kHeroBase;
inline constexpr int kArena = 4;
inline constexpr int kGuild = 5;
inline constexpr int kStrategyHouse = 6;
inline constexpr int kTrapResearch = 7;
inline constexpr int kGoldStore = 10;
inline constexpr int kElixirStore = 11;
inline constexpr int kWall = 30;
inline constexpr int kFirstTower = 31;
// Shares its value with kLastAdvancedTower, so a new advanced tower after it means moving that
// bound too.
inline constexpr int kGroundShakingTower = 34;
inline constexpr int kLastAdvancedTower = 34; // The first tower can be turned into those up to this.
inline constexpr int kLastTower = 35;
inline constexpr int kFirstTrap = 40;
inline constexpr int kAreaWatchingTrap = 41;
inline constexpr int kLastTrap = 44;
inline constexpr int kBattleCar = 100;
inline constexpr int kFirstOrnament = 101;
// The trophies, 167 to 170, lie inside the ornament range of 101 to 199: code that tells them
// apart must test for a trophy first.
inline constexpr int kFirstTrophy = 167;
inline constexpr int kLastTrophy = 170;
inline constexpr int kLastOrnament = 199;
inline constexpr int kFirstWeed = 201;
inline constexpr int kLastWeed = 249;

inline constexpr int kCityCenters[] = {kCityCenter, 98, 99};
// The leading 10 repeats kGoldStore, as the 11 below repeats kElixirStore; change them together.
inline constexpr int kGoldHolders[] = {10, 12, 13, 14};
inline constexpr int kElixirHolders[] = {11, 15, 16, 17};

// The towers that take heroes.
constexpr bool isAdvancedTower(int type)
{
    // Excludes the first tower and the last one: 32 to 34 pass, 31 and 35 do not.
    return type > kFirstTower && type <= kLastAdvancedTower;
}

constexpr bool isOneOf(std::span<const int> typeIds, int typeId)
{
    return std::ranges::find(typeIds, typeId) != typeIds.end();
}
} // namespace building_type
