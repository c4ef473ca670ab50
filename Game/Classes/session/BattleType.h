// The kinds of battle, as requests and replies number them.
#pragma once

enum class BATTLE_TYPE : int
{
    None = 0,
    Raid = 2,
    MapLevel = 3,
    Arena = 4,
    VenueRaid = 5,
    Pve = 6,
    VenueOccupation = 7,
    AreaArena = 8,
    AreaPve = 9,
    TutorialRaid = 10,
};
