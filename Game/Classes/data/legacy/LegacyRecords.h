// The rows of the older table store that the older city model and the older frames read. No table fills them in the
// game; they hold only the fields that the building list measures against and that those frames show.
#pragma once

#include <cstdint>
#include <map>
#include <string>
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
    uint8_t subType = 0;          // E_BuildingSubType
    unsigned nameText = 0;        // numbered text
    unsigned descriptionText = 0; // numbered text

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
    // What the building can turn into: building id and level, ascending by id.
    std::vector<std::pair<uint16_t, uint8_t>> changeTargets;
    int producePerHour = 0;
    int capacity = 0;
    int hitPoints = 0;
    int damage = 0;
    int queueCapacity = 0; // soldiers that a barracks trains at once
    int maxMagicId = 0;    // the highest magic that a prop room of this level sells
    // The reach of a defence, in cells: 0 when it has none.
    int rangeOuter = 0;
    int rangeInner = 0;
};

// A chapter of dungeons.
struct T_DungenGroup
{
    uint16_t id = 0;
    std::string image;
    unsigned nameText = 0;
};

// What a dungeon pays: resources, and up to that many hero shards.
struct T_DungenInfo
{
    uint16_t id = 0;
    int gold = 0;
    int elixir = 0;
    int gems = 0;
    int heroClips = 0;
};

struct T_SoldierInfo
{
    uint16_t id = 0;
    unsigned nameText = 0; // numbered text
    std::string picture;
    uint8_t attackType = 0;
    uint8_t defenceType = 0;
    int housingSpace = 0;
    int rangeMin = 0; // cells
    int rangeMax = 0;
};

struct T_SoldierLvlInfo
{
    int damage = 0;
    int hitPoints = 0;
    int trainingCost = 0;
    int trainingTime = 0;         // seconds
    unsigned descriptionText = 0; // numbered text
};

// An achievement task, as the older HUD announces it.
struct T_TaskInfo
{
    uint16_t id = 0;
    std::string picture;
};

struct T_MagicInfo
{
    int id = 0;
    uint8_t flag = 0; // 0: sold in the prop room
    std::string picture;
};

struct T_BuildingBindHeroLevelInfo
{
    unsigned exp = 0;
};
