// Turns the hero lists of the battle messages into units. All three sessions share it.
#pragma once

#include "battle/BattleTypes.h"
#include "battle/units/MSG_BATTLE_HERO_INFO.h"

#include <cstddef>
#include <memory>
#include <vector>

class MessageReader;

inline constexpr int kMaxBattleHeroes = 5;
// Far more than a side brings to a battle (five), for hero lists that come again and again, as a damaged replay or a
// faulty server may send them: each would otherwise add its heroes once more.
inline constexpr size_t kMostHeroesOfACamp = 64;

MSG_BATTLE_HERO_INFO readBattleHero(const MessageReader& entry);
// The records of a DefenderHeroes or AttackerHeroes message.
std::vector<MSG_BATTLE_HERO_INFO> readBattleHeroes(const MessageReader& msg);

// A hero with its skills and troop but no model yet; null when the tables do not have it.
std::unique_ptr<CToy> createBattleHero(const MSG_BATTLE_HERO_INFO& info, CAMP_TYPE camp, bool arena);

// Notes the experience that the player's hero of that type has now, from which the result screen counts up.
void takeOwnExperience(CToy& hero);
