/*
 * Collects the player's actions in a fixed array and sends them as one message when the array is
 * full or a caller asks; the frame that was sent is also saved for the replay. At the end of a
 * battle it reads heroes, destroyed buildings and loot from CToyManager, without using the action
 * log, and reports them in messages of limited size.
 */
#include "session/CClientCheck.h"

#include "battle/units/CToy.h"
#include "battle/world/CConsortiaFlag.h"
#include "battle/world/CToyManager.h"
#include "data/battle/CSkillConfingMgr.h"
#include "net/MessageWriter.h"
#include "session/replay/CVideoManager.h"
#include "session/setup/BattleHeroes.h"

#include <algorithm>

namespace
{
constexpr size_t kBuildingsPerReport = 200;
constexpr size_t kLootsPerReport = 20;

// Heroes beyond kMaxBattleHeroes are left out, in the order in which the world lists them.
ToyList reportedHeroes(CAMP_TYPE camp)
{
    ToyList heroes;
    for (CToy* hero : CToyManager::singleton()->getHeros())
    {
        if (hero->getCamp() == camp && heroes.size() < kMaxBattleHeroes)
            heroes.push_back(hero);
    }
    return heroes;
}

void sendHeroReport(MsgId id, const ToyList& heroes)
{
    constexpr size_t kRecordSize = 3;
    MessageWriter msg(id, 33 + kRecordSize * heroes.size());
    msg.i64(8, -1).i64(16, -1).i32(24, static_cast<int>(heroes.size()));
    // Records follow the count without a gap: two heroes lie at 28 and 31.
    size_t at = 28;
    for (const CToy* hero : heroes)
    {
        msg.u8(at, static_cast<uint8_t>(hero->getTypeID())).u8(at + 1, hero->isDead());
        msg.u8(at + 2, static_cast<uint8_t>(hero->getDeadSoldier()));
        at += kRecordSize;
    }
    msg.send();
}

void sendBuildingReport(std::span<CToy* const> buildings)
{
    constexpr size_t kRecordSize = 4;
    MessageWriter msg(MsgId::ReportDestroyedBuildings, 40 + kRecordSize * buildings.size());
    msg.i64(16, -1).i64(24, -1).i32(32, static_cast<int>(buildings.size()));
    size_t at = 36;
    for (const CToy* building : buildings)
    {
        // Only three of a record's four bytes are written: the index takes two, the flag one.
        msg.u16(at, building->getIndexId()).u8(at + 2, /*destroyed*/ 1);
        at += kRecordSize;
    }
    msg.send();
}

std::vector<LootRecord> lootedBuildings()
{
    std::vector<LootRecord> looted;
    for (const E_RESOURCE_TYPE resource : {E_RESOURCE_TYPE::Gold, E_RESOURCE_TYPE::Elixir})
    {
        for (const auto& [toyId, loot] : CToyManager::singleton()->getResource(resource))
        {
            // A building that lost nothing is left out, so an untouched city sends no loot report.
            if (loot.remaining != loot.lootable)
                looted.push_back(loot);
        }
    }
    return looted;
}

void sendLootReport(std::span<const LootRecord> loots)
{
    constexpr size_t kRecordSize = 8;
    MessageWriter msg(MsgId::ReportLoot, 40 + kRecordSize * loots.size());
    msg.i64(16, -1).i32(32, static_cast<int>(loots.size()));
    size_t at = 36;
    for (const LootRecord& loot : loots)
    {
        // What was taken is the difference: 500 lootable with 380 remaining is reported as 120.
        msg.u16(at, static_cast<uint16_t>(loot.indexId)).i32(at + 4, loot.lootable - loot.remaining);
        at += kRecordSize;
    }
    msg.send();
}

template <class Record>
void sendInBatches(const std::vector<Record>& records, size_t batchSize, void (*send)(std::span<const Record>))
{
    // 450 buildings go out as 200, 200 and 50. An empty list sends nothing.
    for (size_t first = 0; first < records.size(); first += batchSize)
        send(std::span(records).subspan(first, std::min(batchSize, records.size() - first)));
}
} // namespace

void CClientCheck::sendActionMsg(BATTLE_ACTION action)
{
    // Emptying the log first leaves this action alone in its message. Actions pushed but not yet
    // sent are dropped, so a caller that needs them sends them beforehand.
    m_count = 0;
    _push({.action = action});
    sendActionMsg();
}

void CClientCheck::sendActionMsg()
{
    // The frame is built from the first m_count entries before the count is cleared; entries past
    // it are left from earlier messages.
    MessageWriter log = writeActionLog(std::span(m_actions).first(m_count));
    m_count = 0;
    // Sending fills in the sequence id, which the replay keeps.
    log.send();
    CVideoManager::singleton()->saveMsg(MsgId::BattleActions, log.frame());
}

void CClientCheck::pushActionMsg(BATTLE_ACTION action, int x, int y, const CToy* hero)
{
    const skillConfing* tactic = hero ? hero->getTacticSkillConfig() : nullptr;
    _push(
        {.action = action, .cell = {x, y}, .heroTypeId = hero ? hero->getTypeID() : 0, .id = tactic ? tactic->id : 0});
}

void CClientCheck::pushActionMsg(BATTLE_ACTION action, int x, int y, int id)
{
    _push({.action = action, .cell = {x, y}, .id = id});
}

void CClientCheck::pushFlagMsg(int x, int y, const CConsortiaFlag* flag)
{
    pushActionMsg(BATTLE_ACTION::PlaceFlag, x, y, flag ? flag->getID() : 0);
}

void CClientCheck::_push(MSG_ACTION_INFO info)
{
    // The frame is taken at the moment of pushing, not of sending.
    info.frame = CToyManager::singleton()->getBattleFrame();
    m_actions[m_count++] = info;
    // Sending at the thirtieth action sets m_count back to 0, which keeps the write above inside
    // the array.
    if (m_count == kMaxActions)
        sendActionMsg();
}

void CClientCheck::doRaidResultCheck(BATTLE_TYPE type)
{
    // The attackers are reported even when there are none, the defenders only when there is at
    // least one.
    sendHeroReport(MsgId::ReportAttackers, reportedHeroes(CAMP_TYPE::Attacker));
    if (const ToyList defenders = reportedHeroes(CAMP_TYPE::Defender); !defenders.empty())
        sendHeroReport(MsgId::ReportDefenders, defenders);
    if (type == BATTLE_TYPE::Arena || type == BATTLE_TYPE::VenueOccupation)
        return;
    sendInBatches(CToyManager::singleton()->getDestroyBuild(), kBuildingsPerReport, sendBuildingReport);
    sendInBatches(lootedBuildings(), kLootsPerReport, sendLootReport);
}
