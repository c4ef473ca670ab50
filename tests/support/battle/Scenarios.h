// Whole battles, set up in a BattleWorld and played to their end the way a player might.
#pragma once

#include "support/battle/BattleWorld.h"

#include <cstdint>

inline constexpr int kRaidTimeMs = 180'000;
inline constexpr int kStoredPerStore = 10'000;

// A closed square of walls from `corner` towards +x and +y.
void buildWallRing(BattleWorld& world, const CellPos& corner, int piecesPerSide);

// Taps every hero's skill and tactic; the world refuses those that are not ready.
void castWhateverIsReady(BattleWorld& world);

// A walled town with towers, traps, stores and a defending hero. The ids that it uses mean the same kinds of thing in
// the fixture tables and in the sample content.
void buildTown(BattleWorld& world);

// Sends five heroes and their troops against it, with skills, every spell and a flag.
void playRaid(BattleWorld& world);

// Three heroes a side, each pair on its own lane between the two bases.
void playArenaFight(BattleWorld& world);

// A small raid, or now and then an arena fight, in which everything follows from the seed. For the fixture tables.
void playRandomBattle(BattleWorld& world, std::uint32_t seed);
