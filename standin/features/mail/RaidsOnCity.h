// Raids of other players on the account's city: each leaves a battle report and the replay that the raider's client
// would have recorded, against the city as it stands.
#pragma once

#include "standin/features/mail/Letters.h"

namespace standin
{
// One of a fixed round of raiders and their outcomes; `round` counts from 0 and may grow without end.
struct RaidOnCity
{
    static RaidOnCity numbered(int round);
    // The small raid on the veteran's city of some hours ago, given up without a star.
    static RaidOnCity past();

    BattleReport report(int64_t replayId) const;
    // The plain replay. The account's city must be loaded.
    std::string record(Server& server, int64_t battleId) const;

    std::string raider;
    int raiderPower = 0;
    int heroLevel = 0;
    int soldiers = 0; // In each hero's troop.
    int percent = 0;
    int stars = 0;
    int gold = 0; // What the raider carried off.
    int elixir = 0;
};
} // namespace standin
