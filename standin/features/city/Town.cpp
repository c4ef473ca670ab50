/*
 * Builds the towns of other players as plain values and sends them to the client. The fixed towns
 * come from plans, and ofPlayer chooses among them or has one generated, then puts the owner's
 * known name and power on it. push sends a town for a visit, and pushDefences sends what a raid
 * meets; both pair heroes with camps through stationList and list the buildings with
 * pushBuildingList. Longer lists of traps and towers are split into pages.
 */
#include "standin/features/city/Town.h"

#include "data/city/BuildingTypeIds.h"
#include "data/city/PitConfigMgr.h"
#include "standin/base/Pages.h"
#include "standin/features/city/TownPlan.h"
#include "standin/features/raid/BattleHeroes.h"
#include "standin/features/social/Crowd.h"
#include "standin/features/social/People.h"

#include <algorithm>

namespace standin
{
namespace
{
constexpr int64_t kCroftOwnerId = 200000;
constexpr int64_t kHamletOwnerId = 200001;
// Osric is nobody whom the account knows: Tobias, of the veteran's guild and friends, has 200002.
constexpr int64_t kFortressOwnerId = 200020;
// The name fills bytes 4 to 47 of the owner message, right up to the owner's id at 48.
constexpr size_t kNameSize = 44;
// Eight one-byte hero ids fill bytes 24 to 31 of the station list, and the camps' indexes follow
// from 32. More would run into them.
constexpr size_t kMaxStations = 8;
constexpr int kFirstTowerSlotCode = 10;

MSG_BATTLE_HERO_INFO defender(uint8_t heroId, uint8_t level, uint8_t soldierId, uint8_t soldierCount)
{
    return {.heroId = heroId,
            .level = level,
            .skillLevel = 1,
            .soldierId = soldierId,
            .soldierLevel = 1,
            .soldierCount = soldierCount};
}

MessageWriter stationList(const Town& town)
{
    MessageWriter message(MsgId::HeroesInBases, 32 + 4 * kMaxStations);
    size_t count = 0;
    for (const Building& camp : town.buildings)
    {
        // The first camp gets the first hero, and so on. Camps beyond the number of heroes are
        // passed over, and heroes beyond the number of camps are not listed.
        if (camp.type != building_type::kHeroCamp || count == std::min(town.heroes.size(), kMaxStations))
            continue;
        message.u8(24 + count, town.heroes[count].heroId).i32(32 + 4 * count, camp.index);
        ++count;
    }
    return message.i32(4, static_cast<int>(count));
}

// The traps' ids stand in ten places before their effects, and the client adds each frame's traps to those it has.
void pushTrapEffects(Server& server, int scienceLevel)
{
    constexpr size_t kFirstTrap = 24;
    constexpr size_t kFirstEffects = 64;
    constexpr size_t kEffectsSize = 32;
    // (64 - 24) / 4 = 10 ids fit before the effects begin, which limits the traps of one frame.
    constexpr size_t kTrapsOfAFrame = (kFirstEffects - kFirstTrap) / 4;
    const PitConfigMgr* sciences = PitConfigMgr::singleton();
    // Sciences of the same trap are handed the same entry, so a trap is sent once however many
    // sciences concern it.
    std::map<int, PitEffectData> effectsByTrap;
    for (const int id : sciences->getPitSkillIDList())
    {
        // Sciences that apply to every building name no single trap and are left out.
        if (const int trap = sciences->getPitConfig(id)->pitId; trap != PitConfig::EveryBuilding)
            sciences->getPitEffectData(id, scienceLevel, effectsByTrap[trap]);
    }

    pushPages(
        server, {MsgId::BattleTrapEffects, kFirstEffects, kEffectsSize, kTrapsOfAFrame}, effectsByTrap,
        [](MessageWriter& message, size_t count) { message.i32(4, static_cast<int>(count)); },
        [](MessageWriter& message, size_t at, const auto& trap) {
            // The trap's place in the frame is worked out from where its effects go: at 128 it is
            // (128 - 64) / 32 = 2, so its id goes to 24 + 4 * 2 = 32.
            message.i32(kFirstTrap + 4 * ((at - kFirstEffects) / kEffectsSize), trap.first);
            for (size_t kind = 0; kind < trap.second.effects.size(); ++kind)
                message.i32(at + 4 * kind, trap.second.effects[kind]);
        });
}

// The client adds each frame's towers to those it has, and reads no more than 40 of one frame.
void pushGarrison(Server& server, const Town& town)
{
    std::vector<int> towers;
    for (const Building& building : town.buildings)
    {
        const bool isTower = building.type >= building_type::kFirstTower && building.type <= building_type::kLastTower;
        // A garrison power of 0 means empty towers, so none is listed.
        if (isTower && town.garrisonPower > 0)
            towers.push_back(building.index);
    }

    constexpr size_t kTowersRead = 40;
    pushPages(
        server, {MsgId::HeroesInTowers, /*first*/ 24, /*size*/ 12, kTowersRead}, towers,
        [](MessageWriter& message, size_t count) { message.i32(4, static_cast<int>(count)); },
        [&town](MessageWriter& message, size_t at, int tower) {
            // All towers share the same slot code and the town's one garrison power.
            message.i32(at, tower).i32(at + 4, kFirstTowerSlotCode).i32(at + 8, town.garrisonPower);
        });
}
} // namespace

Town Town::croft()
{
    // Fields not named here keep their defaults: home area 0, no trap science and no garrison.
    return {.ownerId = kCroftOwnerId,
            .ownerName = "Tilda",
            .battlePower = 400,
            .buildings = kCroftPlan.layOut(),
            .heroes = {}};
}

// Maren holds it, with the name and power that her friends, her guild and the rankings know.
Town Town::hamlet()
{
    const Person owner = personOf(kHamletOwnerId);
    return {.ownerId = kHamletOwnerId,
            .ownerName = owner.name,
            .battlePower = owner.battlePower,
            .homeAreaId = 0,
            .buildings = kHamletPlan.layOut(),
            .heroes = {defender(2, 3, 2, 3)}};
}

Town Town::fortress()
{
    return {.ownerId = kFortressOwnerId,
            .ownerName = "Osric",
            .battlePower = 6100,
            .homeAreaId = 2,
            .buildings = kFortressPlan.layOut(),
            .heroes = {defender(1, 8, 1, 5), defender(8, 8, 5, 2)},
            .trapScienceLevel = 1,
            .garrisonPower = 150};
}

Town Town::ofPlayer(int64_t playerId)
{
    // By its owner's id this town gets the farm's buildings instead of the croft's, while name,
    // power and the lack of heroes stay. It returns early, so the names looked up below do not
    // touch it.
    if (playerId == kCroftOwnerId)
    {
        Town farm = croft();
        farm.buildings = kFarmPlan.layOut();
        return farm;
    }
    Town town = playerId == kHamletOwnerId ? hamlet() : playerId == kFortressOwnerId ? fortress() : generated(playerId);
    // A player of the rankings is at home in his town under his own name.
    const std::vector<RankedPlayer>& ranked = crowd::players();
    // The ranking replaces just the name and the power; buildings and heroes remain those made
    // from the id. Ids below the first generated one are left to the next branch.
    if (const auto player = std::ranges::find(ranked, playerId, &RankedPlayer::id);
        player != ranked.end() && playerId >= crowd::kFirstGeneratedId)
    {
        town.ownerName = player->name;
        town.battlePower = player->battlePower;
    }
    // So is one whom the account meets in the chat, but for the two towns' own owners.
    else if (const Person* person = findPerson(playerId);
             person && playerId != kHamletOwnerId && playerId != kFortressOwnerId)
    {
        town.ownerName = person->name;
        town.battlePower = person->battlePower;
    }
    return town;
}

void Town::push(Server& server) const
{
    // The owner goes out here but not in pushDefences, so a raid that needs the owner must call
    // pushOwner itself.
    pushOwner(server);
    server.push(heroList(MsgId::DefenderHeroes, heroes));
    server.push(stationList(*this));
    pushBuildingList(server, MsgId::DefenderBuildings, ownerId, buildings);
}

void Town::pushOwner(Server& server) const
{
    server.push(MessageWriter(MsgId::TargetPlayerInfo, 116)
                    .text(4, kNameSize, ownerName)
                    .i64(48, ownerId)
                    .i32(68, battlePower)
                    .i32(108, homeAreaId));
}

void Town::pushDefences(Server& server) const
{
    // The order differs from that of push: here the heroes come last, after the camps, traps,
    // towers and buildings that they belong with.
    server.push(stationList(*this));
    pushTrapEffects(server, trapScienceLevel);
    pushGarrison(server, *this);
    pushBuildingList(server, MsgId::DefenderBuildings, ownerId, buildings);
    server.push(heroList(MsgId::DefenderHeroes, heroes));
}
} // namespace standin
