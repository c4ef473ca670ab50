// The enumerations and small aliases that the whole battle, its sessions and its screens share.
#pragma once

#include "core/CellPos.h"
#include "data/ToyType.h"

#include <map>
#include <vector>

class CToy;

// Battle time that passes in one simulation step.
inline constexpr int kBattleStepMs = 40;

using ToyList = std::vector<CToy*>;

// Units by distance. Heroes are keyed by minus their distance, so they come first; ties keep their order.
using ToysByDistance = std::multimap<int, CToy*>;

enum class CAMP_TYPE
{
    None = 0,
    Attacker = 1,
    Defender = 2,
};

// What a unit is to those who choose targets. The tables hold these numbers.
enum class TOY_CLASS_TYPE
{
    None = -1,
    Any = 0, // In a query or a preference: every class.
    Trap = 1,
    Resource = 2,
    Building = 3,
    Tower = 4,
    Wall = 6,
    Soldier = 8,
    Hero = 9,
};
using TOY_CLASS_FOR_AI = TOY_CLASS_TYPE;

// A bit mask of the heights that a unit moves at or can strike.
enum class ALTITUDE_TYPE
{
    None = 0,
    Ground = 1,
    Air = 2,
    GroundAndAir = 3,
    All = 255,
};

constexpr bool sharesAltitude(ALTITUDE_TYPE a, ALTITUDE_TYPE b)
{
    return (static_cast<int>(a) & static_cast<int>(b)) != 0;
}

// Which value an attribute getter answers with.
enum class ATTR_COUNT
{
    Base = 0,   // As configured.
    Battle = 1, // With buffs, passive skills and fixed extras.
};

// The modifiers of a unit. Its value for each is the sum over its attribute managers.
enum class ExtraAttr
{
    MaxHp = 0,
    Damage = 1,
    Defence = 2,
    CoolDown = 3, // ms
    Speed = 4,    // In table units, ten times those of getSpeed().
    DamageReduction = 5,
    Invincible = 6,
    StunTime = 7, // ms
    ReboundPercent = 8,
    Silence = 9,
    HealOnAttack = 10, // chance * 1000 + percent of maximum HP
    HpPerTick = 11,
    LifeSteal = 12,
    DamagePerTick = 13,
    StartRage = 15,
    DodgeChance = 16,
    StunOnHit = 17, // chance * 1000000 + ms
    CriticalChance = 18,
    FullRageChance = 19,
    Relive = 20, // delay in ms * 100000 + percent of maximum HP * 1000 + chance
    AttackTwiceChance = 21,
    AttackTwiceSameTarget = 22,
    FastToResource = 23,
    DrainRageChance = 24,
    ReboundAllChance = 25,
    AttackRange = 29,
    AreaRadius = 30,
    AttackBuff = 31,   // A buff id: collected, not summed.
    PreferTarget = 32, // A TOY_CLASS_TYPE: the last one wins.
};

// HP thresholds at which a unit may give itself a buff.
enum class TOY_EVENT
{
    None = 0,
    HpBelow30Percent = 1,
    HpBelowHalf = 2,
};

enum class E_RESOURCE_TYPE
{
    Gold = 0,
    Elixir = 1,
    None = 3,
};

// What the world tells its listeners; the comments give the two values of the ToyParam.
enum class eEVENT
{
    BattleOver = 1,     // a BattleOverReason
    StarGained = 2,     // the new star count
    ResourceLooted = 3, // an E_RESOURCE_TYPE; the amount just looted
    DestroyPercent = 4, // the new percent
};

enum class BattleOverReason
{
    AttackersDead = 0,
    DefenderBuildingsDestroyed = 1,
    AttackerBuildingDestroyed = 2,
};

struct ToyParam
{
    int first = 0;
    int second = 0;
};
