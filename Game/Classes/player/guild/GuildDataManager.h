// The player's own guild.
#pragma once

#include "player/DataManager.h"

struct MySelfGuildInfo
{
    int funds = 0;
    int ownWealth = 0;
};

class GuildDataManager : public DataManager<GuildDataManager>
{
public:
    void onSetConsortiaBufNum(int buffId, int count);
    void onSetSelfWealth(int wealth);
    void init();

    const MySelfGuildInfo* getPlayerGuildInfo() const { return &m_ownGuild; }

private:
    MySelfGuildInfo m_ownGuild;
};
