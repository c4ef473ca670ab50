/*
 * Produces one fixed raid in two forms, a battle report for the mail box and a replay in plain
 * records. The replay comes from pushing the battle's messages through the server while it
 * captures them, then writing each one as a record behind a head record. Report and replay are
 * tied together by one shared battle id.
 */
#include "standin/features/mail/PastRaid.h"

#include "core/app/VersionManager.h"
#include "net/ReplayFile.h"
#include "standin/features/city/City.h"
#include "standin/features/city/Town.h"
#include "standin/features/raid/BattleHeroes.h"

namespace standin
{
namespace
{
constexpr int64_t kBattleId = 1;
constexpr int kRaid = 2;
constexpr MsgId kHeadRecord{0};

enum Action
{
    kFightBegins = 1,
    kDeployHero = 2,
    kBattleEnds = 6,
};

MSG_BATTLE_HERO_INFO raider(uint8_t heroId, uint8_t soldierId)
{
    return {
        .heroId = heroId, .level = 3, .skillLevel = 1, .soldierId = soldierId, .soldierLevel = 1, .soldierCount = 4};
}

MessageWriter actionLog(Action action, int frame, CellPos cell = {}, int heroId = 0)
{
    MessageWriter log(MsgId::BattleActions, 56);
    return log.i32(24, /*count*/ 1).i32(28, action).i32(32, frame).i32(36, cell.x).i32(40, cell.y).i32(44, heroId);
}

// The order of the pushes becomes the order of the records: the battle's type and id, the city,
// the raiders, the ready message, then the actions by rising frame.
void pushBattle(Server& server)
{
    const Town home{.ownerId = server.account().userId,
                    .ownerName = server.account().name,
                    .buildings = server.feature<City>()->buildings(),
                    .heroes = {}};
    server.push(MessageWriter(MsgId::BattleReply, 32).i32(4, kRaid).i64(16, kBattleId));
    home.pushOwner(server);
    home.pushDefences(server);
    server.push(heroList(MsgId::AttackerHeroes, {raider(1, 1), raider(2, 2)}));
    server.push(MessageWriter(MsgId::BattleDataReady, 20).i32(16, kRaid));

    // At 20 frames a second the fight begins at 2 seconds (40), the second hero lands at 3.75 (75)
    // and the battle ends at 50 (1000).
    server.push(actionLog(kFightBegins, 40));
    server.push(actionLog(kDeployHero, 40, {8, 40}, 1));
    server.push(actionLog(kDeployHero, 75, {8, 45}, 2));
    server.push(actionLog(kBattleEnds, 1000));
}
} // namespace

BattleReport pastRaidReport()
{
    return {
        .opponent = "Fenwick", .opponentPower = 1900, .percent = 7, .gold = 193, .replayId = kBattleId, .isRead = true};
}

std::string recordPastRaid(Server& server)
{
    // The head is no frame: the client's version stands where a frame has its length and id.
    MessageWriter head(kHeadRecord, 12);
    head.i32(0, VersionManager::singleton()->GetVersionNumber()).i32(4, kRaid);

    std::string records = replay_file::makeRecord(kHeadRecord, head.frame());
    // The id is read back out of each captured message, because a record takes it as a separate
    // argument beside the frame.
    for (const MessageWriter& message : server.capture([&] { pushBattle(server); }))
        records += replay_file::makeRecord(MessageReader(message.data()).id(), message.frame());
    return records;
}
} // namespace standin
