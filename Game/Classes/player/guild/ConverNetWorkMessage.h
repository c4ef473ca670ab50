// Parses the guild lists, the only replies whose records have no fixed size. A field that the frame does not hold keeps
// its value, and later, smaller ones are still read.
#pragma once

#include "player/guild/GuildRecords.h"

#include <vector>

struct MSG_RESP_RANKCONSORTIA
{
    static constexpr int kRanking = 2;
    static constexpr int kSearchResult = 3;

    uint64_t headerValue = 0;
    int kind = 0;
    int firstPosition = 0; // In the whole list; 0 on the first page.
    int figure = 0;
    std::vector<ServerCorpsInfo> guilds;
};

struct MSG_RESP_CONSORTIAMEMBER
{
    uint64_t headerValue = 0;
    int figure = 0;
    int page = 0;
    int guildId = 0;
    int kind = 0;
    std::vector<ServerGuildMemberInfo> members;
};

// Both take at most ten records from a frame.
class ConverNetWorkMessage
{
public:
    static void convertRespRankConsortia(const char* frame, MSG_RESP_RANKCONSORTIA& list);
    static void convertRespConsortiaMember(const char* frame, MSG_RESP_CONSORTIAMEMBER& list);
};
