// How many buildings of a type the own city has, and how many its town hall allows.
#pragma once

#include "data/city/BuildConfigManager.h"

namespace build_allowance
{
// The level that the town hall has now; null without one.
const BuildConfigLV* townHallLevel();

int built(int type);
int allowed(int type, const BuildConfigLV& townHall);
// How many more that level allows; never negative.
int roomFor(int type, const BuildConfigLV& townHall);
// The next level above this one with room for another; null when there is none.
const BuildConfigLV* nextLevelWithRoom(int type, const BuildConfigLV& townHall);

// An arena trophy other than that of the player's rank in the last season.
bool isUnearnedTrophy(int type);
} // namespace build_allowance
