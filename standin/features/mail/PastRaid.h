// A small raid on the veteran's city, which was given up without a star.
#pragma once

#include "standin/features/mail/Letters.h"

namespace standin
{
BattleReport pastRaidReport();

// The plain replay that the raider's client would have recorded. The account's city must be loaded.
std::string recordPastRaid(Server& server);
} // namespace standin
