// The world map: the lands the player has opened, the stages in them, the venues that other players hold, their
// income and the mail about fights over them. A stage that the player has won is cleared, and stays a plain venue.
#include "Engine/base/Clock.h"
#include "data/world/PveLevelConfigMgr.h"
#include "standin/Server.h"
#include "standin/base/Archive.h"
#include "standin/features/Quests.h"
#include "standin/features/raid/Raids.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace standin
{
namespace
{
// Each venue held yields this much gold and elixir for each whole hour since the last collection, up to a limit.
constexpr int kIncomePerVenue = 400;
constexpr std::time_t kHourSeconds = 3600;
constexpr std::time_t kMostIncomeHours = 8;
constexpr int kHoldingSize = 64;
constexpr int kMailSize = 56;
constexpr int kNameSize = 32;
constexpr int kResetCost = 20; // BDReseteCost of global.xml
constexpr int kChallengeCoolDown = 3600;
constexpr int kMapLevel = 3;

struct Holding
{
    int venueId = 0;
    int freezeEvent = 0; // 2: raided through the holder's city; 3: fought for on the spot
    int townHallLevel = 0;
    int power = 0;
    int coolDown = 0;
    long long ownerId = 0;
    std::string owner;
};

struct Mail
{
    int kind = 0; // 1 won, 2 venue taken, 3 lost
    int venueId = 0;
    int time = 0;
    std::string opponent;
};

void keep(Archive& archive, Holding& holding)
{
    archive("venueId", holding.venueId)("freezeEvent", holding.freezeEvent)("townHallLevel", holding.townHallLevel);
    archive("power", holding.power)("coolDown", holding.coolDown)("ownerId", holding.ownerId)("owner", holding.owner);
}

void keep(Archive& archive, Mail& mail)
{
    archive("kind", mail.kind)("venueId", mail.venueId)("time", mail.time)("opponent", mail.opponent);
}

struct Area
{
    int id;
    int unlockGold;
    std::vector<int> stages;
};

const std::vector<Area> kAreas = {{1, 0, {101, 102, 103}}, {2, 5000, {201, 202, 203}}};

class WorldMap : public Feature
{
public:
    void install() override
    {
        server().atLogin(LoginPhase::Features, [this] {
            server().push(MessageWriter(MsgId::UnreadMapMails, 8).i32(4, m_unread));
            server().push(MessageWriter(MsgId::HeldVenueCount, 8).i32(4, m_heldVenues));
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
            if (raid.battleType == kMapLevel && raid.stars > 0 && raid.stage)
                clear(raid.stage->id);
        });
    }

    void loadScenario(Scenario scenario) override
    {
        const bool veteran = scenario == Scenario::Veteran;
        m_heldVenues = veteran ? 2 : 0;
        m_incomeSince = engine::Clock::wallSeconds() - kHourSeconds;
        m_openAreas = {1};
        m_holdings.clear();
        m_mails.clear();
        m_cleared.clear();
        m_unread = 0;
        if (!veteran)
            return;
        m_holdings[104] = {104, 2, 6, 4300, 0, 7001, "Mordrake"};
        m_holdings[105] = {105, 3, 8, 7400, kChallengeCoolDown, 7002, "Ysolde"};
        m_mails = {{2, 104, 1798000000, "Mordrake"}, {1, 105, 1798003600, "Ysolde"}};
        m_unread = 2;
    }

    void keep(Archive& archive) override
    {
        archive("heldVenues", m_heldVenues)("incomeSince", m_incomeSince)("unread", m_unread)("openAreas", m_openAreas);
        archive("holdings", m_holdings)("mails", m_mails)("cleared", m_cleared);
    }

private:
    void pushMap()
    {
        MessageWriter areas(MsgId::UnlockedAreas, 8 + 4 * static_cast<int>(m_openAreas.size()));
        areas.i16(4, static_cast<int>(m_openAreas.size()));
        int place = 8;
        for (const int area : m_openAreas)
            areas.i32(std::exchange(place, place + 4), area);
        server().push(areas);
        pushStages();

        MessageWriter holdings(MsgId::OccupiedVenues, 8 + kHoldingSize * static_cast<int>(m_holdings.size()));
        holdings.i16(4, static_cast<int>(m_holdings.size()));
        place = 8;
        for (const auto& [id, holding] : m_holdings)
            writeHolding(holdings, std::exchange(place, place + kHoldingSize), holding);
        server().push(holdings);

        server().push(MessageWriter(MsgId::HeldVenueCount, 8).i32(4, m_heldVenues));
        server().push(MessageWriter(MsgId::UnreadMapMails, 8).i32(4, m_unread));
        server().push(MessageWriter(MsgId::WorldMapComplete, 8).i32(4, 1));
    }

    void pushStages()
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

    static void writeHolding(MessageWriter& message, int at, const Holding& holding)
    {
        message.u8(at, holding.freezeEvent)
            .u8(at + 1, holding.townHallLevel)
            .i32(at + 4, holding.venueId)
            .i32(at + 8, holding.power)
            .i32(at + 16, holding.coolDown)
            .i64(at + 24, holding.ownerId)
            .text(at + 32, kNameSize, holding.owner);
    }

    void pushMails()
    {
        MessageWriter message(MsgId::MapMails, 24 + kMailSize * static_cast<int>(m_mails.size()));
        message.i32(8, static_cast<int>(m_mails.size()));
        int place = 24;
        // The newest last; the mail box shows it on top.
        for (const Mail& mail : m_mails)
        {
            message.i32(place, mail.kind).i32(place + 4, mail.venueId).i32(place + 16, mail.time);
            message.text(place + 24, kNameSize, mail.opponent);
            place += kMailSize;
        }
        server().push(message);
    }

    void unlock(int areaId)
    {
        const auto area = std::ranges::find(kAreas, areaId, &Area::id);
        if (area == kAreas.end() || m_openAreas.contains(areaId) || !server().spend(Balance::Gold, area->unlockGold))
            return;
        m_openAreas.insert(areaId);
        server().push(MessageWriter(MsgId::MapAreaUnlocked, 8).i32(4, areaId));
        pushStages();
    }

    // The stage has no fight left: the map shows it as a plain venue.
    void clear(int stage)
    {
        m_cleared.insert(stage);
        server().push(MessageWriter(MsgId::VenueHeld, 12).i16(8, stage).i16(10, /*fights left*/ 0));
    }

    std::time_t hoursOfIncome() const
    {
        return std::clamp((engine::Clock::wallSeconds() - m_incomeSince) / kHourSeconds, std::time_t{0},
                          kMostIncomeHours);
    }
    int waitingIncome() const { return static_cast<int>(m_heldVenues * kIncomePerVenue * hoursOfIncome()); }

    // What was waiting is told with the collection; the income starts again from nothing, keeping the part of an hour
    // that has passed unless it waited for longest.
    void collect()
    {
        const int waiting = waitingIncome();
        server().earn(Balance::Gold, waiting);
        server().earn(Balance::Elixir, waiting);
        pushIncome(MsgId::MapIncomeCollected, waiting);
        const std::time_t hours = hoursOfIncome();
        m_incomeSince = hours == kMostIncomeHours ? engine::Clock::wallSeconds() : m_incomeSince + hours * kHourSeconds;
    }

    void reset(int venueId, bool withGems)
    {
        const auto holding = m_holdings.find(venueId);
        if (holding == m_holdings.end() || (withGems && !server().spend(Balance::Gems, kResetCost)))
            return;
        holding->second.coolDown = 0;
        MessageWriter message(MsgId::VenueOccupied, 8 + kHoldingSize);
        writeHolding(message, 8, holding->second);
        server().push(message);
    }

    void pushIncome(MsgId id, int waiting)
    {
        MessageWriter income(id, 28);
        income.i32(4, static_cast<int>(Balance::Gold)).i32(8, waiting);
        income.i32(12, static_cast<int>(Balance::Elixir)).i32(16, waiting);
        server().push(income);
    }

    int m_heldVenues = 0;
    std::time_t m_incomeSince = 0; // wall seconds of the last collection
    int m_unread = 0;
    std::set<int> m_openAreas;
    std::map<int, Holding> m_holdings;
    std::vector<Mail> m_mails;
    std::set<int> m_cleared; // stages won
};

const Feature::Registration<WorldMap> registration("world map");
} // namespace
} // namespace standin
