// What the game is showing. Scripts name the states by their numbers.
#pragma once

enum class E_Game_State
{
    None = 0,
    Login = 1,
    Loading = 2,
    OwnCity = 3,
    Visit = 5,
    Raid = 6,
    RaidReplay = 7,
    Pve = 8,
    PveReplay = 9,
    Arena = 10,
    ArenaWatch = 11,
    ArenaReplay = 12,
    WatchDefence = 16,
    WorldMap = 17,
    AttackAgain = 18
};
