#include "standin/features/mail/Mail.h"

#include "Engine/base/Clock.h"
#include "standin/base/Archive.h"
#include "standin/features/Bag.h"
#include "standin/features/city/City.h"
#include "standin/features/mail/RaidsOnCity.h"
#include "standin/features/mail/ReplayStore.h"
#include "standin/features/social/People.h"

#include <algorithm>
#include <span>
#include <utility>

namespace standin
{
namespace
{
constexpr std::time_t kMinute = 60;
constexpr std::time_t kHour = 60 * kMinute;
constexpr size_t kBattleReportsPerFrame = 7;
constexpr size_t kArenaReportsShown = 15; // As many as one frame holds.
// A box asked for whole is answered with its newest, as a server pages a long one: the client takes one frame's message
// a frame, so that a box of 100,000 reports would keep coming for six minutes.
constexpr size_t kLettersListed = 100;
// What each box keeps, as a mail server expires the oldest: ten times what it lists, some six weeks of raids on the
// city. A box of 100,000 letters held 2.4 million values, more than a saved account may.
constexpr size_t kLettersKept = 1000;
constexpr int64_t kPastRaidId = 1;
constexpr int64_t kMarenId = 200001;
// Apart from the ids of the account's own battles.
constexpr int64_t kFirstRaidOnCityId = 5'000'000;
// Raids come some 60 to 90 minutes apart, while the game runs or while it is away; the first an hour after the start.
constexpr std::time_t kRaidInterval = 60 * kMinute;
constexpr std::time_t kRaidSpread = 30 * kMinute;

// The mails that a request to fetch or to mark battle reports lists.
std::set<int64_t> listedIds(const MessageReader& request)
{
    std::set<int64_t> ids;
    for (const MessageReader& entry : request.records(/*first*/ 16, /*size*/ 8, /*count*/ request.i32(8)))
        ids.insert(entry.i64(0));
    return ids;
}

template <class Letter>
MessageWriter listOf(MsgId id, size_t first, std::span<const Letter> letters)
{
    MessageWriter message(id, first + Letter::kRecordSize * letters.size());
    for (size_t i = 0; i < letters.size(); ++i)
        letters[i].write(message, first + Letter::kRecordSize * i);
    return message;
}

template <class Letter>
int countUnread(const std::vector<Letter>& box)
{
    return static_cast<int>(std::ranges::count(box, false, &Letter::isRead));
}

// The box is in the order of arrival.
template <class Letter>
std::span<const Letter> newest(const std::vector<Letter>& box)
{
    return std::span<const Letter>(box).last(std::min(box.size(), kLettersListed));
}

const Feature::Registration<Mail> registration("mail");
} // namespace

void Mail::install()
{
    server().atLogin(LoginPhase::Features, [this] {
        pushCounts();
        pushArenaReports();
    });
    server().onRequest(MsgId::GetBattleMails, std::bind_front(&Mail::pushBattleReports, this));
    server().onRequest(MsgId::ReadBattleMails, std::bind_front(&Mail::markBattleReportsRead, this));
    server().onRequest(MsgId::ReadArenaMails, [this](const MessageReader&) {
        m_unreadArenas = 0;
        pushArenaReports();
    });
    server().onRequest(MsgId::GetRewardMails, std::bind_front(&Mail::pushRewards, this));
    server().onRequest(MsgId::SetRewardMailState, std::bind_front(&Mail::markRewardRead, this));
    server().onRequest(MsgId::ClaimMailReward, std::bind_front(&Mail::claim, this));
    server().onOrder("raid-city", "", [this](const Words& words) {
        if (words.empty())
            sufferRaid();
        return words.empty();
    });
}

template <class Letter>
int64_t Mail::file(std::vector<Letter>& box, Letter letter, std::time_t age)
{
    letter.id = ++m_lastId;
    letter.time = engine::Clock::wallSeconds() - age;
    box.push_back(std::move(letter));
    expireOldest(box);
    return m_lastId;
}

// A raid's replay goes with its report.
template <class Letter>
void Mail::expireOldest(std::vector<Letter>& box)
{
    if (box.size() <= kLettersKept)
        return;
    const auto expired = box.begin() + static_cast<std::ptrdiff_t>(box.size() - kLettersKept);
    if constexpr (std::is_same_v<Letter, BattleReport>)
    {
        for (auto report = box.begin(); report != expired; ++report)
            server().feature<ReplayStore>()->forget(report->replayId);
    }
    box.erase(box.begin(), expired);
}

void Mail::keep(Archive& archive)
{
    archive("battles", m_battles)("arenas", m_arenas)("rewards", m_rewards);
    archive("unreadArenas", m_unreadArenas)("lastId", m_lastId);
    archive("raidsSuffered", m_raidsSuffered)("nextRaid", m_nextRaid);
    if (!archive.isReading())
        return;
    expireOldest(m_battles);
    expireOldest(m_arenas);
    expireOldest(m_rewards);
    m_unreadArenas = std::min(m_unreadArenas, static_cast<int>(m_arenas.size()));
}

std::map<std::string, size_t, std::less<>> Mail::newestKept() const
{
    return {{"battles", kLettersKept}, {"arenas", kLettersKept}, {"rewards", kLettersKept}};
}

// Only the veteran's rewards are unread. A raider came by before either first login: the new player's tutorial
// shows where to watch it. The veteran's city stood that morning; the new player's town was founded just before.
void Mail::loadScenario(Scenario scenario)
{
    m_nextRaid = engine::Clock::wallSeconds() + kRaidInterval;
    const RaidOnCity past = RaidOnCity::past();
    server().feature<ReplayStore>()->store(kPastRaidId, past.record(server(), kPastRaidId));
    BattleReport report = past.report(kPastRaidId);
    report.isRead = scenario == Scenario::Veteran;
    file(m_battles, std::move(report), scenario == Scenario::Veteran ? 5 * kHour + 12 * kMinute : 2 * kMinute);
    if (scenario != Scenario::Veteran)
        return;

    file(m_arenas, {.opponent = "Osric", .opponentPower = 6100, .won = false, .cups = -9}, 27 * kHour);
    const Person maren = personOf(kMarenId);
    file(m_arenas,
         {.opponent = maren.name,
          .opponentPower = maren.battlePower,
          .won = true,
          .cups = 14,
          .gold = 600,
          .elixir = 400},
         42 * kMinute);

    file(m_rewards,
         {.titleKey = "mail_season_title",
          .content = "mail_season_text,42,17",
          .resources = {{Balance::Gems, 50}, {Balance::Gold, 2000}, {Balance::Elixir, 2000}},
          .items = {{2, 1}, {101, 5}}},
         30 * kHour);
    file(m_rewards,
         {.titleKey = "mail_welcome_title",
          .content = "mail_welcome_text",
          .resources = {{Balance::Gold, 500}},
          .items = {{1, 3}}},
         kHour);
}

void Mail::addArenaReport(ArenaReport report)
{
    file(m_arenas, std::move(report));
    server().push(MessageWriter(MsgId::UnreadArenaMails, 8).i32(4, ++m_unreadArenas));
}

// A raid that fell due while the game was away is dated when it came; the shield keeps raiders off, so one that fell
// due under a shield comes as the shield ends.
void Mail::update()
{
    const std::time_t now = engine::Clock::wallSeconds();
    const std::time_t due = std::max(m_nextRaid, account().shieldEnd);
    if (now < due)
        return;
    sufferRaid(now - due);
}

void Mail::sufferRaid(std::time_t age)
{
    const RaidOnCity raid = RaidOnCity::numbered(m_raidsSuffered++);
    m_nextRaid = engine::Clock::wallSeconds() + kRaidInterval + (m_raidsSuffered * 11 * kMinute) % kRaidSpread;
    const int64_t battleId = kFirstRaidOnCityId + m_raidsSuffered;
    server().feature<ReplayStore>()->store(battleId, raid.record(server(), battleId));

    BattleReport report = raid.report(battleId);
    report.gold = std::min(report.gold, server().balance(Balance::Gold));
    report.elixir = std::min(report.elixir, server().balance(Balance::Elixir));
    server().spend(Balance::Gold, report.gold);
    server().spend(Balance::Elixir, report.elixir);
    const int64_t id = file(m_battles, std::move(report), age);
    server().push(MessageWriter(MsgId::NewBattleMail, 16).i64(8, id));
}

void Mail::pushCounts()
{
    server().push(MessageWriter(MsgId::UnreadBattleMails, 8).i32(4, countUnread(m_battles)));
    server().push(MessageWriter(MsgId::UnreadRewardMails, 8).i32(4, countUnread(m_rewards)));
    server().push(MessageWriter(MsgId::UnreadArenaMails, 8).i32(4, m_unreadArenas));
}

// A request that lists no mail asks for all.
void Mail::pushBattleReports(const MessageReader& request)
{
    const std::set<int64_t> ids = listedIds(request);
    std::vector<BattleReport> wanted;
    for (const BattleReport& report : ids.empty() ? newest(m_battles) : std::span<const BattleReport>(m_battles))
    {
        if (ids.empty() || ids.contains(report.id))
            wanted.push_back(report);
    }

    std::span<const BattleReport> rest = wanted;
    do
    {
        const auto part = rest.first(std::min(rest.size(), kBattleReportsPerFrame));
        rest = rest.subspan(part.size());
        server().push(listOf(MsgId::BattleMails, 16, part).u8(4, rest.empty()).i32(8, static_cast<int>(part.size())));
    } while (!rest.empty());
}

void Mail::markBattleReportsRead(const MessageReader& request)
{
    const std::set<int64_t> ids = listedIds(request);
    for (BattleReport& report : m_battles)
        report.isRead |= ids.contains(report.id);
}

void Mail::pushArenaReports()
{
    const auto latest = std::span<const ArenaReport>(m_arenas).last(std::min(m_arenas.size(), kArenaReportsShown));
    server().push(listOf(MsgId::ArenaMails, 8, latest).u8(4, static_cast<uint8_t>(latest.size())));
}

void Mail::pushRewards(const MessageReader& request)
{
    pushRewardLetters(request.i64(8));
}

// One frame for each letter, and an empty one that closes the answer. Id 0 stands for all.
void Mail::pushRewardLetters(int64_t id)
{
    for (const RewardLetter& letter : id == 0 ? newest(m_rewards) : std::span<const RewardLetter>(m_rewards))
    {
        if (id == 0 || id == letter.id)
            server().push(listOf(MsgId::RewardMail, 8, std::span(&letter, 1)));
    }
    server().push(MessageWriter(MsgId::RewardMail, 8 + RewardLetter::kRecordSize).u8(4, /*last*/ true));
}

RewardLetter* Mail::findReward(int64_t id)
{
    const auto found = std::ranges::find(m_rewards, id, &RewardLetter::id);
    return found != m_rewards.end() ? &*found : nullptr;
}

void Mail::markRewardRead(const MessageReader& request)
{
    if (RewardLetter* letter = findReward(request.i64(8)))
        letter->isRead = true;
}

void Mail::claim(const MessageReader& request)
{
    RewardLetter* letter = findReward(request.i64(8));
    if (letter && !std::exchange(letter->isClaimed, true))
    {
        for (const auto& [kind, amount] : letter->resources)
        {
            if (kind == Balance::Gold || kind == Balance::Elixir)
                server().feature<City>()->store(kind, amount);
            else
                server().earn(kind, amount);
        }
        for (const auto& [itemId, count] : letter->items)
            server().feature<Bag>()->add(itemId, count);
    }
    server().push(MessageWriter(MsgId::ClaimMailRewardResult, 24).i64(8, request.i64(8)).u8(16, letter != nullptr));
    // The result only tells; the letter as it now stands shows that it has been claimed.
    if (letter)
        pushRewardLetters(letter->id);
}
} // namespace standin
