// Heroes as the messages of raids, visits and the arena list them.
#pragma once

#include "battle/units/MSG_BATTLE_HERO_INFO.h"
#include "standin/features/army/Heroes.h"

namespace standin
{
MSG_BATTLE_HERO_INFO toBattleHero(const Hero& hero);

// The id is DefenderHeroes or AttackerHeroes.
MessageWriter heroList(MsgId id, const std::vector<MSG_BATTLE_HERO_INFO>& heroes);
} // namespace standin
