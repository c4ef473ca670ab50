/*
 * Keeps the elite copies and hero cool-downs that the server reports, and tells registered
 * listeners when they change. After init has bound the message handlers, those handlers fill the
 * state and the getters only read it. Copy records go through _storeCopies, which updates the map
 * by venue and adds a newly seen venue to the ranked id list, so map and list name the same
 * venues. Handlers that store data do so before they call listeners, so a listener already reads
 * the new values.
 */
#include "player/worldmap/SharkManager.h"

#include "core/SSTimer.h"
#include "core/TextSources.h"
#include "data/items/ItemConfigMgr.h"
#include "data/settings/CGlobalConfig.h"
#include "data/world/SharkConfig.h"
#include "net/MessageWriter.h"
#include "player/heroes/HeroDataManager.h"

#include <algorithm>
#include <optional>

namespace
{

constexpr size_t kCopySize = 32;
constexpr int kMaxCoolDowns = 30;

// The rank of the shard that the venue yields; none when the tables lack it.
std::optional<std::pair<int, int>> shardRankOf(int venueId)
{
    // The shard's order decides first and its item id breaks ties, so venues with the same shard
    // stand together. An empty optional compares below any value, which puts venues without a
    // known shard at the end of the descending list.
    const MajorPVE* stage = SharkConfig::singleton()->getMajorPVE(venueId);
    const ItemConfig* shard = stage ? ItemConfigMgr::singleton()->getItemConfig(stage->chip) : nullptr;
    return shard ? std::optional(std::pair(shard->order, shard->id)) : std::nullopt;
}

} // namespace

void ExtortHeroCD::setServerData(int seconds)
{
    // The server sends a duration, so the local second of its arrival is kept to count from. With
    // 60 received at second 1000, getExtCDTime gives 45 at second 1015 and -5 at second 1065.
    startTime = static_cast<int>(SSTimer::getTimeCountSEC());
    length = seconds;
}

int ExtortHeroCD::getExtCDTime() const
{
    // Length 0 means no cool-down and must be tested first, or a cleared hero would show a growing
    // negative time.
    return length == 0 ? 0 : length + startTime - static_cast<int>(SSTimer::getTimeCountSEC());
}

void SharkManager::init()
{
    listen(MsgId::EliteCopies, &SharkManager::onRespEliteCopy);
    listen(MsgId::EliteCopy, &SharkManager::onRespOneEliteCopy);
    listen(MsgId::ExtortReward, &SharkManager::onRespExtortRewarad);
    listen(MsgId::ExtortCount, &SharkManager::onRespExtortCount);
    listen(MsgId::ExtortCoolDowns, &SharkManager::onRespExtortHeroCDTime);

    RegisterStringSourceID("shark_current_count",
                           [this](const SSString&) { return SSString(std::to_string(m_copies.size())); });
    RegisterStringSourceID("shark_point_grow", [this](const SSString&) {
        return SSString(std::to_string(SharkConfig::singleton()->getPoint(m_copies.size())));
    });
}

void SharkManager::onReload()
{
    m_copies.clear();
    m_venueIds.clear();
    m_onReward = nullptr;
    m_onCopies.clear();
    m_onVenues.clear();
}

const SharkInfo* SharkManager::getSharkInfoByVenueID(int venueId) const
{
    const auto copy = m_copies.find(venueId);
    return copy != m_copies.end() ? &copy->second : nullptr;
}

ExtortHeroCD SharkManager::getExtortHeroCD(int heroId) const
{
    const auto coolDown = m_coolDowns.find(heroId);
    // A hero whom the server has not named gets a default record, which reads as no cool-down.
    return coolDown != m_coolDowns.end() ? coolDown->second : ExtortHeroCD();
}

int SharkManager::getUseHeroCount() const
{
    return std::ranges::count_if(m_coolDowns, [](const auto& hero) { return hero.second.length != 0; });
}

