// The rage that a hit or a kill is worth, by a hero's own rules or by those of the attackers' shared bar, which name
// their values alike. No value is not the same as 0: any change at all starts a hero's rage timer.
#pragma once

#include "battle/BattleTypes.h"

#include <optional>

template <class Rules>
std::optional<int> rageForHit(const Rules& rules, TOY_CLASS_TYPE attacker, bool skill)
{
    if (skill)
        return rules.rageUnderHeroSkill;
    switch (attacker)
    {
    case TOY_CLASS_TYPE::Trap:
        return rules.rageUnderTrap;
    case TOY_CLASS_TYPE::Resource:
    case TOY_CLASS_TYPE::Building:
    case TOY_CLASS_TYPE::Tower:
        return rules.rageUnderBuilding;
    case TOY_CLASS_TYPE::Soldier:
        return rules.rageUnderArmy;
    case TOY_CLASS_TYPE::Hero:
        return rules.rageUnderHero;
    default:
        return std::nullopt;
    }
}

template <class Rules>
std::optional<int> rageForKill(const Rules& rules, TOY_CLASS_TYPE victim)
{
    switch (victim)
    {
    case TOY_CLASS_TYPE::Resource:
    case TOY_CLASS_TYPE::Building:
    case TOY_CLASS_TYPE::Tower:
        return rules.rageKillBuilding;
    case TOY_CLASS_TYPE::Soldier:
        return rules.rageKillArmy;
    case TOY_CLASS_TYPE::Hero:
        return rules.rageKillHero;
    default:
        return std::nullopt;
    }
}
