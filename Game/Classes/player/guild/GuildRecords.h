// What the guild screens keep: guilds, members and applicants of the server's lists, and the player's own guild.
#pragma once

#include "Engine/base/Geometry.h"

#include <cstdint>
#include <map>
#include <string>

class MessageReader;

// The ids of the member ranks in CorpsConfig; the server sends them as plain numbers.
enum E_GuildJob : int
{
    E_GuildJob_Leader = 1,
    E_GuildJob_Assistant = 2,
    E_GuildJob_Elder = 3,
    E_GuildJob_Member = 4,
};

// One guild of a ranking or a search result.
struct ServerCorpsInfo
{
    std::string name;
    std::string secondName;
    int guildId = 0;
    int figure = 0;
    int funds = 0;
    int battlePower = 0;
    int secondFigure = 0; // The guild rows show it as the battle power that the guild asks of a new member.
    int smallFigure = 0;
    int memberCount = 0;
    int memberMax = 0;
    int flagId = 0;
};

struct ServerGuildMemberInfo
{
    std::string name;
    int battlePower = 0;
    int donation = 0;
    int figure = 0;
    int64_t userId = 0;
    int firstByte = 0;
    int timeOffline = 0; // In the unit of CorpsConfig::getDelateTime.
    int thirdByte = 0;
    int job = 0;
    int guildId = 0; // Set by the screen that lists the member.
};

// One request to join the player's guild.
struct AuthUserInfo
{
    static constexpr size_t kWireSize = 48;

    AuthUserInfo() = default;
    explicit AuthUserInfo(const MessageReader& record);

    std::string name;
    int64_t userId = 0;
    int battlePower = 0;
    int figure = 0;
};

// An edit of the own guild that the server has yet to confirm.
struct GuildEditInfo
{
    std::string slogan;
    int entryRequirement = 0;
    int flagId = 0;
};

// What a list cell hands to the user menu that it opens.
struct MenuItemUserInfo
{
    enum class Kind
    {
        None = 0,
        OwnMember = 1,
        OtherMember = 2,
        Applicant = 3,
    };

    Kind kind = Kind::None;
    std::string name;
    int64_t userId = 0;
    int job = 0;
    int guildId = 0;
    engine::Point worldCentre;
};

struct MySelfGuildInfo
{
    static constexpr size_t kNameSize = 32;
    static constexpr size_t kSloganSize = 256;

    // From the own-guild reply. The last upgraded tech and the own wealth stay.
    void assign(const MessageReader& msg);
    // A flag that the table lacks keeps the previous picture.
    void setFlagID(int id);

    int guildId = 0; // Above 0 while the player is a member.
    int64_t ownUserId = 0;
    int64_t leaderId = 0;
    uint64_t battlePower = 0;
    std::string name;
    std::string slogan;
    std::string leaderName;
    int figureA = 0;
    int funds = 0;
    int entryRequirement = 0;
    int memberCount = 0;
    int memberMax = 0;
    int flagId = 0;
    std::string flagPicture;
    int level = 0; // From 1.
    int ownJob = 0;
    std::map<int, int> techs; // By the id of the level that the guild holds.
    int activeBuffId = 0;     // The battle flag on sale, and how many are left.
    int activeBuffValue = 0;
    int byteA = 0;
    int byteB = 0;
    int shortC = 0;
    int figureD = 0;
    int ranking = 0;
    int lastUpgradedTechId = 0;
    int ownWealth = 0;
};
