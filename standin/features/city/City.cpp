/*
 * Keeps the account's buildings in one vector and answers the client's requests to change them. A
 * request finds its building by index, checks it, takes the payment and then either changes it at
 * once or sets busyUntil. Timed work ends in finishWork, which update reaches when the time is up,
 * speedUp for gems, and payForWork when the player buys the head of the queue free. Income passes
 * through store, which the stores' room limits, and costs pass through pay, which fills a shortage
 * with gems. Adding or erasing a building invalidates pointers into the vector, which decides the
 * order of many steps here.
 */
#include "standin/features/city/City.h"

#include "Engine/base/Clock.h"
#include "data/GemPrices.h"
#include "data/city/AreaDivideConfigMgr.h"
#include "data/city/BuildingTypeIds.h"
#include "data/city/TimeBuildConfig.h"
#include "standin/base/Archive.h"
#include "standin/base/Pages.h"
#include "standin/features/Quests.h"
#include "standin/features/city/TownPlan.h"

#include <algorithm>

namespace standin
{
namespace
{
constexpr int kCancelled = 0;
constexpr int kRefused = 1;
constexpr int kHomeAreaValue = 22;
constexpr int kWeedReward = 150;
// 604800 seconds. A trophy gets them as its stock, which then falls by one a second.
constexpr int kTrophySeconds = 7 * 24 * 3600;

const Feature::Registration<City> registration("city");

struct Price
{
    Balance resource;
    int amount;
};

// A level with a gold price is paid in gold alone; one without is paid in elixir, even when that
// price is 0.
Price priceOf(const BuildConfigLV& level)
{
    return level.upgradeGold > 0 ? Price{Balance::Gold, level.upgradeGold}
                                 : Price{Balance::Elixir, level.upgradeCrystal};
}

// Null when the table has no such row, which callers use to notice the top level or an unknown
// type.
const BuildConfigLV* findLevel(int type, int level)
{
    return BuildConfigManager::singleton()->getConfig(type, level);
}

bool isWeed(const Building& building)
{
    return building.type >= building_type::kFirstWeed && building.type <= building_type::kLastWeed;
}

bool isOrnament(const Building& building)
{
    return building.type >= building_type::kFirstOrnament && building.type <= building_type::kLastOrnament;
}

// Areas that only touch do not overlap: with x 0 and 2 and both widths 2, the test 2 < 0 + 2
// fails.
bool overlap(const Rangle& a, const Rangle& b)
{
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// With 0 seconds the building is due at once, and the next update finishes it.
void beBusyFor(Building& building, int seconds)
{
    building.busyUntil = engine::Clock::wallSeconds() + seconds;
}
} // namespace

void City::install()
{
    server().atLogin(LoginPhase::City, [this] { pushList(); });
    server().atLogin(LoginPhase::Features, [this] { pushTrophies(); });
    server().onRequest(MsgId::Build, std::bind_front(&City::build, this));
    server().onRefusal(MsgId::Build, [this](const MessageReader&, int code) { refuseBuild(code); });
    server().onRequest(MsgId::SpeedUpBuild, std::bind_front(&City::speedUp, this));
    server().onRequest(MsgId::CancelBuild, std::bind_front(&City::cancel, this));
    server().onRefusal(MsgId::CancelBuild, std::bind_front(&City::answerCancel, this));
    server().onRequest(MsgId::MoveBuilding, std::bind_front(&City::move, this));
    server().onRefusal(MsgId::MoveBuilding, [this](const MessageReader&, int code) { refuseBuild(code); });
    server().onRequest(MsgId::AdvanceBuilding, std::bind_front(&City::advance, this));
    server().onRequest(MsgId::CollectResource, std::bind_front(&City::collect, this));
    server().onRefusal(MsgId::CollectResource, std::bind_front(&City::refuseCollect, this));
    server().onRequest(MsgId::RemoveBuilding, std::bind_front(&City::remove, this));
    // The words are tested first, so an order with stray words fails without opening an area.
    server().onOrder("unlock-area", "", [this](const Words& words) { return words.empty() && unlockNextArea(); });
}

void City::loadScenario(Scenario scenario)
{
    m_buildings = (scenario == Scenario::New ? kNewPlayerPlan : kVeteranPlan).layOut();
    // add counts on from here, so the plan's own indexes must not exceed the number of its
    // buildings, or two would share one.
    m_lastIndex = static_cast<int>(m_buildings.size());
}

void City::update()
{
    // An idle building has 0 seconds left as well, hence the test of busyUntil.
    const auto isDue = [](const Building& building) { return building.busyUntil && building.secondsLeft() == 0; };
    // One building a call: finishWork may erase from the vector, which would break a loop over it.
    // Others that are due wait for the next update.
    if (const auto due = std::ranges::find_if(m_buildings, isDue); due != m_buildings.end())
        finishWork(*due);

    const auto hasExpired = [](const Building& building) { return building.isTrophy() && building.stock() == 0; };
    if (const auto expired = std::ranges::find_if(m_buildings, hasExpired); expired != m_buildings.end())
    {
        // The index is read before the erase, after which the iterator is no longer valid.
        server().push(MessageWriter(MsgId::TimeLimitedBuildingGone, 8).i32(4, expired->index));
        m_buildings.erase(expired);
    }
}

void City::keep(Archive& archive)
{
    archive("buildings", m_buildings)("lastIndex", m_lastIndex);
    if (!archive.isReading())
        return;
    // A building that the table lacks, as another content folder may have it, would leave the city without sizes,
    // stores or production.
    const auto isUnknown = [](const Building& building) { return !findLevel(building.type, building.level); };
    // Building::config dereferences its row without a test, so an unknown building has to be
    // caught here, before anything asks for its size or stock. The first one found is enough to
    // reject the archive.
    if (const auto unknown = std::ranges::find_if(m_buildings, isUnknown); unknown != m_buildings.end())
    {
        // The type may be known and just the level missing; then the message can give its name
        // too.
        const BuildConfig* type = BuildConfigManager::singleton()->getConfig(unknown->type);
        archive.reject("building " + std::to_string(unknown->index) + " is of type " + std::to_string(unknown->type) +
                       (type ? " (" + type->nameId + ")" : "") + " at level " + std::to_string(unknown->level) +
                       ", which the building table lacks");
    }
}

Building* City::find(int index)
{
    const auto found = std::ranges::find(m_buildings, index, &Building::index);
    return found == m_buildings.end() ? nullptr : &*found;
}

std::vector<int> City::indexesOf(int type) const
{
    std::vector<int> indexes;
    for (const Building& building : m_buildings)
    {
        if (building.type == type)
            indexes.push_back(building.index);
    }
    return indexes;
}

// Any resource but gold is measured by the elixir stores. Each store counts with the row of its
// present level, so one that is being upgraded still gives its old room.
int City::capacity(Balance resource) const
{
    const int storeType = resource == Balance::Gold ? building_type::kGoldStore : building_type::kElixirStore;
    int total = 0;
    for (const Building& building : m_buildings)
        total += building.type == storeType ? building.config().resourcesStored : 0;
    return total;
}

int City::store(Balance resource, int amount)
{
    // With room for 1000 and a balance of 900, 100 of 250 are stored. A balance above the capacity
    // makes the room negative, which the outer max turns into 0 rather than a loss.
    const int stored = std::max(std::min(amount, capacity(resource) - server().balance(resource)), 0);
    server().earn(resource, stored);
    return stored;
}

int City::gather(Balance resource, int amount)
{
    const int stored = store(resource, amount);
    // The quest counts what went into the stores, not what was offered, so gold that found no room
    // does not count.
    if (resource == Balance::Gold && stored > 0)
        server().feature<Quests>()->advance(quest_type::kGoldGathered, static_cast<unsigned>(stored));
    return stored;
}

bool City::unlockNextArea()
{
    const AreaDivideData* area = AreaDivideConfigMgr::singleton()->getAreaDivideData(account().homeAreaId + 1);
    if (!area)
        return false;
    // The account moves on to the new area here, as its number is written, after the lookup above
    // has shown that the area exists.
    server().push(MessageWriter(MsgId::PlayerValue, 12).i32(4, kHomeAreaValue).i32(8, ++account().homeAreaId));
    // These go to the balance directly and not through store, so full stores do not cut them.
    for (const auto& [currency, amount] : area->rewardAttri)
        server().earn(static_cast<Balance>(currency), amount);

    for (const AreaBuildInfo& reward : area->rewardBuildings)
    {
        // A reward whose row is missing is skipped, and the others are still given.
        const BuildConfigLV* level = findLevel(reward.buildingId, reward.level);
        if (!level)
            continue;
        // Four bytes, then one 16-byte record as Building::write lays it out.
        MessageWriter message(MsgId::BuildingAdded, 20);
        add(*level, {reward.x, reward.y}).write(message, 4);
        server().push(message);
    }
    return true;
}

void City::build(const MessageReader& request)
{
    const bool finishQueueHead = request.i32(20) != 0;
    // The index decides between the two kinds of work: one that belongs to a building upgrades it,
    // and any other starts a new building of the requested type at the requested cell.
    Building* existing = find(request.i32(12));
    const bool started = existing ? upgrade(*existing, finishQueueHead)
                                  : construct(request.i32(8), {request.u16(16), request.u16(18)}, finishQueueHead);
    if (!started)
        refuseBuild(kRefused);
}

bool City::construct(int type, CellPos cell, bool finishQueueHead)
{
    const BuildConfigLV* first = findLevel(type, 1);
    // A type that takes time starts from its level 0 row and becomes level 1 in finishWork; one
    // that takes none stands at level 1 at once. The price is that of level 1 in both cases.
    const BuildConfigLV* site = first && first->upgradeTime > 0 ? findLevel(type, 0) : first;
    // Payment comes last, so a missing row or a taken cell costs the player nothing.
    if (!site || !fits(*site->building, cell, /*ownIndex*/ 0) || !payForWork(*first, finishQueueHead))
        return false;

    Building& building = add(*site, cell);
    if (site != first)
        beBusyFor(building, first->upgradeTime);
    pushStarted(building);
    if (building.isTrophy())
        pushTrophies();
    return true;
}

bool City::upgrade(Building& building, bool finishQueueHead)
{
    const BuildConfigLV* next = findLevel(building.type, building.level + 1);
    // payForWork may finish another building here, but the queue's head is never a weed, so
    // nothing is erased and the reference stays good. The building itself cannot be that head,
    // since it is not busy.
    if (!next || building.busyUntil || !payForWork(*next, finishQueueHead))
        return false;

    beBusyFor(building, next->upgradeTime);
    pushStarted(building);
    return true;
}

// The reply has no way to say no, and only a building list releases a ghost that waits for it.
void City::refuseBuild(int code)
{
    server().push(MessageWriter(MsgId::ErrorTip, 8).i32(4, code));
    pushList();
}

void City::speedUp(const MessageReader& request)
{
    Building* building = find(request.i32(8));
    // Spending stands last in the condition, so gems are taken only for a building that really has
    // work to finish.
    if (building && building->busyUntil && server().spend(Balance::Gems, gem_price::ofTimer(building->secondsLeft())))
        finishWork(*building);
}

void City::cancel(const MessageReader& request)
{
    Building* building = find(request.i32(8));
    if (!building || !building->busyUntil || isWeed(*building))
        return answerCancel(request, kRefused);

    // The level rises only when work finishes, so the price paid is that of the next level. It has
    // to be looked up before the building may be erased below.
    const Price paid = priceOf(*findLevel(building->type, building->level + 1));
    building->busyUntil.reset();
    // Level 0 means that it was never completed, so nothing is left to keep. An upgrade that is
    // cancelled leaves the building at its old level.
    if (building->level == 0)
        erase(building->index);
    // The answer takes the index from the request, because the building pointer may be dangling by
    // now.
    answerCancel(request, kCancelled);
    // Half comes back, rounded down, so 75 returns 37, and less when the stores lack room.
    store(paid.resource, paid.amount / 2);
}

void City::answerCancel(const MessageReader& request, int result)
{
    server().push(
        MessageWriter(MsgId::CancelBuildResult, 12).i32(4, request.i32(8)).u8(8, static_cast<uint8_t>(result)));
}

void City::move(const MessageReader& request)
{
    const CellPos cell{request.i16(12), request.i16(14)};
    Building* building = find(request.i32(8));
    // The building's own index is left out of the test, so it can move by a single cell onto
    // ground that it covers now. A move that succeeds gets no answer.
    if (building && fits(*building->config().building, cell, building->index))
        building->cell = cell;
    // The client has put it down already: the list puts it back.
    else
        refuseBuild(kRefused);
}

void City::advance(const MessageReader& request)
{
    Building* tower = find(request.i32(8));
    if (!tower || tower->busyUntil)
        return;
    // The possible evolutions are keyed by the type that the tower turns into, each with the level
    // it starts at and its cost.
    const auto& evolutions = tower->config().evolution;
    const auto chosen = evolutions.find(request.i32(12));
    if (chosen == evolutions.end())
        return;

    const auto [level, cost] = chosen->second;
    const BuildConfigLV* advanced = findLevel(chosen->first, level);
    // The new row says which resource is paid, while the amount comes from the evolution entry.
    if (advanced && spendOrBuy(priceOf(*advanced).resource, cost))
    {
        // The tower changes in place and so keeps its index and cell.
        tower->type = chosen->first;
        tower->level = level;
    }
}

void City::collect(const MessageReader& request)
{
    Building* producer = find(request.i32(8));
    if (!producer || producer->config().resourceProductivity <= 0)
        return;

    const int stock = producer->stock();
    // The bonus is rounded down: a stock of 105 at 10 percent gives 105 + 1050 / 100 = 115.
    const int withBonus = stock + stock * trophyBonusPercent() / 100;
    const auto resource = static_cast<Balance>(producer->config().resourceType);
    const int taken = gather(resource, withBonus);
    // What found no room stays in the producer. A stock of 100 with a bonus of 20 offers 120: with
    // room for 50, 50 remain; with room for all, 100 - 120 is raised to 0. Setting the stock also
    // restarts the production time.
    producer->setStock(std::max(stock - taken, 0));
    pushStock(producer->index, producer->stored);
    if (resource == Balance::Gold && taken > 0)
        server().feature<Quests>()->advance(quest_type::kGoldCollections);
}

// The client has taken the amount off already: the answer gives it back.
void City::refuseCollect(const MessageReader& request, int code)
{
    server().push(MessageWriter(MsgId::ErrorTip, 8).i32(4, code));
    if (const Building* producer = find(request.i32(8)))
        pushStock(producer->index, producer->stock());
}

void City::pushStock(int index, int amount)
{
    server().push(MessageWriter(MsgId::CollectResourceResult, 12).i32(4, index).i32(8, amount));
}

void City::remove(const MessageReader& request)
{
    const int index = request.i32(8);
    Building* building = find(index);
    if (!building || building->busyUntil)
        return;

    // The row belongs to the table and not to the building, so it can still be read for the refund
    // after the erase.
    const BuildConfigLV& level = building->config();
    MessageWriter started(MsgId::RemovalStarted, 12);
    // An ornament goes at once and returns half its price. A weed costs its price and takes time,
    // and it leaves the city in finishWork. Other types are ignored.
    if (isOrnament(*building))
    {
        erase(index);
        server().push(started.i32(4, index));
        store(priceOf(level).resource, priceOf(level).amount / 2);
    }
    else if (isWeed(*building) && payForWork(level, /*finishQueueHead*/ request.i32(12) != 0))
    {
        beBusyFor(*building, level.upgradeTime);
        server().push(started.i32(4, index).i32(8, level.upgradeTime));
    }
}

bool City::pay(Balance resource, int amount, int extraGems, Balance pricedAs)
{
    // With 700 held of a price of 1000, 700 are spent and the missing 300 are priced in gems, on
    // the scale of the capacity of pricedAs.
    const int held = std::min(amount, server().balance(resource));
    const int gems = gem_price::ofResource(amount - held, capacity(pricedAs)) + extraGems;
    // Gems go first, as they are what can be lacking: held is never more than the balance. When
    // they fail, the resource is not touched.
    return (gems == 0 || server().spend(Balance::Gems, gems)) && server().spend(resource, held);
}

bool City::payForWork(const BuildConfigLV& level, bool finishQueueHead)
{
    Building* head = finishQueueHead ? queueHead() : nullptr;
    const Price price = priceOf(level);
    // The head's remaining time is added to the same gem payment, so the player pays for both or
    // for neither. An empty queue adds nothing.
    if (!pay(price.resource, price.amount, head ? gem_price::ofTimer(head->secondsLeft()) : 0, price.resource))
        return false;
    if (head)
        finishWork(*head);
    return true;
}

// Like the client, it does not count the clearing of a weed.
Building* City::queueHead()
{
    Building* head = nullptr;
    for (Building& building : m_buildings)
    {
        // Picks the work that ends first; of two that end together, the one earlier in the list.
        if (building.busyUntil && !isWeed(building) && (!head || building.busyUntil < head->busyUntil))
            head = &building;
    }
    return head;
}

bool City::fits(const BuildConfig& config, CellPos cell, int ownIndex) const
{
    const Rangle area{cell.x, cell.y, config.width, config.height};
    // add numbers buildings from 1 up, so an ownIndex of 0 leaves none of them out.
    return std::ranges::none_of(
        m_buildings, [&](const Building& other) { return other.index != ownIndex && overlap(area, other.area()); });
}

Building& City::add(const BuildConfigLV& level, CellPos cell)
{
    // Growing the vector may move all buildings, so a pointer or reference taken before this call
    // must not be used after it.
    Building& building = m_buildings.emplace_back(Building{++m_lastIndex, level.building->id, level.level, cell});
    // Even a stock of 0 must be set, for it stamps storedAt with the present; left at 0, a
    // producer would seem to have worked since the epoch.
    building.setStock(building.isTrophy() ? kTrophySeconds : 0);
    return building;
}

void City::erase(int index)
{
    std::erase_if(m_buildings, [index](const Building& building) { return building.index == index; });
}

void City::finishWork(Building& building)
{
    // Copied because the erase below destroys the building that the reference names.
    const int index = building.index;
    if (isWeed(building))
    {
        erase(index);
        server().push(MessageWriter(MsgId::RemovalFinished, 12).i32(4, index).i32(8, kWeedReward));
        store(Balance::Elixir, kWeedReward);
        return;
    }

    // What was made so far is settled at the old level's rate before the level rises. Otherwise
    // 100 seconds at 3600 an hour, worth 100, would count as 200 once the new level makes 7200.
    building.setStock(building.stock());
    building.busyUntil.reset();
    ++building.level;
    server().push(MessageWriter(MsgId::BuildFinished, 8).i32(4, index));
    if (building.type == building_type::kTownHall)
        server().feature<Quests>()->reach(quest_type::kTownHallLevel, static_cast<unsigned>(building.level));
}

int City::trophyBonusPercent() const
{
    int percent = 0;
    // Bonuses add up, so two trophies of 5 percent give 10.
    for (const Building& building : m_buildings)
        percent += building.isTrophy() ? TimeBuildConfig::singleton()->getAttributeAdd(building.type) : 0;
    return percent;
}

void City::pushList()
{
    pushBuildingList(server(), MsgId::BuildingList, account().userId, m_buildings);
}

void City::pushStarted(const Building& building)
{
    // The time left is read from the building, so beBusyFor must come first; without it the client
    // is told 0 seconds.
    server().push(MessageWriter(MsgId::BuildStarted, 24)
                      .i32(4, building.type)
                      .i32(12, building.index)
                      .i32(16, building.secondsLeft())
                      .u16(20, static_cast<uint16_t>(building.cell.x))
                      .u16(22, static_cast<uint16_t>(building.cell.y)));
}

void City::pushTrophies()
{
    constexpr size_t kRecordSize = 16;
    std::vector<const Building*> trophies;
    for (const Building& building : m_buildings)
    {
        if (building.isTrophy())
            trophies.push_back(&building);
    }
    // The client sets the stock of each frame's trophies.
    pushPages(
        server(), {MsgId::TimeLimitedBuildings, /*first*/ kRecordSize, kRecordSize}, trophies,
        [](MessageWriter& message, size_t count) { message.i32(4, static_cast<int>(count)); },
        [](MessageWriter& message, size_t at, const Building* trophy) {
            message.u16(at, static_cast<uint16_t>(trophy->index)).i32(at + 8, trophy->stock());
        });
}
} // namespace standin
