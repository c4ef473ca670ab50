#include "standin/features/city/Town.h"

#include "city/CityTypes.h"
#include "standin/features/city/TownPlan.h"

namespace standin
{
namespace
{
constexpr size_t kNameSize = 44;
constexpr size_t kFirstHero = 24;
constexpr size_t kHeroSize = 20;
constexpr size_t kMaxStations = 8;

MSG_BATTLE_HERO_INFO defender(uint8_t heroId, uint8_t level, uint8_t soldierId, uint8_t soldierCount)
{
    return {.heroId = heroId,
            .level = level,
            .skillLevel = 1,
            .soldierId = soldierId,
            .soldierLevel = 1,
            .soldierCount = soldierCount};
}

MessageWriter heroList(const std::vector<MSG_BATTLE_HERO_INFO>& heroes)
{
    MessageWriter message(MsgId::DefenderHeroes, kFirstHero + heroes.size() * kHeroSize);
    for (size_t hero = 0; hero < heroes.size(); ++hero)
        writeBattleHero(message, kFirstHero + hero * kHeroSize, heroes[hero]);
    return message.i32(4, static_cast<int>(heroes.size()));
}

MessageWriter stationList(const Town& town)
{
    MessageWriter message(MsgId::HeroesInBases, 32 + 4 * kMaxStations);
    size_t count = 0;
    for (const Building& camp : town.buildings)
    {
        if (camp.type != building_type::kHeroCamp || count == std::min(town.heroes.size(), kMaxStations))
            continue;
        message.u8(24 + count, town.heroes[count].heroId).i32(32 + 4 * count, camp.index);
        ++count;
    }
    return message.i32(4, static_cast<int>(count));
}
} // namespace

Town Town::hamlet()
{
    return {.ownerId = 200001,
            .ownerName = "Maren",
            .battlePower = 2400,
            .homeAreaId = 0,
            .buildings = kHamletPlan.layOut(),
            .heroes = {defender(2, 3, 2, 3)}};
}

Town Town::fortress()
{
    return {.ownerId = 200002,
            .ownerName = "Osric",
            .battlePower = 6100,
            .homeAreaId = 2,
            .buildings = kFortressPlan.layOut(),
            .heroes = {defender(1, 8, 1, 5), defender(8, 8, 5, 2)}};
}

Town Town::ofPlayer(int64_t playerId)
{
    Town town = playerId % 2 != 0 ? hamlet() : fortress();
    town.ownerId = playerId;
    return town;
}

void Town::push(Server& server) const
{
    server.push(MessageWriter(MsgId::TargetPlayerInfo, 116)
                    .text(4, kNameSize, ownerName)
                    .i64(48, ownerId)
                    .i32(68, battlePower)
                    .i32(108, homeAreaId));
    server.push(heroList(heroes));
    server.push(stationList(*this));
    pushBuildingList(server, MsgId::DefenderBuildings, ownerId, buildings);
}

void writeBattleHero(MessageWriter& message, size_t offset, const MSG_BATTLE_HERO_INFO& hero)
{
    message.u8(offset, hero.heroId).u8(offset + 1, hero.level).u8(offset + 2, hero.star).u8(offset + 3, hero.quality);
    message.u8(offset + 4, hero.skillLevel).u16(offset + 6, hero.tacticSkillId).u16(offset + 8, hero.passiveSkillId);
    message.u8(offset + 11, hero.soldierId).u8(offset + 12, hero.soldierLevel).u8(offset + 13, hero.soldierCount);
    message.i32(offset + 16, hero.positionCode);
}
} // namespace standin
