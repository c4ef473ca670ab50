// The building type ids that the battle treats specially.
#pragma once

#include <algorithm>
#include <span>

namespace building_type
{
// Type ids fit in the unsigned char that changeToBuildingClass() takes.
inline constexpr int kCityCenter = 1;
inline constexpr int kHeroBase = 3;
inline constexpr int kWall = 30;
// The first and last ids are inclusive bounds: towers run from 31 to 35, which takes in
// kGroundShakingTower at 34.
inline constexpr int kFirstTower = 31;
inline constexpr int kGroundShakingTower = 34;
inline constexpr int kLastTower = 35;
inline constexpr int kFirstTrap = 40;
inline constexpr int kAreaWatchingTrap = 41;
inline constexpr int kLastTrap = 44;

inline constexpr int kCityCenters[] = {kCityCenter, 98, 99};
inline constexpr int kGoldHolders[] = {10, 12, 13, 14};
inline constexpr int kElixirHolders[] = {11, 15, 16, 17};

// A plain linear search, false for an empty list. Looking up 13 in kGoldHolders gives true, and 11
// gives false.
constexpr bool isOneOf(std::span<const int> typeIds, int typeId)
{
    return std::ranges::find(typeIds, typeId) != typeIds.end();
}
} // namespace building_type
