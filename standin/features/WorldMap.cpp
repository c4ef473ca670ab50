#include "standin/features/WorldMap.h"

#include "Engine/base/Clock.h"
#include "data/world/OrbitConfigMgr.h"
#include "data/world/PveLevelConfigMgr.h"
#include "standin/base/Archive.h"
#include "standin/base/Pages.h"
#include "standin/features/Quests.h"
#include "standin/features/raid/Raids.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace standin
{
namespace
{
constexpr std::time_t kHourSeconds = 3600;
constexpr int kGoldIncome = 2; // the resource types of the income table
constexpr int kElixirIncome = 3;
constexpr size_t kHoldingSize = 64;
constexpr size_t kMailSize = 56;
constexpr int kNameSize = 32;
constexpr int kResetCost = 20; // BDReseteCost of global.xml
constexpr int kChallengeCoolDown = 3600;
constexpr int kMapLevel = 3;
constexpr int kVenueRaid = 5;

constexpr int kMailWon = 1;
constexpr size_t kWinReward = 2; // Reward3 of a bracket: what the venue's dialog shows
constexpr int kHeroExpReward = 21;

std::time_t hoursOfIncome(std::time_t since)
{
    return std::max((engine::Clock::wallSeconds() - since) / kHourSeconds, std::time_t{0});
}

// The income table's row for that many venues held, as the world map reads it; none for none held.
VenueIncome incomeRow(int resourceType, int held)
{
    const VenueIncome* row = held > 0 ? OrbitConfigMgr::singleton()->getVenueIncome(resourceType, held) : nullptr;
    return row ? *row : VenueIncome{};
}

void writeHolding(MessageWriter& message, int at, const WorldMap::Holding& holding)
{
    message.u8(at, holding.freezeEvent)
        .u8(at + 1, holding.townHallLevel)
        .i32(at + 4, holding.venueId)
        .i32(at + 8, holding.power)
        .i32(at + 16, holding.coolDown)
        .i64(at + 24, holding.ownerId)
        .text(at + 32, kNameSize, holding.owner);
}

void writeMail(MessageWriter& message, int at, const WorldMap::Mail& mail)
{
    message.i32(at, mail.kind).i32(at + 4, mail.venueId).i32(at + 16, mail.time);
    message.text(at + 24, kNameSize, mail.opponent);
}

struct Area
{
    int id;
    int unlockGold;
    std::vector<int> stages;
};

const std::vector<Area> kAreas = {{1, 0, {101, 102, 103}}, {2, 5000, {201, 202, 203}}};
} // namespace

void keep(Archive& archive, WorldMap::Holding& holding)
{
    archive("venueId", holding.venueId)("freezeEvent", holding.freezeEvent)("townHallLevel", holding.townHallLevel);
    archive("power", holding.power)("coolDown", holding.coolDown)("ownerId", holding.ownerId)("owner", holding.owner);
}

void keep(Archive& archive, WorldMap::Mail& mail)
{
    archive("kind", mail.kind)("venueId", mail.venueId)("time", mail.time)("opponent", mail.opponent);
}

void WorldMap::install()
{
    server().atLogin(LoginPhase::Features, [this] {
        server().push(MessageWriter(MsgId::UnreadMapMails, 8).i32(4, m_unread));
        server().push(MessageWriter(MsgId::HeldVenueCount, 8).i32(4, heldVenues()));
    });
    server().onRequest(MsgId::GetMapIncome,
                       [this](const MessageReader&) { pushIncome(MsgId::MapIncome, waitingIncome()); });
    server().onRequest(MsgId::GetWorldMap, [this](const MessageReader&) {
        pushMap();
        server().feature<Quests>()->advance(quest_type::kWorldMapVisits);
    });
    server().onRequest(MsgId::GetMapMails, [this](const MessageReader&) { pushMails(); });
    server().onRequest(MsgId::UnlockMapArea, [this](const MessageReader& request) { unlock(request.i32(8)); });
    server().onRequest(MsgId::CollectMapIncome, [this](const MessageReader&) { collect(); });
    server().onRequest(MsgId::ResetVenue,
                       [this](const MessageReader& request) { reset(request.i32(12), request.u8(8) != 0); });
    server().onRequest(MsgId::ClearMapMails, [this](const MessageReader&) { m_unread = 0; });
    server().feature<Raids>()->onLevelFinished([this](const RaidReport& raid) {
        if (raid.battleType == kMapLevel && raid.stars > 0 && raid.stage && !m_cleared.contains(raid.stage->id))
            win(raid.stage->id);
    });
    server().feature<Raids>()->onRaidFinished([this](const RaidReport& raid) {
        if (raid.battleType == kVenueRaid && raid.stars > 0)
            win(raid.venueId);
    });
}

void WorldMap::loadScenario(Scenario scenario)
{
    const bool veteran = scenario == Scenario::Veteran;
    m_incomeSince.assign(veteran ? 2 : 0, engine::Clock::wallSeconds() - kHourSeconds);
    m_openAreas = {1};
    m_holdings.clear();
    m_mails.clear();
    m_cleared.clear();
    m_unread = 0;
    if (!veteran)
        return;
    m_holdings[104] = {104, 2, 6, 4300, 0, 7001, "Mordrake"};
    m_holdings[105] = {105, 3, 8, 7400, kChallengeCoolDown, 7002, "Ysolde"};
    // Mordrake took one venue a day ago, and Ysolde beat the account at another this morning: both hold them still.
    const auto ago = [](std::time_t seconds) { return static_cast<int>(engine::Clock::wallSeconds() - seconds); };
    m_mails = {{2, 104, ago(26 * kHourSeconds), "Mordrake"}, {3, 105, ago(3 * kHourSeconds + 1200), "Ysolde"}};
    m_unread = 2;
}

void WorldMap::keep(Archive& archive)
{
    std::optional<std::vector<std::time_t>> venuesSince;
    if (!archive.isReading())
        venuesSince = m_incomeSince;
    archive("venueIncomeSince", venuesSince)("unread", m_unread)("openAreas", m_openAreas);
    archive("holdings", m_holdings)("mails", m_mails)("cleared", m_cleared);
    if (!archive.isReading())
        return;
    if (venuesSince)
        m_incomeSince = std::move(*venuesSince);
    else
    {
        // An account kept before each venue had its own start holds a count and the last collection for all.
        int held = heldVenues();
        std::time_t since = m_incomeSince.empty() ? engine::Clock::wallSeconds() : m_incomeSince.front();
        archive("heldVenues", held)("incomeSince", since);
        m_incomeSince.assign(std::max(held, 0), since);
    }
}

int WorldMap::heldVenues() const
{
    return static_cast<int>(m_incomeSince.size());
}

WorldMap::Prize WorldMap::prizeOf(int venueId) const
{
    const auto holding = m_holdings.find(venueId);
    const RewardPvp* bracket =
        holding == m_holdings.end() ? nullptr : OrbitConfigMgr::singleton()->getRewardPvp(holding->second.power);
    Prize prize;
    // A later pair of a kind replaces an earlier one, as the dialog reads them.
    for (const auto& [kind, amount] : bracket ? bracket->rewards[kWinReward] : std::vector<NumberValue>{})
    {
        switch (static_cast<Balance>(kind))
        {
        case Balance::Gold:
            prize.gold = amount;
            break;
        case Balance::Elixir:
            prize.elixir = amount;
            break;
        case Balance::MapTokens:
            prize.mapTokens = amount;
            break;
        default:
            prize.heroExp = kind == kHeroExpReward ? amount : prize.heroExp;
            break;
        }
    }
    return prize;
}

const WorldMap::Holding* WorldMap::holdingOf(int venueId) const
{
    const auto holding = m_holdings.find(venueId);
    return holding == m_holdings.end() ? nullptr : &holding->second;
}

// The venue is the account's now: the map shows its camp under the account's banner, its income counts it from now on,
// and the mail box tells of the win, by the stage's name or by the holder driven off.
void WorldMap::win(int venueId)
{
    const auto holding = m_holdings.find(venueId);
    const bool isStage = std::ranges::any_of(
        kAreas, [venueId](const Area& area) { return std::ranges::find(area.stages, venueId) != area.stages.end(); });
    std::string opponent;
    if (holding != m_holdings.end())
        opponent = std::move(m_holdings.extract(holding).mapped().owner);
    else if (!isStage || !m_cleared.insert(venueId).second)
        return;
    server().push(MessageWriter(MsgId::VenueHeld, 12).i16(8, venueId).i16(10, /*fights left*/ 0));
    m_incomeSince.push_back(engine::Clock::wallSeconds());
    server().push(MessageWriter(MsgId::HeldVenueCount, 8).i32(4, heldVenues()));

    const Mail& mail = m_mails.emplace_back(Mail{.kind = kMailWon,
                                                 .venueId = venueId,
                                                 .time = static_cast<int>(engine::Clock::wallSeconds()),
                                                 .opponent = opponent});
    MessageWriter message(MsgId::NewMapMail, 8 + kMailSize);
    writeMail(message, 8, mail);
    server().push(message);
    server().push(MessageWriter(MsgId::UnreadMapMails, 8).i32(4, ++m_unread));
}

void WorldMap::pushMap()
{
    // The client adds each frame's areas, and each frame's holdings, to those it has.
    const auto writeCount = [](MessageWriter& message, size_t count) { message.i16(4, static_cast<int>(count)); };
    pushPages(server(), {MsgId::UnlockedAreas, /*first*/ 8, /*size*/ 4}, m_openAreas, writeCount,
              [](MessageWriter& message, size_t at, int area) { message.i32(at, area); });
    pushStages();
    pushPages(
        server(), {MsgId::OccupiedVenues, /*first*/ 8, kHoldingSize}, m_holdings, writeCount,
        [](MessageWriter& message, size_t at, const auto& holding) { writeHolding(message, at, holding.second); });

    server().push(MessageWriter(MsgId::HeldVenueCount, 8).i32(4, heldVenues()));
    server().push(MessageWriter(MsgId::UnreadMapMails, 8).i32(4, m_unread));
    server().push(MessageWriter(MsgId::WorldMapComplete, 8).i32(4, 1));
}

void WorldMap::pushStages()
{
    std::vector<int> stages;
    for (const Area& area : kAreas)
    {
        if (!m_openAreas.contains(area.id))
            continue;
        std::ranges::copy_if(area.stages, std::back_inserter(stages),
                             [this](int stage) { return !m_cleared.contains(stage); });
    }
    MessageWriter message(MsgId::PveVenues, 8 + 4 * static_cast<int>(stages.size()));
    message.i16(4, static_cast<int>(stages.size()));
    for (size_t index = 0; index < stages.size(); ++index)
        message.i32(8 + 4 * static_cast<int>(index), stages[index]);
    server().push(message);
}

void WorldMap::pushMails()
{
    // The newest last; the mail box shows it on top. The client adds each frame's mails to those it has.
    pushPages(
        server(), {MsgId::MapMails, /*first*/ 24, kMailSize}, m_mails,
        [](MessageWriter& message, size_t count) { message.i32(8, static_cast<int>(count)); },
        [](MessageWriter& message, size_t at, const Mail& mail) { writeMail(message, static_cast<int>(at), mail); });
}

void WorldMap::unlock(int areaId)
{
    const auto area = std::ranges::find(kAreas, areaId, &Area::id);
    if (area == kAreas.end() || m_openAreas.contains(areaId) || !server().spend(Balance::Gold, area->unlockGold))
        return;
    m_openAreas.insert(areaId);
    server().push(MessageWriter(MsgId::MapAreaUnlocked, 8).i32(4, areaId));
    pushStages();
}

// The income table gives the hourly income and the store's capacity by the number of venues held. The nth venue taken
// adds what its row has over the row before, for each whole hour since it was taken, so that venues held alike yield
// the row's income; the store fills up to the capacity of the row for all that are held.
WorldMap::Income WorldMap::waitingIncome() const
{
    const int held = heldVenues();
    const auto waiting = [&](int resourceType) {
        long long amount = 0;
        for (int venue = 0; venue < held; ++venue)
        {
            const int added = incomeRow(resourceType, venue + 1).income - incomeRow(resourceType, venue).income;
            amount += std::max(added, 0) * static_cast<long long>(hoursOfIncome(m_incomeSince[venue]));
        }
        const int capacity = std::max(incomeRow(resourceType, held).capacity, 0);
        return static_cast<int>(std::min(amount, static_cast<long long>(capacity)));
    };
    Income income{waiting(kGoldIncome), waiting(kElixirIncome)};
    income.full = income.gold >= incomeRow(kGoldIncome, held).capacity ||
                  income.elixir >= incomeRow(kElixirIncome, held).capacity;
    return income;
}

// What was waiting is told with the collection; each venue's income starts again from nothing, keeping the part of an
// hour that has passed unless the store was full.
void WorldMap::collect()
{
    const Income waiting = waitingIncome();
    server().earn(Balance::Gold, waiting.gold);
    if (waiting.gold > 0)
        server().feature<Quests>()->advance(quest_type::kGoldGathered, static_cast<unsigned>(waiting.gold));
    server().earn(Balance::Elixir, waiting.elixir);
    pushIncome(MsgId::MapIncomeCollected, waiting);
    for (std::time_t& since : m_incomeSince)
        since = waiting.full ? engine::Clock::wallSeconds() : since + hoursOfIncome(since) * kHourSeconds;
}

void WorldMap::reset(int venueId, bool withGems)
{
    const auto holding = m_holdings.find(venueId);
    if (holding == m_holdings.end() || (withGems && !server().spend(Balance::Gems, kResetCost)))
        return;
    holding->second.coolDown = 0;
    MessageWriter message(MsgId::VenueOccupied, 8 + kHoldingSize);
    writeHolding(message, 8, holding->second);
    server().push(message);
    // The dialog closes as the reset goes out; the player is told that it went through.
    server().tell("bo_venue_reset_done", {holding->second.owner});
}

void WorldMap::pushIncome(MsgId id, const Income& waiting)
{
    MessageWriter income(id, 28);
    income.i32(4, static_cast<int>(Balance::Gold)).i32(8, waiting.gold);
    income.i32(12, static_cast<int>(Balance::Elixir)).i32(16, waiting.elixir);
    server().push(income);
}

namespace
{
const Feature::Registration<WorldMap> registration("world map");
} // namespace
} // namespace standin