int SharkManager::getUnuseHeroCount() const
{
    const int owned = static_cast<int>(HeroDataManager::singleton()->getActiveHeroIDList().size());
    // Cool-downs survive onReload, so they can outnumber the active heroes: 3 owned and 4 in use
    // gives 0, not -1.
    return std::max(0, owned - getUseHeroCount());
}

void SharkManager::onRequestEliteInfo()
{
    MessageWriter(MsgId::GetEliteCopies).send();
}

void SharkManager::onRegisterVenueInfoChanged(const void* owner, VenueCallback callback)
{
    m_onVenues.add(owner, std::move(callback));
}

void SharkManager::onRegisterSharkInofChagned(const void* owner, std::function<void()> callback)
{
    m_onCopies.add(owner, std::move(callback));
}

void SharkManager::onRegisterHeroCDTimeChanged(const void* owner, std::function<void()> callback)
{
    if (owner)
        m_onCoolDowns.set(owner, std::move(callback));
}

std::vector<int> SharkManager::_storeCopies(const std::vector<MessageReader>& records)
{
    std::vector<int> venueIds;
    for (const MessageReader& record : records)
    {
        const int venueId = venueIds.emplace_back(record.i32(4));
        const SharkInfo copy{.venueId = venueId, .buyCount = record.i32(16), .timesLeft = record.i32(8)};
        // A known venue keeps its place in the list; inserting it again would list it twice.
        if (const auto [held, isNew] = m_copies.insert_or_assign(venueId, copy); isNew)
            _sortSharkID(venueId);
    }
    return venueIds;
}

// A new venue goes into its place: the order depends only on the tables and the venue's id, and sorting all of them
// again for each copy made a list of n venues cost n^2 log n. Higher shards first; equals by ascending venue id.
void SharkManager::_sortSharkID(int venueId)
{
    const auto key = [](int id) { return std::pair(shardRankOf(id), -static_cast<int64_t>(id)); };
    // The binary search needs the list to be in descending order of this same key. If venues 3 and
    // 8 share a shard and venue 4 has a higher one, the list reads 4, 3, 8, because -3 is greater
    // than -8.
    m_venueIds.insert(std::ranges::lower_bound(m_venueIds, key(venueId), std::greater(), key), venueId);
}

void SharkManager::onRespEliteCopy(const MessageReader& msg)
{
    m_timesLeft = msg.i32(8);
    m_maxTimes = CGlobalConfig::singleton()->geDefaultValue()->maxBlackmail;
    const std::vector<int> venueIds = _storeCopies(msg.records(/*first*/ 12, kCopySize, /*count*/ msg.u32(4)));
    onSharkInfoChangedFunction();
    onVenueInfoChangedFunction(venueIds);
}

void SharkManager::onRespOneEliteCopy(const MessageReader& msg)
{
    onVenueInfoChangedFunction(_storeCopies(msg.records(/*first*/ 4, kCopySize, /*count*/ 1)));
}

void SharkManager::onRespExtortCount(const MessageReader& msg)
{
    m_timesLeft = msg.i32(4);
    onSharkInfoChangedFunction();
}

void SharkManager::onRespExtortRewarad(const MessageReader& msg)
{
    // The call runs on a copy, so a callback may unregister or replace itself without destroying
    // the function being executed.
    if (const auto onReward = m_onReward)
        onReward(msg.bytes().data());
}

void SharkManager::onRespExtortHeroCDTime(const MessageReader& msg)
{
    // At most 30 records are read, whatever count the message gives. Heroes that it does not name
    // keep their earlier cool-down, so one ends up cleared only when it is sent with 0 seconds.
    for (const MessageReader hero : msg.records(/*first*/ 8, /*size*/ 8, std::min(msg.i32(4), kMaxCoolDowns)))
        m_coolDowns[hero.i32(0)].setServerData(hero.i32(4));
    onHeroCDTimeChanged();
}
