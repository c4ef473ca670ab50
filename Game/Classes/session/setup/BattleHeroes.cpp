/*
 * Decodes hero records from battle messages and builds units from them. readBattleHeroes cuts a
 * message into records for readBattleHero, and createBattleHero turns one such record into a unit
 * that the caller owns.
 */
#include "session/setup/BattleHeroes.h"

#include "battle/units/CBattleToyFactory.h"
#include "battle/units/CToy.h"
#include "net/MessageReader.h"
#include "player/heroes/HeroDataManager.h"

#include <algorithm>

MSG_BATTLE_HERO_INFO readBattleHero(const MessageReader& entry)
{
    // The offsets are the message's layout, in a record of 20 bytes. Bytes 5, 10, 14 and 15 are
    // not read.
    return {
        .heroId = entry.u8(0),
        .level = entry.u8(1),
        .star = entry.u8(2),
        .quality = entry.u8(3),
        .skillLevel = entry.u8(4),
        .tacticSkillId = entry.u16(6),
        .passiveSkillId = entry.u16(8),
        .soldierId = entry.u8(11),
        .soldierLevel = entry.u8(12),
        .soldierCount = entry.u8(13),
        .positionCode = entry.i32(16),
    };
}

std::vector<MSG_BATTLE_HERO_INFO> readBattleHeroes(const MessageReader& msg)
{
    std::vector<MSG_BATTLE_HERO_INFO> heroes;
    // The count comes from the message and is capped: one that announces 9 heroes yields at most
    // 5.
    for (const MessageReader& entry : msg.records(/*first*/ 24, /*size*/ 20, std::min(msg.i32(4), kMaxBattleHeroes)))
        heroes.push_back(readBattleHero(entry));
    return heroes;
}

std::unique_ptr<CToy> createBattleHero(const MSG_BATTLE_HERO_INFO& info, CAMP_TYPE camp, bool arena)
{
    auto hero = CBattleToyFactory::singleton()->createToy(E_TOY_TYPE::Hero, info.heroId, info.level, camp,
                                                          /*underConstruction*/ false, arena, info.skillLevel);
    // A hero whose tables lack its quality or star row would fight without figures: it is left out.
    if (!hero || !hero->init(info.heroId, info.level, camp, info.quality, info.star))
        return nullptr;
    hero->setBaseInfo(&info);
    return hero;
}

void takeOwnExperience(CToy& hero)
{
    // The lookup is by hero type; if the player has no such hero, the unit's experience is left
    // untouched.
    if (const ClientHeroInfo* own = HeroDataManager::singleton()->getHeroInfoByID(hero.getTypeID()))
    {
        hero.setExp(own->getCurrentExp());
        hero.setMaxExp(own->getMaxExp());
    }
}
