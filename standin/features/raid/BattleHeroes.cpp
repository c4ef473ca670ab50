/*
 * Turns the account's heroes into battle records and lays these out in a hero list message. The
 * two conversions differ only in troop size and position, and heroList() takes the records of
 * either, or ones made by hand.
 */
#include "standin/features/raid/BattleHeroes.h"

namespace standin
{
namespace
{
constexpr size_t kFirstHero = 24;
constexpr size_t kHeroSize = 20;

// The offsets are relative to the record's start. Bytes 5, 10, 14 and 15 are not written, and the
// position's four bytes end the record at 20.
void writeBattleHero(MessageWriter& message, size_t offset, const MSG_BATTLE_HERO_INFO& hero)
{
    message.u8(offset, hero.heroId).u8(offset + 1, hero.level).u8(offset + 2, hero.star).u8(offset + 3, hero.quality);
    message.u8(offset + 4, hero.skillLevel).u16(offset + 6, hero.tacticSkillId).u16(offset + 8, hero.passiveSkillId);
    message.u8(offset + 11, hero.soldierId).u8(offset + 12, hero.soldierLevel).u8(offset + 13, hero.soldierCount);
    message.i32(offset + 16, hero.positionCode);
}
} // namespace

MSG_BATTLE_HERO_INFO toBattleHero(const Hero& hero)
{
    return {.heroId = hero.id,
            .level = hero.level,
            .star = hero.star,
            .quality = hero.quality,
            .skillLevel = hero.skillLevel,
            .tacticSkillId = hero.leadSkillId,
            .passiveSkillId = hero.talentId,
            .soldierId = hero.soldierId,
            .soldierLevel = hero.troop().level,
            .soldierCount = hero.troop().count};
}

MSG_BATTLE_HERO_INFO toArenaHero(const Hero& hero, int positionCode)
{
    MSG_BATTLE_HERO_INFO info = toBattleHero(hero);
    info.soldierCount = hero.fullTroopSize();
    info.positionCode = positionCode;
    return info;
}

// Records follow each other without gaps: two heroes stand at 24 and 44 in a message of 64 bytes.
// An empty list is still a message, with a count of 0.
MessageWriter heroList(MsgId id, const std::vector<MSG_BATTLE_HERO_INFO>& heroes)
{
    MessageWriter message(id, kFirstHero + heroes.size() * kHeroSize);
    for (size_t hero = 0; hero < heroes.size(); ++hero)
        writeBattleHero(message, kFirstHero + hero * kHeroSize, heroes[hero]);
    return message.i32(4, static_cast<int>(heroes.size()));
}
} // namespace standin
