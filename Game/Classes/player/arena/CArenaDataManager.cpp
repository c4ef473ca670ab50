/*
 * Turns the server's arena messages into the state that the arena, reward and ranking screens
 * read, and sends the requests for it. After init has tied each message to its handler, a handler
 * stores what came before it tells a screen or a listener. Ranking pages gather in a list of their
 * own and replace the readable one when the end message comes. The display list of leagues is
 * rebuilt from the tables, the cups and the claimed levels, while the refill timer asks for the
 * challenges again when a wait is over.
 */
#include "player/arena/CArenaDataManager.h"

#include "core/CEventCenter.h"
#include "net/MessageWriter.h"
#include "player/Player.h"
#include "screens/arena/CArenaMainUI.h"
#include "screens/arena/CArenaRewardUI.h"
#include "screens/rank/RankUI.h"
#include "session/arena/CArenaManager.h"
#include "ui/TipUIMgr.h"

#include <algorithm>

namespace
{

constexpr size_t kNameSize = 32;
// The name starts at byte 24 and takes 32, which makes 56.
constexpr size_t kEnemySize = 56;
constexpr int kEnemySlots = 5;
constexpr size_t kRankRowSize = 96;
// The own row comes without the end of the guild's name.
constexpr size_t kOwnRowSize = 88;

constexpr int kRankEffectMs = 15000;
constexpr int kNotableRank = 100;
constexpr int kNotableRisePercent = 5;

MSG_ARENAUSERINFO readRankRow(const MessageReader& row)
{
    return {.guildFlagId = row.u16(0),
            .wins = row.u16(2),
            .losses = row.u16(4),
            .rank = row.i32(8),
            .previousRank = row.i32(12),
            .cups = row.i32(16),
            .guildId = row.i32(20),
            .userId = row.i64(24),
            .name = row.text(32, kNameSize),
            .guildName = row.text(64, kNameSize)};
}

// A timer's milliseconds hold less than 25 days, so a long wait is made of one day after another.
void startTimer(DelayCallerPtr& timer, int seconds, const std::function<void()>& callback)
{
    // For 200,000 s the first wait is 86,400 s with 113,600 left, the second leaves 27,200, and
    // the third ends in the callback. Negative seconds wait 0 ms. The timer is held by reference
    // from one wait to the next, so it has to outlive them; the callers pass members.
    constexpr int kLongestSeconds = 24 * 60 * 60;
    const int now = std::clamp(seconds, 0, kLongestSeconds);
    const std::function<void()> next = [&timer, rest = seconds - now, callback] { startTimer(timer, rest, callback); };
    timer = DelayCaller::callOnce(seconds > now ? next : callback, now * 1000);
}

} // namespace

void CArenaDataManager::init()
{
    listen(MsgId::ArenaInfo, &CArenaDataManager::onMessageArenaInfo);
    listen(MsgId::ClaimedLeagues, &CArenaDataManager::onMessageArenaReward);
    listen(MsgId::ArenaRankingPage, &CArenaDataManager::onMessageArenaTopRank);
    listen(MsgId::ArenaRankingEnd, &CArenaDataManager::onMessageArenaRankEnd);
    listen(MsgId::ArenaOwnRank, &CArenaDataManager::onMessageArenaSelfRank);
    listen(MsgId::ArenaChallenges, &CArenaDataManager::onMessageArenaNum);
    listen(MsgId::ArenaOpponents, &CArenaDataManager::onMessageArenaFresh);
    listen(MsgId::ArenaChallengesBought, &CArenaDataManager::onMessageArenaTimes);
    listen(MsgId::ArenaRankChanged, &CArenaDataManager::onMessageArenaRankChange);
    listen(MsgId::ArenaLastRank, &CArenaDataManager::onMessageArenaLastRank);
    // No message has come yet, so this first list rests on the tables, 0 cups and no claims.
    tidyLeague();
}

void CArenaDataManager::reset()
{
    m_standing = {};
    m_enemies.clear();
    // Not 0, which isInSeasonCalcu would take for a season that has ended.
    m_seasonSeconds = kUnknownSeasonSeconds;
    clearRankInfo();
    m_ownRow = {};
    // The list stays empty until the claimed leagues arrive and tidyLeague fills it again.
    m_leagues.clear();
    m_claimedLeagues.clear();
    m_refillTimer = nullptr;
    m_rankEffectTimer = nullptr;
    m_listeners.clear();
}

void CArenaDataManager::RegisterListener(IArenaDataListener* listener)
{
    m_listeners.add(listener, [listener] { listener->onArenaDataChanged(); });
}

// The index counts in the order of getEnemyInfo, thus after the sort by cups.
void CArenaDataManager::fightEmeny(int index)
{
    if (index < 0 || index >= std::ssize(m_enemies))
        return;
    if (m_standing.challenges > 0)
        CArenaManager::singleton()->requestBattle(BATTLE_TYPE::Arena, m_enemies[index].userId);
    else
        TipUIMgr::singleton()->showSystemTip("a_m_hint_battletime_null");
}

