#include "standin/features/raid/Raids.h"

#include "data/city/AreaDivideConfigMgr.h"
#include "data/city/BuildingTypeIds.h"
#include "data/settings/CGlobalConfig.h"
#include "data/world/PveLevelConfigMgr.h"
#include "standin/base/Archive.h"
#include "standin/features/Bag.h"
#include "standin/features/BattleRequests.h"
#include "standin/features/WorldMap.h"
#include "standin/features/army/Heroes.h"
#include "standin/features/city/City.h"
#include "standin/features/raid/RaidParty.h"

#include <algorithm>
#include <utility>

namespace standin
{
namespace
{
enum Kind
{
    kRaid = 2,
    kMapLevel = 3,
    kVenueRaid = 5,
    kPve = 6,
    kAreaPve = 9,
    kTutorialRaid = 10,
};

// The codes of the texts "f_i_raid_N" and "f_i_pve_N".
enum Refusal
{
    kNoSuchBattle = 1,
    kNoForce = 2,
    kNoGems = 3,
};

constexpr int64_t kAnyOpponent = -1;
// "Next target" goes round the towns of these players, each made from its id, and of the beginners.
constexpr int64_t kFirstTargetId = 200003;
constexpr int kTargetCount = 8;
// A town is near the account when its power is within two and a half times the account's, either way (in
// thousandths); when fewer are, the nearest few are offered.
constexpr int64_t kNearRatio = 2500;
constexpr size_t kFewestTargets = 4;

const std::vector<int64_t>& targetPlayers()
{
    static const std::vector<int64_t> players = [] {
        std::vector<int64_t> ids;
        for (int i = 0; i < kTargetCount; ++i)
            ids.push_back(kFirstTargetId + i);
        for (int i = 0; i < Town::kBeginnerCount; ++i)
            ids.push_back(Town::kFirstBeginnerId + i);
        return ids;
    }();
    return players;
}
constexpr int kHonourPerStar = 10;
constexpr int kHonourForDefeat = -8;
constexpr int kHeroExpPerPercent = 6;
constexpr size_t kMaxDrops = 5;

// In gold, as the HUD shows it.
int nextOpponentPrice(int battlePower)
{
    return std::min(50 + battlePower / 100, 500);
}

// As the client counts them during the fight: its shares of the town are rounded down to whole weights.
int starsFor(const Town& town, int percent, bool townHallFell)
{
    int total = 0;
    for (const Building& building : town.buildings)
        total += building.config().defenseWeight;
    const auto reached = [&](int weight) { return total > 0 && percent >= weight * 100 / total; };

    if (reached(total))
        return 3;
    if (!reached(total / 2))
        return 0;
    return townHallFell || reached(total * 9 / 10) ? 2 : 1;
}

// A stage of the world map is fought in its own land; the areas' bandits hold a hamlet or a fortress.
Town townOf(int battleType, const SubLevelConfig& stage)
{
    if (battleType == kTutorialRaid)
        return Town::croft();
    if (battleType == kMapLevel || battleType == kPve)
        return Town::wilds(stage);
    return stage.bossCopy ? Town::fortress() : Town::hamlet();
}

void scoreRaid(RaidReport& raid)
{
    raid.honour = raid.stars > 0 ? raid.stars * kHonourPerStar : kHonourForDefeat;
    raid.heroExp = raid.percent * kHeroExpPerPercent;
}

// A level pays its own prize for a win, whatever its stores held.
void scoreLevel(RaidReport& raid)
{
    const SubLevelConfig prize = raid.stars > 0 ? *raid.stage : SubLevelConfig{};
    raid.gold = prize.gold;
    raid.elixir = prize.crystal;
    raid.honour = prize.honor;
    raid.heroExp = prize.exp;
    raid.mapTokens = prize.token;
}

std::vector<NumberValue> dropsOf(const RaidReport& raid)
{
    std::vector<NumberValue> drops =
        raid.stage && raid.stars > 0 && raid.pays ? raid.stage->items : std::vector<NumberValue>{};
    drops.resize(std::min(drops.size(), kMaxDrops));
    return drops;
}

int gemsOfArea(int areaId)
{
    const AreaDivideData* area = AreaDivideConfigMgr::singleton()->getAreaDivideData(areaId);
    int gems = 0;
    for (const auto& [currency, amount] : area ? area->rewardAttri : std::vector<NumberValue>{})
        gems += static_cast<Balance>(currency) == Balance::Gems ? amount : 0;
    return gems;
}

MessageWriter resultOf(const RaidReport& raid)
{
    MessageWriter message(MsgId::BattleResult, 112);
    message.i32(4, raid.battleType).u8(8, static_cast<uint8_t>(raid.stars)).u8(9, static_cast<uint8_t>(raid.percent));
    message.i32(12, raid.gold).i32(16, raid.elixir).i32(28, raid.heroExp).i16(32, static_cast<int16_t>(raid.honour));
    message.i16(40, static_cast<int16_t>(raid.mapTokens)).i32(104, raid.gems);
    const std::vector<NumberValue> drops = dropsOf(raid);
    for (size_t i = 0; i < drops.size(); ++i)
        message.i32(48 + 12 * i, drops[i].first).i32(52 + 12 * i, drops[i].second);
    return message.u8(42, static_cast<uint8_t>(drops.size()));
}

const Feature::Registration<Raids> registration("raids");
} // namespace

void Raids::install()
{
    BattleRequests* requests = server().feature<BattleRequests>();
    for (const Kind kind : {kRaid, kVenueRaid, kMapLevel, kPve, kAreaPve, kTutorialRaid})
    {
        const bool isOnPlayer = kind == kRaid || kind == kVenueRaid;
        requests->onKind(kind, std::bind_front(isOnPlayer ? &Raids::requestRaid : &Raids::requestLevel, this));
        requests->onFinish(kind, std::bind_front(&Raids::finish, this));
    }
    server().onRequest(MsgId::NextOpponent, std::bind_front(&Raids::requestNextOpponent, this));
    server().onRefusal(MsgId::NextOpponent, std::bind_front(&BattleRequests::refuse, requests));
    server().onRequest(MsgId::StartFight, std::bind_front(&Raids::startFight, this));
    requests->onReport(MsgId::ReportAttackers, std::bind_front(buryFallenSoldiers, std::ref(server())));
    requests->onReport(MsgId::ReportLoot, std::bind_front(&Raids::countLoot, this));
}

void Raids::loadScenario(Scenario scenario)
{
    const bool isVeteran = scenario == Scenario::Veteran;
    m_nextOpponentId = (isVeteran ? Town::fortress() : Town::croft()).ownerId;
    if (isVeteran)
        account().guildBuffs[0] = {.id = 2, .count = 1};
}

void Raids::keep(Archive& archive)
{
    archive("tutorialRaidPaid", m_tutorialRaidPaid);
}

void Raids::requestRaid(const MessageReader& request)
{
    const int battleType = request.i32(8);
    const int64_t target = request.i64(16);
    if (!hasForceFor(request))
        return;
    if (target == kAnyOpponent)
    {
        // A raid from the city meets the hamlet and the fortress in turn, when they are near the account's power, or
        // else the towns near it; "Next target" goes further afield.
        const std::vector<int64_t> homeTowns = {Town::hamlet().ownerId, Town::fortress().ownerId};
        std::vector<int64_t> round = nearInPower(homeTowns, /*fewest*/ 0);
        if (round.empty())
            round = nearInPower(targetPlayers(), kFewestTargets);
        // A new player's first raid is on the croft, whatever it is worth.
        const auto now = std::ranges::find(round, m_nextOpponentId);
        const bool isFirst = m_nextOpponentId == Town::croft().ownerId;
        const int64_t opponent = now != round.end() || isFirst ? m_nextOpponentId : round.front();
        const auto after = isFirst ? round.end() : std::ranges::find(round, opponent) + 1;
        m_nextOpponentId = after == round.end() ? round.front() : *after;
        return begin(battleType, Town::ofPlayer(opponent), nullptr);
    }
    // Only "attack again" names its opponent in a plain raid.
    if (battleType == kRaid && !server().spend(Balance::Gems, CGlobalConfig::singleton()->getAgainCost()))
        return server().feature<BattleRequests>()->refuse(request, kNoGems);
    begin(battleType, Town::ofPlayer(target), nullptr);
    if (battleType == kVenueRaid)
        m_raid->venueId = request.i32(24);
}

void Raids::requestNextOpponent(const MessageReader& request)
{
    if (server().feature<City>()->spendOrBuy(Balance::Gold, nextOpponentPrice(server().balance(Balance::BattlePower))))
    {
        const std::vector<int64_t> targets = nearInPower(targetPlayers(), kFewestTargets);
        begin(kRaid, Town::ofPlayer(targets[static_cast<size_t>(m_targetsOffered++) % targets.size()]), nullptr);
    }
    else
        server().feature<BattleRequests>()->refuse(request, kNoGems);
}

void Raids::requestLevel(const MessageReader& request)
{
    const PveLevelConfigMgr* levels = PveLevelConfigMgr::singleton();
    const int battleType = request.i32(8);
    // An area is fought on its own stage, and the tutorial's raid on the first.
    const bool namesStage = battleType == kMapLevel || battleType == kPve;
    const AreaDivideData* area =
        battleType == kAreaPve ? AreaDivideConfigMgr::singleton()->getAreaDivideData(request.i32(16)) : nullptr;
    const int firstStage = levels->getSubLevelIdByIndex(levels->getLevelIdByIndex(0), 0);
    const int stageId = namesStage ? request.i32(16) : area ? area->copyId : firstStage;
    const SubLevelConfig* stage = levels->getSubLevelConfig(stageId);
    if (!stage)
        server().feature<BattleRequests>()->refuse(request, kNoSuchBattle);
    else if (hasForceFor(request))
        begin(battleType, townOf(battleType, *stage), stage);
}

std::vector<int64_t> Raids::nearInPower(const std::vector<int64_t>& players, size_t fewest) const
{
    // How far off each is: the greater power over the smaller, in thousandths.
    const int64_t own = std::max(server().balance(Balance::BattlePower), 1);
    std::map<int64_t, int64_t> distances;
    for (const int64_t player : players)
    {
        const int64_t power = std::max(Town::ofPlayer(player).battlePower, 1);
        distances[player] = std::max(power, own) * 1000 / std::min(power, own);
    }
    std::vector<int64_t> nearest = players;
    std::ranges::stable_sort(nearest, {}, [&](int64_t player) { return distances[player]; });
    const auto far = std::ranges::find_if(nearest, [&](int64_t player) { return distances[player] > kNearRatio; });
    nearest.erase(std::max(far, nearest.begin() + static_cast<ptrdiff_t>(std::min(fewest, nearest.size()))),
                  nearest.end());
    std::vector<int64_t> near;
    std::ranges::copy_if(players, std::back_inserter(near),
                         [&](int64_t player) { return std::ranges::find(nearest, player) != nearest.end(); });
    return near;
}

// Refuses the request when the answer is no.
bool Raids::hasForceFor(const MessageReader& request)
{
    if (server().balance(Balance::Force) >= CGlobalConfig::singleton()->getBattleForce(request.i32(8)))
        return true;
    server().feature<BattleRequests>()->refuse(request, kNoForce);
    return false;
}

void Raids::begin(int battleType, Town town, const SubLevelConfig* stage)
{
    const int64_t battleId = server().feature<BattleRequests>()->accept(battleType, stage ? stage->id : 0);
    m_raid = {.battleId = battleId, .battleType = battleType, .town = std::move(town), .stage = stage};
    if (stage)
        server().push(MessageWriter(MsgId::BattlePveLevel, MsgHead::kServerSize));
    else
        m_raid->town.pushOwner(server());
    m_raid->town.pushDefences(server());
    m_raid->attackers = pushRaidParty(server(), battleType);
    server().push(MessageWriter(MsgId::BattleDataReady, 20).i32(16, battleType));
}

// Scouting costs neither force nor the shield.
void Raids::startFight(const MessageReader& request)
{
    if (const int force = CGlobalConfig::singleton()->getBattleForce(request.i32(8)); force > 0)
        server().spend(Balance::Force, force);
    if (request.i32(8) == kRaid && std::exchange(account().shieldEnd, 0) != 0)
        server().push(MessageWriter(MsgId::BuyShieldResult, 16));
}

void Raids::countLoot(const MessageReader& report)
{
    if (!m_raid)
        return;
    const std::vector<Building>& buildings = m_raid->town.buildings;
    for (const MessageReader& entry : report.records(/*first*/ 36, /*size*/ 8, /*count*/ report.i32(32)))
    {
        const auto building = std::ranges::find(buildings, entry.u16(0), &Building::index);
        if (building == buildings.end())
            continue;
        const bool isGold = building_type::isOneOf(building_type::kGoldHolders, building->type);
        (isGold ? m_raid->gold : m_raid->elixir) += std::clamp(entry.i32(4), 0, building->stock());
    }
}

void Raids::finish(const MessageReader& request)
{
    std::optional<RaidReport> raid = std::exchange(m_raid, std::nullopt);
    if (!raid)
        return;
    raid->percent = request.i32(24);
    raid->stars = starsFor(raid->town, raid->percent, /*townHallFell*/ request.u8(28) != 0);
    // The tutorial's fight pays once: a second win, which only a client that does not know its lesson finished
    // asks for, shows its result and pays nothing.
    if (raid->battleType == kTutorialRaid)
    {
        raid->pays = !m_tutorialRaidPaid;
        m_tutorialRaidPaid |= raid->stars > 0;
    }
    if (raid->pays && raid->stage)
        scoreLevel(*raid);
    else if (raid->pays)
        scoreRaid(*raid);
    // Besides the loot, a holder driven off his venue leaves what the venue's dialog promised for a win.
    if (raid->battleType == kVenueRaid && raid->stars > 0)
    {
        const WorldMap::Prize prize = server().feature<WorldMap>()->prizeOf(raid->venueId);
        raid->gold += prize.gold;
        raid->elixir += prize.elixir;
        raid->mapTokens = prize.mapTokens;
        raid->heroExp = prize.heroExp;
    }
    // The result showed no gems while the opened area paid them.
    if (raid->battleType == kAreaPve && raid->stars > 0)
        raid->gems = gemsOfArea(account().homeAreaId + 1);

    // The result screen reads the heroes' new experience as it opens.
    pay(*raid);
    server().push(resultOf(*raid));
    for (const Listener& listener : raid->stage ? m_levelListeners : m_listeners)
        listener(*raid);
}

void Raids::pay(const RaidReport& raid)
{
    City* city = server().feature<City>();
    city->gather(Balance::Gold, raid.gold);
    city->gather(Balance::Elixir, raid.elixir);
    server().setBalance(Balance::Honour, std::max(server().balance(Balance::Honour) + raid.honour, 0));
    server().earn(Balance::MapTokens, raid.mapTokens);
    for (const auto& [itemId, count] : dropsOf(raid))
        server().feature<Bag>()->add(itemId, count);
    if (raid.battleType == kAreaPve && raid.stars > 0)
        city->unlockNextArea();

    Heroes* heroes = server().feature<Heroes>();
    for (const MSG_BATTLE_HERO_INFO& attacker : raid.attackers)
        heroes->gainExperience(*heroes->find(attacker.heroId), raid.heroExp);
    wearSpells(server(), server().feature<BattleRequests>()->spellsCast());
}
} // namespace standin
