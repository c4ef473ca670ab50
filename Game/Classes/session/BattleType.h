// The kinds of battle that the server can be asked for, and which session fights each.
#pragma once

#include <cstdint>

enum class BATTLE_TYPE
{
    None = 0,
    Visit = 1,    // No battle: a look at another player's city, asked for with the same message.
    Raid = 2,     // On another player.
    MapLevel = 3, // A level of the world map.
    Arena = 4,
    VenueRaid = 5, // On a venue of the world map, or on a visited player.
    Pve = 6,
    VenueOccupation = 7,
    AreaArena = 8, // These two unlock an area.
    AreaPve = 9,
    TutorialRaid = 10,
};

// As the target of a raid: the server picks the opponent.
inline constexpr std::int64_t kAnyOpponent = -1;

constexpr bool isRaidType(BATTLE_TYPE type)
{
    return type == BATTLE_TYPE::Raid || type == BATTLE_TYPE::VenueRaid;
}

constexpr bool isPveType(BATTLE_TYPE type)
{
    return type == BATTLE_TYPE::MapLevel || type == BATTLE_TYPE::Pve || type == BATTLE_TYPE::AreaPve ||
           type == BATTLE_TYPE::TutorialRaid;
}

// The kinds of the raid session, which are also those that can be replayed.
constexpr bool isRaidAndPveType(BATTLE_TYPE type)
{
    return isRaidType(type) || isPveType(type);
}

// The kinds of the arena session.
constexpr bool isArenaType(BATTLE_TYPE type)
{
    return type == BATTLE_TYPE::Arena || type == BATTLE_TYPE::VenueOccupation || type == BATTLE_TYPE::AreaArena;
}

// Whether the player goes back to the world map after it, and not to the city.
constexpr bool returnsToWorldMap(BATTLE_TYPE type)
{
    return type == BATTLE_TYPE::MapLevel || type == BATTLE_TYPE::VenueRaid || type == BATTLE_TYPE::Pve ||
           type == BATTLE_TYPE::VenueOccupation;
}
