/*
 * Keeps the account's arena record and answers the client's requests about it. Cups, streak and
 * the count of wins feed one another: a bout takes a challenge through useChallenge, and settle
 * then turns its outcome into cups, pay and a mail. The same cups decide the rank and which league
 * rewards can be claimed, while wins, the last beaten rival and the paid shift decide the
 * opponents on offer. Missing challenges come back over time through update, which works from the
 * due time that useChallenge sets. Rank and opponents are worked out afresh at each request, so
 * neither is stored.
 */
#include "standin/features/arena/Arena.h"

#include "Engine/base/Clock.h"
#include "data/settings/CGlobalConfig.h"
#include "data/social/CArenaConfigMgr.h"
#include "standin/base/Archive.h"
#include "standin/base/Pages.h"
#include "standin/features/mail/Mail.h"
#include "standin/features/social/Crowd.h"
#include "standin/features/social/GuildMembers.h"

#include <algorithm>

namespace standin
{
namespace
{
constexpr size_t kOpponentCount = 4;
// Until a player has won this many bouts, the last opponent on offer is the sparring partner.
constexpr int kWinsWithSparring = 3;
// Frames keep room for five opponents although four are offered, so the last slot stays unwritten.
constexpr size_t kOpponentSlots = 5;
constexpr size_t kOpponentSize = 56;
constexpr size_t kRankRowSize = 96;
constexpr size_t kRankRowsPerFrame = 10; // As many as a frame holds.
constexpr size_t kRankingPageRows = 10;
constexpr int kFirstRankingPage = 1;
constexpr size_t kNameSize = 32;
constexpr int kHeroCodeUnit = 100;
constexpr int kSeasonSecondsLeft = 3 * 24 * 60 * 60;

// The result is dereferenced unchecked, so the arena's configuration must be loaded before
// anything here runs.
const ArenaBase& rules()
{
    return *CArenaConfigMgr::singleton()->getArenaBase();
}

// A win against a better player brings more, and a defeat by one costs less.
int cupsAtStake(int winnerCups, int loserCups)
{
    const ArenaArithmetic& rule = *CArenaConfigMgr::singleton()->getArenaArithmetic();
    // The handicap is negative when the winner had more cups, and integer division drops gaps too
    // small to count. With a parameter of 5, an interval of 100 and a basic score of 20, a winner
    // at 700 against a loser at 900 gets 20 + 10 = 30; the other way round it is 10. The lower
    // bound of one on the interval prevents a division by zero.
    const int handicap = (loserCups - winnerCups) * rule.parameter / std::max(rule.interval, 1);
    return std::max(rule.minScore, std::min(rule.basicScore + handicap, rule.maxScore));
}

// Some have moved up since the last settling, some down, and some are new.
int previousRank(int rank, int64_t playerId)
{
    // For ids that aren't negative the shift runs from -3 to 3, and it is fixed by the id, so a
    // player shows the same movement each time at the same rank. Id 7 at rank 2 gives -3, held at
    // 1; id 13 gives 3, which is sent as 0.
    const int shift = static_cast<int>(playerId % 7) - 3;
    return shift == 3 ? 0 : std::max(rank + shift, 1);
}

// Offsets count from the row's start. Without a known guild the flag, guild id and guild name are
// left unwritten.
void writeRankRow(MessageWriter& message, size_t at, int rank, const RankedPlayer& player)
{
    message.u16(at + 2, static_cast<uint16_t>(player.wins)).u16(at + 4, static_cast<uint16_t>(player.losses));
    message.i32(at + 8, rank).i32(at + 12, previousRank(rank, player.id)).i32(at + 16, player.cups);
    message.i64(at + 24, player.id).text(at + 32, kNameSize, player.name);
    if (const RankedGuild* guild = crowd::guild(player.guildId))
        message.u16(at, static_cast<uint16_t>(guild->flagId))
            .i32(at + 20, guild->id)
            .text(at + 64, kNameSize, guild->name);
}

const Feature::Registration<Arena> registration("arena");
} // namespace

void Arena::install()
{
    // Wraps handlers that need nothing from the request; those that read it are bound directly.
    const auto answer = [this](MsgId id, void (Arena::*handler)()) {
        server().onRequest(id, [this, handler](const MessageReader&) { (this->*handler)(); });
    };
    answer(MsgId::GetArenaInfo, &Arena::pushInfo);
    answer(MsgId::GetArenaChallenges, &Arena::pushChallenges);
    answer(MsgId::GetClaimedLeagues, &Arena::pushClaimedLeagues);
    server().onRequest(MsgId::GetArenaRanking, std::bind_front(&Arena::pushRanking, this));
    answer(MsgId::RenewArenaOpponents, &Arena::renewOpponents);
    answer(MsgId::BuyArenaChallenges, &Arena::sellChallenges);
    server().onRequest(MsgId::ClaimLeagueReward, std::bind_front(&Arena::claimLeague, this));
    server().onRequest(MsgId::GetArenaLastRank, [this](const MessageReader&) {
        server().push(MessageWriter(MsgId::ArenaLastRank, 8).i32(4, m_lastSeasonRank));
    });
}

void Arena::keep(Archive& archive)
{
    // The number of ranking pages is left out, since it only describes the last answer to the
    // client.
    archive("cups", m_cups)("streak", m_streak)("wins", m_wins)("losses", m_losses);
    archive("lastSeasonRank", m_lastSeasonRank)("claimedLeagues", m_claimedLeagues);
    archive("offerShift", m_offerShift)("lastBeaten", m_lastBeaten);
    archive("challenges", m_challenges)("timesBought", m_timesBought);
    archive("nextChallenge", m_nextChallenge);
}

void Arena::loadScenario(Scenario scenario)
{
    m_challenges = rules().challengeMax;
    m_offerShift = 0;
    m_lastBeaten = 0;
    // Other scenarios keep the record as it stands. The veteran's 31 wins also put him past the
    // sparring partner.
    if (scenario != Scenario::Veteran)
        return;
    m_cups = 680;
    m_streak = 2;
    m_wins = 31;
    m_losses = 12;
    m_lastSeasonRank = 42;
    m_claimedLeagues = {1};
}

// The client asks when it expects one.
void Arena::update()
{
    if (m_nextChallenge == 0 || m_challenges >= rules().challengeMax || engine::Clock::wallSeconds() < m_nextChallenge)
        return;
    ++m_challenges;
    // Counted from the due time, not from now, so a late call loses nothing. Due at 1000 with 600
    // seconds between, a call at 1700 adds one and sets 1600, and the next call adds another.
    m_nextChallenge += rules().chaResTime;
}

bool Arena::useChallenge()
{
    if (m_challenges <= 0)
        return false;
    // The old count is compared: only the step down from full starts the countdown. Later bouts
    // leave it running, or each would put off the next challenge.
    if (m_challenges-- == rules().challengeMax)
        m_nextChallenge = engine::Clock::wallSeconds() + rules().chaResTime;
    pushChallenges();
    return true;
}

int Arena::secondsToNextChallenge() const
{
    if (m_challenges >= rules().challengeMax)
        return 0;
    // At least 1 while a challenge is missing, because 0 stands for a full count.
    return std::max(static_cast<int>(m_nextChallenge - engine::Clock::wallSeconds()), 1);
}

int Arena::rank() const
{
    // Only players with strictly more cups count, so equals don't push the account down: three
    // ahead means rank 4.
    return 1 + static_cast<int>(
                   std::ranges::count_if(crowd::players(), [this](auto& player) { return player.cups > m_cups; }));
}

ArenaScore Arena::scoreOf(const Rival& rival, bool won) const
{
    const CArenaConfigMgr* table = CArenaConfigMgr::singleton();
    const ArenaLeague* reached = table->getArenaLeague(m_cups);
    const ArenaLeague league = reached ? *reached : ArenaLeague{};
    if (!won)
    {
        // The rival is the winner here, hence the swapped arguments. The loss is capped at the
        // cups held, so the total can't fall below zero.
        const int lost = std::min(cupsAtStake(rival.cups, m_cups), m_cups);
        return {.cups = -lost, .honour = league.loseHonor, .tokens = league.loseToken};
    }
    return {.cups = cupsAtStake(m_cups, rival.cups),
            .streakCups = table->getComboScore(m_streak + 1),
            .earlierStreak = m_streak,
            .honour = league.winHonor,
            .tokens = league.winToken};
}

ArenaScore Arena::settle(const Rival& rival, bool won)
{
    // Score and old rank must be taken before the cups and streak change, as both are computed
    // from them.
    const ArenaScore score = scoreOf(rival, won);
    const int rankBefore = rank();
    m_cups += score.cups + score.streakCups;
    m_streak = won ? m_streak + 1 : 0;
    ++(won ? m_wins : m_losses);
    // One beaten makes room for another.
    if (won)
        m_lastBeaten = rival.id;

    server().earn(Balance::Honour, score.honour);
    server().earn(Balance::ArenaTokens, score.tokens);
    server().push(MessageWriter(MsgId::ArenaRankChanged, 12).i32(4, rankBefore).i32(8, rank()));
    server().feature<Mail>()->addArenaReport({.opponent = rival.name,
                                              .opponentPower = rival.battlePower,
                                              .won = won,
                                              .cups = score.cups + score.streakCups});
    return score;
}

std::vector<const Rival*> Arena::opponents() const
{
    // How far each is from the account: the greater power over the smaller, in thousandths.
    const int64_t own = std::max(server().balance(Balance::BattlePower), 1);
    const auto distance = [own](const Rival* rival) {
        const int64_t power = std::max(rival->battlePower, 1);
        // A ratio treats stronger and weaker alike: against 1000, both 2000 and 500 give 2000, and
        // equal power gives 1000.
        return std::max(power, own) * 1000 / std::min(power, own);
    };
    std::vector<const Rival*> nearest;
    for (const std::vector<Rival>* rivals : {&Rival::all(), &Rival::beginners()})
    {
        for (const Rival& rival : *rivals)
        {
            if (rival.id != m_lastBeaten)
                nearest.push_back(&rival);
        }
    }
    // Stable, so rivals equally far away keep their order and repeated requests show the same
    // offer.
    std::ranges::stable_sort(nearest, {}, distance);

    const size_t wanted = m_wins < kWinsWithSparring ? kOpponentCount - 1 : kOpponentCount;
    std::vector<const Rival*> offered;
    // The window wraps round the end: with ten rivals and a shift of 8 it takes places 8, 9, 0 and
    // 1.
    for (size_t place = 0; place < wanted; ++place)
        offered.push_back(nearest[(m_offerShift + place) % nearest.size()]);
    std::ranges::stable_sort(offered, std::greater{}, &Rival::battlePower);
    // The sparring partner is the last, for those new to the arena.
    if (wanted < kOpponentCount)
        offered.push_back(&Rival::sparringPartner());
    return offered;
}

void Arena::writeOpponents(MessageWriter& message, size_t first) const
{
    const std::vector<const Rival*> offered = opponents();
    for (size_t slot = 0; slot < offered.size(); ++slot)
    {
        const Rival& rival = *offered[slot];
        const size_t at = first + slot * kOpponentSize;
        message.i32(at, rival.battlePower).i32(at + 4, rival.cups);
        // Hero and quality share one number: hero 12 of quality 3 becomes 1203. The rival needs at
        // least one hero.
        message.i32(at + 8, rival.heroIds.front() * kHeroCodeUnit + rival.heroQuality);
        message.i64(at + 16, rival.id).text(at + 24, kNameSize, rival.name);
    }
}

void Arena::pushInfo()
{
    MessageWriter message(MsgId::ArenaInfo, 48 + kOpponentSlots * kOpponentSize);
    message.u8(4, kOpponentCount).u8(5, static_cast<uint8_t>(m_challenges)).i32(32, secondsToNextChallenge());
    message.i32(12, m_cups).i32(20, m_streak).i32(24, m_wins).i32(28, m_losses);
    writeOpponents(message, 48);
    server().push(message);
}

void Arena::pushChallenges()
{
    server().push(MessageWriter(MsgId::ArenaChallenges, 12).i32(4, m_challenges).i32(8, secondsToNextChallenge()));
}

void Arena::pushClaimedLeagues()
{
    // The client adds each frame's leagues to those it has, and drops them all at a frame of none.
    pushPages(
        server(), {MsgId::ClaimedLeagues, /*first*/ 8, /*size*/ 4}, m_claimedLeagues,
        [](MessageWriter& message, size_t count) { message.i32(4, static_cast<int>(count)); },
        [](MessageWriter& message, size_t at, int league) { message.i32(at, league); });
}

// The first page, or one more: every answer holds all pages up to the one asked for, as the client keeps only the
// rows of the last answer.
void Arena::pushRanking(const MessageReader& request)
{
    // Any page but the first means one more than last time, whatever number was asked for.
    m_rankingPages = request.i32(8) == kFirstRankingPage ? 1 : m_rankingPages + 1;
    const RankedPlayer self{.id = account().userId,
                            .name = account().name,
                            .cups = m_cups,
                            .wins = m_wins,
                            .losses = m_losses,
                            .guildId = server().feature<GuildMembers>()->guildId()};
    std::vector<RankedPlayer> players = crowd::players();
    players.push_back(self);
    std::ranges::stable_sort(players, std::greater{}, &RankedPlayer::cups);

    const int total = static_cast<int>(players.size());
    // With 25 players the third request shows 25 rows, in frames of 10, 10 and 5.
    const size_t shown = std::min(players.size(), m_rankingPages * kRankingPageRows);
    for (size_t first = 0; first < shown; first += kRankRowsPerFrame)
    {
        const size_t count = std::min(kRankRowsPerFrame, shown - first);
        MessageWriter page(MsgId::ArenaRankingPage, 24 + count * kRankRowSize);
        for (size_t row = 0; row < count; ++row)
            writeRankRow(page, 24 + row * kRankRowSize, static_cast<int>(first + row) + 1, players[first + row]);
        server().push(page.i32(4, static_cast<int>(count)).i32(8, total));
    }

    MessageWriter own(MsgId::ArenaOwnRank, 16 + kRankRowSize);
    writeRankRow(own, 16, rank(), self);
    server().push(own.i32(4, kSeasonSecondsLeft));
    server().push(MessageWriter(MsgId::ArenaRankingEnd, MsgHead::kServerSize));
}

void Arena::renewOpponents()
{
    // The offer is sent even if the gems don't suffice; it is then the unchanged one.
    if (server().spend(Balance::Gems, CGlobalConfig::singleton()->geDefaultValue()->renovateGem))
        m_offerShift += kOpponentCount;
    MessageWriter message(MsgId::ArenaOpponents, 8 + kOpponentSlots * kOpponentSize);
    writeOpponents(message, 8);
    server().push(message);
}

void Arena::sellChallenges()
{
    if (!server().spend(Balance::Gems, CArenaConfigMgr::singleton()->getTimesCost(m_timesBought)))
        return;
    // Filled up, not added to. That also ends the countdown, as update stops at a full count and
    // the next bout sets a new time.
    m_challenges = rules().challengeMax;
    server().push(MessageWriter(MsgId::ArenaChallengesBought, 8).i32(4, ++m_timesBought));
    pushChallenges();
}

void Arena::claimLeague(const MessageReader& request)
{
    const ArenaLeague* league = CArenaConfigMgr::singleton()->getArenaLeagueForID(request.i32(8));
    // The insertion comes last, so a league is marked only once its score is reached, and it fails
    // for one already claimed, so each pays once.
    if (league && m_cups >= league->score && m_claimedLeagues.insert(league->lv).second)
        server().earn(Balance::Gems, league->lvReward);
    pushClaimedLeagues();
}
} // namespace standin
