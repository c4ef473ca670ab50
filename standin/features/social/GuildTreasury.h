// What the account's guild has raised with its wealth: its level and its technologies. Other features reach it
// through Server::feature<GuildTreasury>().
#pragma once

#include "standin/Server.h"

#include <set>

namespace standin
{
class GuildTreasury : public Feature
{
public:
    int level() const { return m_level; }
    // The level of each technology that the guild holds, by its id.
    const std::set<int>& techs() const { return m_techs; }

protected:
    int m_level = 1;
    std::set<int> m_techs;
};
} // namespace standin
