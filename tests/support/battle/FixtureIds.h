// The rows of the battle tests' own tables, in tables/resource/xml. Pinned results depend on their numbers.
#pragma once

namespace fixture
{
enum Building
{
    kTownHall = 1,
    kBarracks = 2,
    kGoldStore = 10,
    kElixirStore = 11,
    kWall = 30,
    kArrowTower = 31,
    kMageTower = 33,
    kMortar = 34,
    kSpikePit = 40,
    kTarPit = 41,
    kPowderKeg = 42,
    kKennel = 43,
    kSpringTrap = 44,
    kAttackerBase = 98,
    kDefenderBase = 99,
    kOrnament = 101,
};

enum Soldier
{
    kSwordsman = 1,
    kArcher = 2,
    kBomber = 3,
    kFlier = 4,
    kHound = 5,
    kDummy = 9, // Has no AI: 1000 HP, 100 attack, 100 defence.
};

enum Hero
{
    kCleaver = 1,
    kMarksman = 2,
    kChainMage = 3,
    kHealer = 4,
    kIllusionist = 5,
    kPolymath = 6, // Its skill level is the id of the skill behaviour that it uses.
};

enum Tactic
{
    kWarCry = 201,
    kFocus = 202,
    kDuel = 203,
    kSiege = 204,
};

enum Buff
{
    kStunBuff = 1,
    kSlowBuff = 2,
    kFuryBuff = 3,
    kRegenerationBuff = 4,
    kPoisonBuff = 5,
    kShieldBuff = 6,
    kThornsBuff = 7,
    kGroundFireBuff = 8,
};

enum Passive
{
    kToughness = 1,
    kAlwaysDodges = 2,
    kAlwaysCrits = 3,
    kAlwaysStuns = 4,
    kAlwaysRelives = 5,
    kVampire = 6,
    kPoisonous = 7,
    kGambler = 8, // A little of every chance.
    kLastPassive = kGambler,
};

// The id of each strategy is also its kind.
enum Spell
{
    kSlowSpell = 1,
    kHealSpell = 2,
    kFurySpell = 3,
    kAirRaidSpell = 4,
    kRallySpell = 5,
    kQuakeSpell = 6,
    kRevealSpell = 7,
    kLastSpell = kRevealSpell,
};

enum Flag
{
    kGuardFlag = 1, // 10 percent less damage.
    kHarvestFlag = 2,
};
} // namespace fixture