int CArenaDataManager::getRacingRefreshTime() const
{
    const bool full = m_standing.challenges == CArenaConfigMgr::singleton()->getArenaBase()->challengeMax;
    return full ? 0 : m_standing.refillSeconds;
}

void CArenaDataManager::clearEffectRank()
{
    m_newRank = 0;
    m_oldRank = 0;
    m_rankEffectTimer = nullptr;
}

// A pointer to a ranking row holds only until clearRankInfo or the next end message changes the
// list.
const MSG_ARENAUSERINFO* CArenaDataManager::getRankInfo(int index) const
{
    if (index == kOwnRow)
        return &m_ownRow;
    return index >= 0 && index < getRankCount() ? &m_ranking[index] : nullptr;
}

// Pages that have arrived without their end go too, and with a total of 0 hasLoadEnd is false.
void CArenaDataManager::clearRankInfo()
{
    m_ranking.clear();
    m_arrivingRanking.clear();
    m_rankingTotal = 0;
}

int CArenaDataManager::getRewardNum() const
{
    return static_cast<int>(CArenaConfigMgr::singleton()->getAllArenaLeague().size());
}

const ArenaLeague* CArenaDataManager::getRewardData(unsigned index) const
{
    return index < m_leagues.size() ? &m_leagues[index] : nullptr;
}

bool CArenaDataManager::getRewardCanGet(const ArenaLeague* league) const
{
    return league && !getRewardIsGot(league) && m_standing.cups >= league->score;
}

// Counts by the present cups, whereas the order of the list dates from the last tidyLeague.
int CArenaDataManager::getNumsOfCanGetReward() const
{
    return std::ranges::count_if(m_leagues, [this](const ArenaLeague& league) { return getRewardCanGet(&league); });
}

// A league that can be claimed is ranked a million points above its score, so those come after the others; of two
// leagues of one rank the first stays. In 64 bits, so that a score near the top of the range does not wrap round.
void CArenaDataManager::tidyLeague()
{
    // With 1,300 cups, leagues at 1,000 (claimed), 1,200 and 1,500 get the keys 1,000, 1,001,200
    // and 1,500, so the one at 1,200 comes last. This holds while scores differ by less than a
    // million.
    constexpr int64_t kClaimableRaise = 1000000;
    std::map<int64_t, ArenaLeague> ordered;
    for (const ArenaLeague& league : CArenaConfigMgr::singleton()->getAllArenaLeague())
    {
        if (league.lv != 0)
            ordered.try_emplace(int64_t{league.score} + (getRewardCanGet(&league) ? kClaimableRaise : 0), league);
    }
    // Ends the life of every pointer that getRewardData has given out.
    m_leagues.clear();
    for (const auto& [order, league] : ordered)
        m_leagues.push_back(league);
}

// The standing is asked for first because the list is sorted when the claimed leagues arrive, by
// the cups known at that moment.
void CArenaDataManager::requestAll()
{
    sendArenaInfoRequest();
    sendArenaRewardInfoRequest();
}

void CArenaDataManager::sendArenaInfoRequest()
{
    MessageWriter(MsgId::GetArenaInfo, 16).send();
}

void CArenaDataManager::sendArenaRewardInfoRequest()
{
    MessageWriter(MsgId::GetClaimedLeagues, 16).send();
}

void CArenaDataManager::sendArenaFreshRequest()
{
    MessageWriter(MsgId::RenewArenaOpponents, 16).send();
}

void CArenaDataManager::sendArenaChallengeNumRequest()
{
    MessageWriter(MsgId::GetArenaChallenges, 16).send();
}

// Only the arriving rows are dropped, so the old ranking can be read until the new one is
// complete.
void CArenaDataManager::sendArenaRankRequest(int rows)
{
    m_arrivingRanking.clear();
    MessageWriter(MsgId::GetArenaRanking, 24).i32(8, rows).send();
}

// The index is one of the display list, but the server is sent the league's level. Nothing is
// marked as claimed until the server reports it.
void CArenaDataManager::onSendRewardRequest(int index)
{
    if (const ArenaLeague* league = getRewardData(index))
        MessageWriter(MsgId::ClaimLeagueReward, 24).i32(8, league->lv).send();
}

void CArenaDataManager::buyTimes(int count)
{
    MessageWriter(MsgId::BuyArenaChallenges, 24).i32(8, count).send();
}

bool CArenaDataManager::reqArenaLastRank()
{
    if (m_lastRank >= 0)
        return false;
    // Set before the answer, so that a second call in the meantime sends nothing.
    m_lastRank = 0;
    MessageWriter(MsgId::GetArenaLastRank, 16).i64(8, GetMainPlayer()->GetUserId()).send();
    return true;
}

void CArenaDataManager::_readEnemies(const MessageReader& msg, size_t first)
{
    m_enemies.clear();
    for (const MessageReader slot : msg.records(first, kEnemySize, kEnemySlots))
    {
        // A user id of 0 marks an empty slot, so the list may be shorter than five.
        if (slot.i64(16) == 0)
            continue;
        m_enemies.push_back({.battlePower = slot.i32(0),
                             .cups = slot.i32(4),
                             .heroCode = slot.i32(8),
                             .figure = slot.u32(12),
                             .userId = slot.i64(16),
                             .name = slot.text(24, kNameSize)});
    }
    // Stable, so opponents with equal cups keep the server's order.
    std::ranges::stable_sort(m_enemies, std::greater(), &ArenaEnemyInfo::cups);
}

