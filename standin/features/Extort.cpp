#include "standin/features/Extort.h"

#include "Engine/base/Clock.h"
#include "data/GemPrices.h"
#include "data/settings/CGlobalConfig.h"
#include "data/world/PveLevelConfigMgr.h"
#include "data/world/SharkConfig.h"
#include "standin/Server.h"
#include "standin/base/Archive.h"
#include "standin/base/Pages.h"
#include "standin/features/Bag.h"
#include "standin/features/army/Heroes.h"
#include "standin/features/army/Squads.h"
#include "standin/features/raid/Raids.h"

#include <algorithm>
#include <map>
#include <vector>

namespace standin
{
namespace
{
constexpr size_t kCopySize = 32;
constexpr size_t kRewardSize = 8;
constexpr int kHeroesSent = 3;
constexpr int kVeteranTimesLeft = 5;
constexpr int kMapLevel = 3;
constexpr int kNewCopyAttempts = 1; // A won stage's copy, for today

using EliteCopy = Extort::EliteCopy;
const Feature::Registration<Extort> registration("extort");
} // namespace

void keep(Archive& archive, Extort::EliteCopy& copy)
{
    archive("venueId", copy.venueId)("timesLeft", copy.timesLeft)("buyCount", copy.buyCount);
}

// The elite copies and the rests go out at login too, as well as when the world map asks: the heroes' shard guides
// name the venues that yield their shards, and may lead straight to their extortion, before the map is first opened.
// They go with the city, while the client loads, and so leave the pace of what comes once it has loaded as it was.
void Extort::install()
{
    const auto pushAll = [this] {
        pushCopies();
        pushCoolDowns();
    };
    server().atLogin(LoginPhase::City, pushAll);
    server().onRequest(MsgId::GetEliteCopies, [pushAll](const MessageReader&) { pushAll(); });
    server().onRequest(MsgId::SendExtortHeroes, [this](const MessageReader& request) { extort(request); });
    server().onRequest(MsgId::BuyExtortTimes, [this](const MessageReader&) { buyTimes(); });
    server().onRequest(MsgId::BuyVenueAttempt, [this](const MessageReader& request) { buyAttempt(request.i32(8)); });
    server().feature<Raids>()->onLevelFinished([this](const RaidReport& raid) {
        if (raid.battleType == kMapLevel && raid.stars > 0 && raid.stage && !m_copies.contains(raid.stage->id))
            pushCopy(m_copies[raid.stage->id] = {raid.stage->id, kNewCopyAttempts, 0});
    });
}

// The veteran holds the elite venues of the first land, one of them used up for today; the new player none, until a
// stage of the world map is won, which leaves an elite copy behind.
void Extort::loadScenario(Scenario scenario)
{
    m_copies.clear();
    m_restingUntil.clear();
    m_timesLeft = CGlobalConfig::singleton()->geDefaultValue()->baseBlackmail;
    if (scenario != Scenario::Veteran)
        return;
    m_timesLeft = kVeteranTimesLeft;
    for (const EliteCopy& copy : {EliteCopy{101, 0, 0}, {102, 3, 0}, {103, 2, 1}})
        m_copies[copy.venueId] = copy;
}

void Extort::keep(Archive& archive)
{
    archive("timesLeft", m_timesLeft)("copies", m_copies)("restingUntil", m_restingUntil);
}

// A rest that runs out is told as one of no length: the client counts a hero as away for as long as his last rest
// told has a length.
void Extort::update()
{
    const long long now = engine::Clock::wallSeconds();
    const long long since = std::exchange(m_checkedAt, now);
    const auto endedSince = [&](const auto& rest) { return rest.second > since && rest.second <= now; };
    if (since != 0 && std::ranges::any_of(m_restingUntil, endedSince))
        pushCoolDowns();
}

void Extort::writeCopy(MessageWriter& message, size_t at, const EliteCopy& copy)
{
    message.i32(at + 4, copy.venueId).i32(at + 8, copy.timesLeft).i32(at + 16, copy.buyCount);
}

// The client adds each frame's copies to those it holds.
void Extort::pushCopies()
{
    pushPages(
        server(), {MsgId::EliteCopies, /*first*/ 12, kCopySize}, m_copies,
        [this](MessageWriter& message, size_t count) {
            message.u32(4, static_cast<uint32_t>(count)).i32(8, m_timesLeft);
        },
        [](MessageWriter& message, size_t at, const auto& copy) { writeCopy(message, at, copy.second); });
}

void Extort::pushCopy(const EliteCopy& copy)
{
    MessageWriter message(MsgId::EliteCopy, 4 + kCopySize);
    writeCopy(message, 4, copy);
    server().push(message);
}

void Extort::pushTimesLeft()
{
    server().push(MessageWriter(MsgId::ExtortCount, 8).i32(4, m_timesLeft));
}

int Extort::secondsLeft(int heroId) const
{
    const auto resting = m_restingUntil.find(heroId);
    const long long now = engine::Clock::wallSeconds();
    return resting == m_restingUntil.end() ? 0 : static_cast<int>(std::max(resting->second - now, 0LL));
}

// The client sets each frame's rests and reads no more than 30 of one frame.
void Extort::pushCoolDowns()
{
    constexpr size_t kRestsRead = 30;
    pushPages(
        server(), {MsgId::ExtortCoolDowns, /*first*/ 8, kRewardSize, kRestsRead}, m_restingUntil,
        [](MessageWriter& message, size_t count) { message.i32(4, static_cast<int>(count)); },
        [this](MessageWriter& message, size_t at, const auto& rest) {
            message.i32(at, rest.first).i32(at + 4, secondsLeft(rest.first));
        });
}

// Stronger heroes come back sooner: each shortens the time by the share that his fighting capacity earns, reckoned
// as the hero selection reckons the time it shows.
int Extort::lengthOf(const MajorPVE& stage, const std::vector<Hero*>& heroes)
{
    float shortening = 0;
    for (const Hero* hero : heroes)
    {
        const auto strength = static_cast<int>(hero->fightingCapacity());
        shortening += static_cast<float>(SharkConfig::singleton()->getTimeShorten(strength)) / 100.0f;
    }
    const auto full = static_cast<float>(stage.time);
    const float length = full - full * shortening;
    return length > 0 ? static_cast<int>(length) : 0;
}

void Extort::extort(const MessageReader& request)
{
    const auto copy = m_copies.find(request.i32(8));
    const MajorPVE* stage = SharkConfig::singleton()->getMajorPVE(request.i32(8));
    Heroes* owned = server().feature<Heroes>();
    if (copy == m_copies.end() || !stage || !owned || m_timesLeft <= 0 || copy->second.timesLeft <= 0)
        return;
    std::vector<Hero*> heroes;
    int resting = 0;
    for (int slot = 0; slot < kHeroesSent; ++slot)
    {
        if (Hero* hero = owned->find(request.i32(12 + 4 * slot)))
        {
            heroes.push_back(hero);
            resting += secondsLeft(hero->id);
        }
    }
    if (heroes.empty() || (resting > 0 && !server().spend(Balance::Gems, gem_price::ofTimer(resting))))
        return;

    --m_timesLeft;
    --copy->second.timesLeft;
    const long long back = engine::Clock::wallSeconds() + lengthOf(*stage, heroes);
    for (const Hero* hero : heroes)
    {
        m_restingUntil[hero->id] = back;
        if (Squads* squads = server().feature<Squads>())
            squads->standDown(hero->id);
    }
    // The rests go first: the client recounts its free heroes when the new count of extortions comes.
    pushCoolDowns();
    pushCopy(copy->second);
    pushTimesLeft();
    pushReward(request, *stage, static_cast<int>(heroes.size()));
}

// Each hero brings the boss's drop once.
void Extort::pushReward(const MessageReader& request, const MajorPVE& stage, int heroCount)
{
    std::vector<RewardTriple> items;
    for (const RewardTriple& drop : stage.drop)
    {
        if (drop.kind != RewardTriple::KindCommonIcon && drop.count > 0)
            items.push_back({drop.kind, drop.id, drop.count * heroCount});
    }
    // The result screen shows one frame's items; the bag gets them all.
    constexpr size_t kFirstItem = 24;
    const size_t shown = server().fitting(MsgId::ExtortReward, kFirstItem, kRewardSize, items.size());
    MessageWriter message(MsgId::ExtortReward, kFirstItem + kRewardSize * shown);
    message.i32(4, static_cast<int>(shown)).i32(8, request.i32(8));
    for (int slot = 0; slot < kHeroesSent; ++slot)
        message.i32(12 + 4 * slot, request.i32(12 + 4 * slot));
    for (size_t index = 0; index < items.size(); ++index)
    {
        if (index < shown)
            message.i32(kFirstItem + kRewardSize * index, items[index].id)
                .i32(kFirstItem + kRewardSize * index + 4, items[index].count);
        if (Bag* bag = server().feature<Bag>())
            bag->add(items[index].id, items[index].count);
    }
    server().push(message);
}

void Extort::buyTimes()
{
    const SharkConfig& rules = *SharkConfig::singleton();
    if (!server().spend(Balance::Gems, rules.getBlackmailCost()))
        return;
    m_timesLeft += rules.getBlackmailPoint();
    pushTimesLeft();
}

void Extort::buyAttempt(int venueId)
{
    const auto copy = m_copies.find(venueId);
    const PVEBuyTime* price =
        copy == m_copies.end() ? nullptr : SharkConfig::singleton()->getPVEBuyTime(copy->second.buyCount + 1);
    if (!price || !server().spend(Balance::Gems, price->cost))
        return;
    // One attempt, as the offer says; the price row's count of attempts is not the purchase's.
    ++copy->second.buyCount;
    ++copy->second.timesLeft;
    pushCopy(copy->second);
}

} // namespace standin
