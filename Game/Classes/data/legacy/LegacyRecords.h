// The rows of the older table store that the older city model reads. No table fills them in the game; they hold only
// the fields that the building list measures against.
#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

struct T_BuildInfo
{
    // Kinds.
    static constexpr uint8_t kProduction = 0;
    static constexpr uint8_t kHeroBound = 1;
    static constexpr uint8_t kFixed = 3;

    uint16_t id = 0;
    uint16_t aliasId = 0; // when not 0, the building counts under this id
    uint16_t maxLevel = 0;
    uint8_t kind = kProduction;
    uint8_t subType = 0; // E_BuildingSubType

    uint16_t countedId() const { return aliasId != 0 ? aliasId : id; }
};

struct T_BuildLvlInfo
{
    int buildTime = 0; // seconds
    int goldCost = 0;
    int elixirCost = 0;
    int gemCost = 0;
    std::map<uint16_t, uint16_t> allowedNumbers;           // building type to how many the city may hold
    std::vector<std::pair<int32_t, int32_t>> dependencies; // building type, minimum level
    std::vector<uint16_t> changeTargets;
    int producePerHour = 0;
    int capacity = 0;
};

struct T_SoldierInfo
{
    uint16_t id = 0;
};

struct T_BuildingBindHeroLevelInfo
{
    unsigned exp = 0;
};
