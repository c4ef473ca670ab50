// Heroes as the messages of raids, visits and the arena list them.
#pragma once

#include "battle/units/MSG_BATTLE_HERO_INFO.h"
#include "standin/features/army/Heroes.h"

namespace standin
{
MSG_BATTLE_HERO_INFO toBattleHero(const Hero& hero);
// It stands at that position, and leads a full troop: nobody dies in the arena.
MSG_BATTLE_HERO_INFO toArenaHero(const Hero& hero, int positionCode);

// The id is DefenderHeroes or AttackerHeroes.
MessageWriter heroList(MsgId id, const std::vector<MSG_BATTLE_HERO_INFO>& heroes);
} // namespace standin
