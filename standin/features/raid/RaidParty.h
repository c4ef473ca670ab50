// What the account takes on a raid or to a PvE level, and what the fight uses up of it.
#pragma once

#include "battle/units/MSG_BATTLE_HERO_INFO.h"
#include "standin/Server.h"

namespace standin
{
// Pushes the guild flags, the spells and the team but for its heroes away on an extortion, and returns those sent.
std::vector<MSG_BATTLE_HERO_INFO> pushRaidParty(Server& server, int battleType);

// Takes the fallen soldiers of a ReportAttackers message out of their troops.
void buryFallenSoldiers(Server& server, const MessageReader& report);

// Each spell that was cast wears once, however often that was.
void wearSpells(Server& server, const std::vector<int>& castIds);
} // namespace standin
