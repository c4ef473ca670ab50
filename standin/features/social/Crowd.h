// The other players of the rankings, the arena's rivals among them, and their guilds. Like the rivals, they never
// change.
#pragma once

#include "standin/StandIn.h"

#include <cstdint>
#include <string>
#include <vector>

namespace standin
{
struct RankedGuild
{
    int id = 0;
    std::string name; // Some are longer than the 31 bytes that the client keeps.
    int battlePower = 0;
    int wealth = 0;
    int memberMax = 0;
    int flagId = 0;
};

struct RankedPlayer
{
    int64_t id = 0;
    std::string name; // Some are longer than their field, or are not good UTF-8.
    int battlePower = 0;
    int cups = 0;
    int wins = 0;
    int losses = 0;
    int guildId = 0; // 0 for none.
};

namespace crowd
{
// The veteran's guild, as the guild feature tells it.
inline constexpr int kOwnGuildId = 77;
// The guild that the account starts in, or 0.
inline int accountGuildId(Scenario scenario)
{
    return scenario == Scenario::Veteran ? kOwnGuildId : 0;
}
// The players from here on are known only to the rankings; those before have towns of their own.
inline constexpr int64_t kFirstGeneratedId = 400000;

// The guilds by battle power, the strongest first.
const std::vector<RankedGuild>& guilds();
// Null for an id that no guild has.
const RankedGuild* guild(int id);
// The battle power that a guild asks of one who would join it, as the list of guilds tells it.
inline int entryRequirement(const RankedGuild& guild)
{
    return guild.battlePower / 40;
}
// In no order.
const std::vector<RankedPlayer>& players();
} // namespace crowd
} // namespace standin
