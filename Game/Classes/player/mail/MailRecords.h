// The three kinds of mail. Times are seconds since 1970.
#pragma once

#include <array>
#include <cstdint>
#include <string>

class MessageReader;

struct BattleReportData
{
    static constexpr size_t kWireSize = 136;
    static BattleReportData read(const MessageReader& record);

    int64_t id = 0;
    bool isRead = false;
    int stars = 0; // That the attacker won.
    int destroyedPercent = 0;
    int goldLost = 0;
    int elixirLost = 0;
    int64_t time = 0;
    int64_t replayId = 0;
    std::string attackerName;
    int attackerPower = 0;
    std::string secondName;
};

// A mail that may carry rewards.
struct MailData
{
    static constexpr size_t kWireSize = 736;
    static MailData read(const MessageReader& record);

    static constexpr int kUnread = 1;
    static constexpr int kRead = 2;

    // Id 0 is an empty place.
    struct Attachment
    {
        int id = 0;
        int count = 0;
    };

    int64_t id = 0;
    int state = 0;
    std::string firstName;
    std::string secondName;
    int64_t time = 0;
    // Then the title is a text key, and the content a text key followed by its arguments, parted by commas.
    bool isSystem = false;
    bool isClaimed = false;
    std::array<Attachment, 3> resources; // Rows of UICommonIconConfig.
    std::array<Attachment, 3> items;
    std::string title;
    std::string content;
};

struct ArenaReportInfo
{
    static constexpr size_t kWireSize = 64;
    static ArenaReportInfo read(const MessageReader& record);

    int cups = 0;
    bool won = false;
    int gold = 0;
    int elixir = 0;
    int opponentPower = 0;
    int64_t time = 0;
    int64_t id = 0;
    std::string opponentName;
};
