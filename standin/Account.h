// What every feature shares of the one account: its identity, its role and its balances. All other state belongs to
// the feature that serves it.
#pragma once

#include <array>
#include <cstdint>
#include <ctime>
#include <map>
#include <string>

namespace standin
{
// Numbered as in the PlayerValue message.
enum class Balance
{
    Gems = 1,
    Gold = 2,
    Elixir = 3,
    BattlePower = 4,
    Honour = 5,
    GuildWealth = 7,
    MapTokens = 9,
    ArenaTokens = 10,
    Force = 11,
};

struct GuildBuff
{
    uint8_t id = 0;
    uint8_t count = 0;
};

struct Account
{
    // The same in every run, so that a stored login stays valid.
    std::string accessKey() const { return "standin-key-" + std::to_string(userId); }

    int64_t userId = 100001;
    bool isBound = false;
    bool isBanned = false;
    bool isNew = false;

    std::string name;
    uint8_t portrait = 0;
    int level = 1;
    uint32_t experience = 0;
    uint8_t builders = 2;
    int homeAreaId = 0;
    std::time_t shieldEnd = 0;
    std::array<GuildBuff, 4> guildBuffs{};

    // Set these directly only in a scenario; later, Server::setBalance tells the client too.
    std::map<Balance, int> balances;
};
} // namespace standin
