#include "standin/features/mail/RaidsOnCity.h"

#include "core/app/VersionManager.h"
#include "net/ReplayFile.h"
#include "standin/features/city/City.h"
#include "standin/features/city/Town.h"
#include "standin/features/raid/BattleHeroes.h"

#include <array>

namespace standin
{
namespace
{
constexpr int kRaid = 2;
constexpr MsgId kHeadRecord{0};
// At the battle's frame rate of 20 a second.
constexpr int kFirstFrame = 40;
constexpr int kFramesBetweenHeroes = 35;
constexpr int kLastFrame = 1000;

enum Action
{
    kFightBegins = 1,
    kDeployHero = 2,
    kBattleEnds = 6,
};

// Hero and soldier ids, and where the hero is put down, along the city's western edge.
struct Landing
{
    uint8_t heroId;
    uint8_t soldierId;
    CellPos cell;
};
constexpr std::array<Landing, 5> kLandings = {
    {{1, 1, {8, 40}}, {2, 2, {8, 45}}, {3, 5, {8, 35}}, {4, 3, {8, 50}}, {5, 4, {8, 30}}}};

// Those who come back now and then, in turn. None bears the name of a hero whom the account may own. The percent and
// the stars are those that the replay reaches against the veteran's city as the scenario starts it; against another
// city they are what the raider's client claimed.
const std::array<RaidOnCity, 5> kRaids = {{
    {.raider = "Ulfgar", .raiderPower = 2100, .heroLevel = 3, .soldiers = 4, .percent = 11, .gold = 240, .elixir = 180},
    {.raider = "Ysolde",
     .raiderPower = 3900,
     .heroLevel = 12,
     .soldiers = 18,
     .percent = 46,
     .gold = 1800,
     .elixir = 1400},
    {.raider = "Hathor", .raiderPower = 2600, .heroLevel = 4, .soldiers = 5, .percent = 11, .gold = 420, .elixir = 300},
    {.raider = "Corwen",
     .raiderPower = 5200,
     .heroLevel = 16,
     .soldiers = 24,
     .percent = 57,
     .stars = 1,
     .gold = 4200,
     .elixir = 3600},
    {.raider = "Maud", .raiderPower = 1700, .heroLevel = 2, .soldiers = 3, .percent = 11, .gold = 90, .elixir = 60},
}};

MessageWriter actionLog(Action action, int frame, CellPos cell = {}, int heroId = 0)
{
    MessageWriter log(MsgId::BattleActions, 56);
    return log.i32(24, /*count*/ 1).i32(28, action).i32(32, frame).i32(36, cell.x).i32(40, cell.y).i32(44, heroId);
}
} // namespace

RaidOnCity RaidOnCity::numbered(int round)
{
    return kRaids[static_cast<size_t>(round) % kRaids.size()];
}

RaidOnCity RaidOnCity::past()
{
    return {.raider = "Fenwick", .raiderPower = 1900, .heroLevel = 3, .soldiers = 4, .percent = 7, .gold = 193};
}

BattleReport RaidOnCity::report(int64_t replayId) const
{
    return {.opponent = raider,
            .opponentPower = raiderPower,
            .stars = stars,
            .percent = percent,
            .gold = gold,
            .elixir = elixir,
            .replayId = replayId};
}

std::string RaidOnCity::record(Server& server, int64_t battleId) const
{
    // The stronger raiders bring more heroes.
    const size_t heroCount = heroLevel >= 16 ? 5 : heroLevel >= 6 ? 3 : 2;
    std::vector<MSG_BATTLE_HERO_INFO> heroes;
    for (size_t i = 0; i < heroCount; ++i)
    {
        heroes.push_back({.heroId = kLandings[i].heroId,
                          .level = static_cast<uint8_t>(heroLevel),
                          .skillLevel = 1,
                          .soldierId = kLandings[i].soldierId,
                          .soldierLevel = 1,
                          .soldierCount = static_cast<uint8_t>(soldiers)});
    }

    const Town home{.ownerId = server.account().userId,
                    .ownerName = server.account().name,
                    .buildings = server.feature<City>()->buildings(),
                    .heroes = {}};
    const auto pushBattle = [&] {
        server.push(MessageWriter(MsgId::BattleReply, 32).i32(4, kRaid).i64(16, battleId));
        home.pushOwner(server);
        home.pushDefences(server);
        server.push(heroList(MsgId::AttackerHeroes, heroes));
        server.push(MessageWriter(MsgId::BattleDataReady, 20).i32(16, kRaid));
        server.push(actionLog(kFightBegins, kFirstFrame));
        for (size_t i = 0; i < heroCount; ++i)
        {
            const int frame = kFirstFrame + static_cast<int>(i) * kFramesBetweenHeroes;
            server.push(actionLog(kDeployHero, frame, kLandings[i].cell, kLandings[i].heroId));
        }
        server.push(actionLog(kBattleEnds, kLastFrame));
    };

    // The head is no frame: the client's version stands where a frame has its length and id.
    MessageWriter head(kHeadRecord, 12);
    head.i32(0, VersionManager::singleton()->GetVersionNumber()).i32(4, kRaid);
    std::string records = replay_file::makeRecord(kHeadRecord, head.frame());
    for (const MessageWriter& message : server.capture(pushBattle))
        records += replay_file::makeRecord(MessageReader(message.data()).id(), message.frame());
    return records;
}
} // namespace standin