// The request at the end of a wait brings an answer that leads back here, so the count keeps
// renewing itself until the server sends 0 seconds.
void CArenaDataManager::_setChallenges(int left, int refillSeconds)
{
    m_standing.challenges = left;
    m_standing.refillSeconds = refillSeconds;
    if (refillSeconds != 0)
        startTimer(m_refillTimer, refillSeconds, [this] { sendArenaChallengeNumRequest(); });
}

void CArenaDataManager::onMessageArenaInfo(const MessageReader& msg)
{
    _readEnemies(msg, /*first*/ 48);
    m_standing.enemyCount = msg.u8(4);
    m_standing.cups = msg.i32(12);
    m_standing.streak = msg.i32(20);
    m_standing.wins = msg.i32(24);
    m_standing.losses = msg.i32(28);
    _setChallenges(/*left*/ msg.u8(5), /*refillSeconds*/ msg.i32(32));

    CArenaMainUI::singleton()->updateAllUI();
    CArenaRewardUI::singleton()->updateInfoUI();
    m_listeners.call();
}

void CArenaDataManager::onMessageArenaFresh(const MessageReader& msg)
{
    _readEnemies(msg, /*first*/ 8);
    CArenaMainUI::singleton()->showAllCell();
}

void CArenaDataManager::onMessageArenaNum(const MessageReader& msg)
{
    _setChallenges(/*left*/ msg.i32(4), /*refillSeconds*/ msg.i32(8));
    CArenaMainUI::singleton()->showFreshInfo();
    m_listeners.call();
}

void CArenaDataManager::onMessageArenaTimes(const MessageReader& msg)
{
    m_timesBought = msg.i32(4);
    CArenaMainUI::singleton()->updateAllUI();
}

void CArenaDataManager::onMessageArenaReward(const MessageReader& msg)
{
    // Only an empty message clears the set; any other adds its levels to those already known.
    if (msg.i32(4) == 0)
        m_claimedLeagues.clear();
    for (const MessageReader league : msg.records(/*first*/ 8, /*size*/ 4, /*count*/ msg.i32(4)))
        m_claimedLeagues.insert(league.i32(0));
    // A league just claimed loses its raise and moves, so the list is rebuilt before the screens
    // are told.
    tidyLeague();
    CArenaRewardUI::singleton()->reloadCell();
    CArenaMainUI::singleton()->updateAllUI();
}

void CArenaDataManager::onMessageArenaTopRank(const MessageReader& msg)
{
    // The total may run ahead of the readable rows, as these change only with the end message.
    m_rankingTotal = msg.i32(8);
    for (const MessageReader row : msg.records(/*first*/ 24, kRankRowSize, /*count*/ msg.i32(4)))
        m_arrivingRanking.push_back(readRankRow(row));
}

void CArenaDataManager::onMessageArenaRankEnd(const MessageReader&)
{
    m_ranking = m_arrivingRanking;
    RankUI::singleton()->refreshArenaRank();
}

void CArenaDataManager::onMessageArenaSelfRank(const MessageReader& msg)
{
    m_seasonSeconds = msg.i32(4);
    m_ownRow = readRankRow(msg.part(16, kOwnRowSize));
    // The seconds are not counted down; they keep the server's value until the timer sets them to
    // 0, which starts isInSeasonCalcu.
    if (m_seasonSeconds != 0)
        startTimer(m_seasonTimer, m_seasonSeconds, [this] { m_seasonSeconds = 0; });
    RankUI::singleton()->refreshSelfArenaRank(m_seasonSeconds);
}

void CArenaDataManager::onMessageArenaRankChange(const MessageReader& msg)
{
    // Done for every change, so one that is not notable still ends the effect on show.
    clearEffectRank();
    // In 64 bits, as a hundred times a difference above some 21 million would overflow an int.
    const int64_t before = msg.i32(4);
    const int64_t now = msg.i32(8);
    // A former rank of 0 is tested first, which also keeps it out of the division. From 2,000 to
    // 1,900 is 5 percent and notable; to 1,901 is 4 after rounding down and is not. From 105 to
    // 100 is also 4, but passes for reaching the first hundred.
    const bool notable =
        before == 0 || (now < before && (now <= kNotableRank || 100 * (before - now) / before >= kNotableRisePercent));
    if (!notable)
        return;
    m_oldRank = static_cast<int>(before);
    m_newRank = static_cast<int>(now);
    m_rankEffectTimer = DelayCaller::callOnce([this] { m_newRank = m_oldRank = 0; }, kRankEffectMs);
}

void CArenaDataManager::onMessageArenaLastRank(const MessageReader& msg)
{
    m_lastRank = msg.i32(4);
    // An answer of 0 looks the same as no answer yet, and raises no event.
    if (m_lastRank != 0)
        CEventCenter::Dispatch(kLastRankEvent, m_lastRank);
}
