// The three kinds of mail as the server keeps them, and their records on the wire. Times are seconds since 1970.
#pragma once

#include "standin/Server.h"

namespace standin
{
struct BattleReport
{
    static constexpr size_t kRecordSize = 136;
    void write(MessageWriter& message, size_t at) const;

    std::string opponent;
    int opponentPower = 0;
    int stars = 0;
    int percent = 0;
    int gold = 0; // Lost by the town that was raided.
    int elixir = 0;
    int64_t replayId = 0;

    int64_t id = 0;
    std::time_t time = 0;
    bool isRead = false;
};

struct ArenaReport
{
    static constexpr size_t kRecordSize = 64;
    void write(MessageWriter& message, size_t at) const;

    std::string opponent;
    int opponentPower = 0;
    bool won = false;
    int cups = 0; // Gained, or lost when negative.
    int gold = 0;
    int elixir = 0;

    int64_t id = 0;
    std::time_t time = 0;
};

struct RewardLetter
{
    static constexpr size_t kRecordSize = 736;
    void write(MessageWriter& message, size_t at) const;

    std::string titleKey;
    std::string content; // A text key and its arguments, parted by commas.
    // At most three of each, with their amounts.
    std::vector<std::pair<Balance, int>> resources{};
    std::vector<std::pair<int, int>> items{};

    int64_t id = 0;
    std::time_t time = 0;
    bool isRead = false;
    bool isClaimed = false;
};
void keep(Archive& archive, BattleReport& report);
void keep(Archive& archive, ArenaReport& report);
void keep(Archive& archive, RewardLetter& letter);
} // namespace standin
