// One strategy spell that the attacker has brought, and its use so far. Times are battle time in ms.
#pragma once

#include <cstdint>

struct StrategyConfig;
struct StrategyUpgradeData;

struct CLIENT_STRATEGY_DATA
{
    int id = 0;
    std::uint8_t level = 0; // From 0.
    std::uint8_t durability = 0;
    int value = 0;                                // Carried from the server's record; nothing reads it.
    const StrategyConfig* config = nullptr;       // Null for an unknown strategy.
    const StrategyUpgradeData* upgrade = nullptr; // Null also for an unknown level; the spell is then never cast.

    std::uint32_t castTime = 0;   // 0 unless it is cooling down.
    std::uint32_t notifyTime = 0; // When the screens last heard of the cool-down.
    int castsUsed = 0;
};
