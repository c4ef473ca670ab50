/*
 * Holds a ClientHeroInfo for each hero of the table and applies the server's messages to them. The
 * groups of owned, ready and preparing heroes point into m_heroes and keep their ids sorted by
 * rank. A full record either refreshes an owned hero or moves a new one into the owned group,
 * after which the listeners are called. The sorted lists are repaired by binary search, so a
 * hero's rank has to be taken before its data changes. Further indexes lead from shard items and
 * from buildings back to hero ids.
 */
#include "player/heroes/HeroDataManager.h"

#include "city/CCityBuildManager.h"
#include "city/controllers/CCityController.h"
#include "core/Log.h"
#include "core/Saturate.h"
#include "core/audio/AudioManager.h"
#include "data/TableLookup.h"
#include "data/city/BuildConfigManager.h"
#include "data/city/BuildingTypeIds.h"
#include "data/hero/HeroConfigManager.h"
#include "data/hero/SoldierConfigManager.h"
#include "data/settings/CGlobalConfig.h"
#include "player/Player.h"
#include "ui/TipUIMgr.h"
#include "ui/text/Localised.h"

#include <algorithm>
#include <tuple>

namespace
{
constexpr uint16_t kLevelUpSound = 127;

// Highest rank first; equals stay in the order of their ids.
template <class Rank>
std::vector<int> rankedIds(const HeroDataManager::HeroMap& heroes, Rank rank)
{
    std::vector<int> ids;
    for (const auto& [id, hero] : heroes)
        ids.push_back(id);
    std::ranges::stable_sort(ids, std::greater(), [&](int id) { return rank(*heroes.at(id)); });
    return ids;
}

// The order of rankedIds(): the higher rank first, equals by id.
template <class Key>
bool isBefore(const std::pair<Key, int>& one, const std::pair<Key, int>& other)
{
    // Ranks fall while ids rise: (5, id 9) comes before (5, id 12), and both come before (3, id
    // 1).
    return one.first > other.first || (one.first == other.first && one.second < other.second);
}

// Moves the hero's id from the place that its rank before a change gave it into the one that its rank gives now, the
// others standing in that order already: two searches, where the list was sorted again.
template <class Rank, class Key>
void moveId(std::vector<int>& ids, const HeroDataManager::HeroMap& heroes, int id, const Key& before, Rank rank)
{
    // The hero has its new values already, while the list still stands in the old order. Searching
    // with the old rank keeps the list sorted in the eyes of lower_bound, which could otherwise
    // miss the id.
    const auto keyOf = [&](int each) { return std::pair(each == id ? before : rank(*heroes.at(each)), each); };
    if (const auto place = std::ranges::lower_bound(ids, std::pair(before, id), isBefore<Key>, keyOf);
        place != ids.end() && *place == id)
        ids.erase(place);
    // With the id taken out, the search compares the other heroes alone. If A, B and C have ranks
    // 9, 7 and 5 and C rises to 8, C is erased from the end and inserted between A and B. An id
    // that the group lacks stays out of the list.
    if (const auto hero = heroes.find(id); hero != heroes.end())
    {
        const auto now = std::pair(rank(*hero->second), id);
        ids.insert(std::ranges::upper_bound(ids, now, isBefore<Key>, keyOf), id);
    }
}

float shardProgress(const ClientHeroInfo& hero)
{
    // 30 shards of 40 give 0.75. A need of 0 counts as no progress and avoids dividing by zero.
    const int needed = hero.getNeedShardCount();
    return needed > 0 ? static_cast<float>(hero.getShardCount()) / static_cast<float>(needed) : 0;
}

// For owned heroes alone, as it reads the server record without a null test. The id is part of the
// rank, so among heroes equal in type, quality and level the higher id comes first, and the tie
// rule of isBefore() has nothing left to decide.
auto ownedRank(const ClientHeroInfo& hero)
{
    return std::tuple(hero.getHeroType(), hero.getServerHeroData()->quality, hero.getCurrentLv(), hero.getID());
}

auto readyRank(const ClientHeroInfo& hero)
{
    return std::tuple(hero.getHeroType(), hero.getID());
}

// Holds no id, unlike the other two ranks, so heroes of equal type and progress fall back on the
// tie rule and stand with the lower id first.
auto preparingRank(const ClientHeroInfo& hero)
{
    return std::tuple(hero.getHeroType(), shardProgress(hero));
}

// False too when the city, the building or its level row is absent.
bool isOwnHeroCamp(int buildingId)
{
    CCityBuildManager* city = GetMainPlayer()->GetBuildManager();
    const CCityController* building = city ? city->getBuilding(buildingId) : nullptr;
    const BuildConfigLV* level = building ? building->getLevelConfig() : nullptr;
    return level && level->building->id == building_type::kHeroBase;
}
} // namespace

void HeroDataManager::init()
{
    _registerNetworkMsg();
    // Must come before the heroes are filled in. It drops the listeners as well, so after a reload
    // their owners have to register again.
    _cleanupAllHeroInfo();
    for (const auto& [id, config] : HeroConfigManager::singleton()->getAllHeroInfo())
    {
        ClientHeroInfo& hero = m_heroes[id];
        hero.initializeWithHeroID(id);
        m_preparing.heroes[id] = &hero;
        // When two heroes name the same shard item, the first one keeps it.
        m_heroIdsByShard.try_emplace(config.heroChip.first, id);
    }
    // No shards are counted at this point, so the heroes stand by type and then by id.
    _sortHeroIDs();
}

void HeroDataManager::onReload()
{
    init();
}

void HeroDataManager::_registerNetworkMsg()
{
    listen(MsgId::HeroList, &HeroDataManager::onRespHeroDataDB);
    listen(MsgId::HeroInfo, &HeroDataManager::onRespOneHeroInfo);
    listen(MsgId::HeroAttributes, &HeroDataManager::onRespHeroAttribute);
    listen(MsgId::HeroSoldier, &HeroDataManager::onRespHeroOneSoldier);
    listen(MsgId::HeroTraining, &HeroDataManager::onRespHeroTrainSoldier);
    listen(MsgId::HeroFreeResets, &HeroDataManager::onRespHeroOherInfo);
}

void HeroDataManager::_cleanupAllHeroInfo()
{
    // The groups hold pointers into m_heroes and are emptied along with it; left filled, they
    // would point at destroyed heroes.
    m_owned = m_ready = m_preparing = {};
    m_heroes.clear();
    m_heroIdsByShard.clear();
    m_heroIdsByBuilding.clear();
    m_onHeroChanged.clear();
    m_onSoldierChanged.clear();
    m_refusalsNamed.clear();
    m_onOtherInfoChanged = nullptr;
}

void HeroDataManager::registerHeroDataChangedListener(const HeroInfoChanged& listener)
{
    // Named once for each record that stands, not at each refusal: a tutorial condition asks again at every check.
    if (m_onHeroChanged.contains(listener.owner) && m_refusalsNamed.insert(listener.owner).second)
        LOG_WARNING("register hero data changed listener failed, this listener already exist");
    m_onHeroChanged.add(listener.owner, listener.onHero);
    m_onSoldierChanged.add(listener.owner, listener.onSoldier);
}

void HeroDataManager::unRegisterHeroDataChangedListener(const void* owner)
{
    m_onHeroChanged.remove(owner);
    m_onSoldierChanged.remove(owner);
    // Lets the warning be given again if the same owner registers twice later on.
    m_refusalsNamed.erase(owner);
}

void HeroDataManager::setHeroOtherInfoChangedCallBack(const void* owner, std::function<void()> callback)
{
    // A null owner removes the callback, whatever function comes with it.
    m_onOtherInfoChanged = owner ? std::move(callback) : nullptr;
}

void HeroDataManager::onRespHeroDataDB(const MessageReader& msg)
{
    LOG_INFO("get server message [MSG_RESP_HERO_DATA_DB]");
    _readFreeResets(msg);
    for (const MessageReader record : msg.records(/*first*/ 24, MsgHeroData::kWireSize, /*count*/ msg.u8(6)))
        _serverHeroDataChanged(MsgHeroData::read(record), true);
}

void HeroDataManager::onRespOneHeroInfo(const MessageReader& msg)
{
    LOG_INFO("get server message [MSG_RESP_ONE_HERO_INFO]");
    // A message too short for a whole record after its first 8 bytes changes nothing.
    if (msg.has(8, MsgHeroData::kWireSize))
        _serverHeroDataChanged(MsgHeroData::read(msg.part(8)), true);
}

void HeroDataManager::onRespHeroAttribute(const MessageReader& msg)
{
    LOG_INFO("get server message [MSG_RESP_HERO_ATTRIBUTE]");
    ClientHeroInfo* hero = _ownedHero(msg.u8(4));
    if (!hero)
    {
        LOG_ERROR("server message changed hero attribute error");
        return;
    }
    // This message carries a part of the record, so it is laid over a copy of the stored one and
    // the other fields keep their values. The false below keeps the soldiers too.
    MsgHeroData data = *hero->getServerHeroData();
    data.readAttributes(msg.part(4), msg.part(12));
    data.exp = msg.u32(24);
    _refreshOwnedHero(*hero, data, false);
}

void HeroDataManager::onRespHeroOneSoldier(const MessageReader& msg)
{
    LOG_INFO("get server message [MSG_RESP_HERO_ONE_SOLDIER]");
    const MsgHeroData::Soldier changed{.id = msg.u8(5), .level = msg.u8(6), .count = msg.u8(7)};
    ClientHeroInfo* hero = _ownedHero(msg.u8(4));
    const SoldierInfo* soldier = hero ? hero->getSoldierByID(changed.id) : nullptr;
    if (!soldier)
        return;

    // Taken before the change, as the same object is asked again afterwards. The pointer stays
    // good because changeSoldier() refreshes the hero without rebuilding its soldiers.
    const bool wasUnlocked = soldier->isActive();
    hero->changeSoldier(changed);
    if (soldier->isActive() != wasUnlocked)
    {
        const TextInfo tip = localised("h_soilder_cue1", hero->getHeroName(), soldier->getSoldierName());
        TipUIMgr::singleton()->showSystemTip(tip);
    }
    // The owned list needs no move: its rank is made of type, quality, level and id, and a soldier
    // change alters none of them.
    m_onSoldierChanged.call(hero->getID(), soldier);
}

void HeroDataManager::onRespHeroTrainSoldier(const MessageReader& msg)
{
    LOG_INFO("get server message [MSG_RESP_HERO_TRAIN_SOLDIER]");
    ClientHeroInfo* hero = _ownedHero(msg.u8(4));
    // A hero that is not owned, or a soldier that it lacks, ends the handling without a log line.
    SoldierInfo* soldier = hero ? hero->getSoldierByID(msg.u8(5)) : nullptr;
    if (!soldier)
        return;
    soldier->setTrainCount(msg.u8(6));
    soldier->setTrainDelateTiem(static_cast<float>(msg.i32(8)));
    soldier->setLastTrainTime(static_cast<float>(msg.i32(12)));
    m_onSoldierChanged.call(hero->getID(), soldier);
}

void HeroDataManager::onRespHeroOherInfo(const MessageReader& msg)
{
    LOG_INFO("get server message [MSG_RESP_HERO_OHER_INFO]");
    _readFreeResets(msg);
}

void HeroDataManager::_readFreeResets(const MessageReader& msg)
{
    // Both counts are stored before the callback runs, so it can read the new ones.
    m_freeStrategyResets = msg.u8(4);
    m_freeTalentResets = msg.u8(5);
    // A copy, as the callback may replace itself.
    if (const auto callback = m_onOtherInfoChanged)
        callback();
}

void HeroDataManager::_serverHeroDataChanged(const MsgHeroData& data, bool withSoldiers)
{
    ClientHeroInfo* hero = getHeroInfoByID(data.heroId);
    if (!hero)
        return;
    // The first record of a hero brings its soldiers whatever the caller asked, since it has none
    // yet. If the table rows are missing, the hero stays in its present group and no listener is
    // called.
    if (hero->isActive())
        _refreshOwnedHero(*hero, data, withSoldiers);
    else if (hero->initilaizeWithServerData(data, true))
        _moveHero(*hero, m_owned);
}

void HeroDataManager::_refreshOwnedHero(ClientHeroInfo& hero, const MsgHeroData& data, bool withSoldiers)
{
    // Level and rank are read here because the next call overwrites the record that they come
    // from.
    const int levelBefore = hero.getCurrentLv();
    const auto rankBefore = ownedRank(hero);
    hero.heroServerDataChanged(data, withSoldiers);
    if (hero.getCurrentLv() != levelBefore)
    {
        // The refresh has set the last level to the new one. Putting the old one back lets
        // listeners see the step: from 11 to 12, getLastLv() gives 11 and getCurrentLv() 12 until
        // the calls are over.
        hero.setLastLv(levelBefore);
        AudioManager::singleton()->PlayEffect(kLevelUpSound);
    }
    // Before the listeners, so that they find the list in its new order.
    moveId(m_owned.ids, m_owned.heroes, hero.getID(), rankBefore, ownedRank);
    m_onHeroChanged.call(&hero);
    hero.setLastLv(hero.getCurrentLv());
}

// A hero moves at most twice, so the lists that it leaves are searched for it.
void HeroDataManager::_moveHero(ClientHeroInfo& hero, Group& group)
{
    const int id = hero.getID();
    // The owned group is not searched, as heroes do not leave it here.
    for (Group* left : {&m_preparing, &m_ready})
    {
        left->heroes.erase(id);
        std::erase(left->ids, id);
    }
    group.heroes[id] = &hero;
    // The rank functions return different types, so the target cannot pick one at run time;
    // place() is called for each group and acts on the matching one. The rank is computed inside
    // the test, which keeps ownedRank() away from a hero without a server record.
    const auto place = [&](Group& to, auto rank) {
        if (&to == &group)
            to.ids.insert(
                std::ranges::upper_bound(to.ids, std::pair(rank(hero), id), isBefore<decltype(rank(hero))>,
                                         [&](int each) { return std::pair(rank(*to.heroes.at(each)), each); }),
                id);
    };
    place(m_owned, ownedRank);
    place(m_ready, readyRank);
    place(m_preparing, preparingRank);
    m_onHeroChanged.call(&hero);
}

void HeroDataManager::_sortHeroIDs()
{
    m_owned.ids = rankedIds(m_owned.heroes, ownedRank);
    m_ready.ids = rankedIds(m_ready.heroes, readyRank);
    m_preparing.ids = rankedIds(m_preparing.heroes, preparingRank);
}

void HeroDataManager::onHeroClipCountChanged(int itemId)
{
    // An item that belongs to no hero gives id 0. Unless the table has a hero of that id, the
    // lookup fails and the item is treated as a soldier's shard below.
    if (ClientHeroInfo* hero = getHeroInfoByID(getHeroIDByHeroClipItemID(itemId)))
    {
        // Shards rank only the heroes in preparation.
        const bool isPreparing = m_preparing.heroes.contains(hero->getID());
        // Has to precede the recount, since moveId() searches by the old progress. With 40 needed,
        // going from 30 to 35 shards moves the hero from 0.75 to 0.875 within its list, while
        // reaching 40 takes it to the ready group.
        const auto rankBefore = preparingRank(*hero);
        hero->onRsetShardCount();
        if (hero->isCanBeCalling() && isPreparing)
            _moveHero(*hero, m_ready);
        else if (isPreparing) // Mended: the heroes still collecting shards kept their order by the shards they had.
            moveId(m_preparing.ids, m_preparing.heroes, hero->getID(), rankBefore, preparingRank);
        return;
    }
    for (const auto& [id, hero] : m_owned.heroes)
    {
        hero->onResetSoldierShardCount(itemId);
        // Called for each owned hero, whether or not it has a soldier for this item; null means
        // that no single soldier is named.
        m_onSoldierChanged.call(id, nullptr);
    }
}

// Suppose hero 1 in building 5 and hero 2 in building 6 change places. The first message clears 5
// and puts hero 1 into 6. The second finds hero 1 in 6, not hero 2, and so leaves that entry alone
// and puts hero 2 into 5. Without the comparison, hero 1 would be lost from the index.
void HeroDataManager::onHeroBuildingIDChanged(int heroId, int oldBuildingId, int newBuildingId)
{
    // When two heroes change places, the other one's message may have come first.
    if (getHeroIDByBuildingID(oldBuildingId) == heroId)
        m_heroIdsByBuilding.erase(oldBuildingId);
    // A hero who leaves for no building is not kept as the hero of building 0, which would count as one placed.
    if (newBuildingId != MsgHeroData::kNoBuilding)
        m_heroIdsByBuilding[newBuildingId] = heroId;
}

ClientHeroInfo* HeroDataManager::getHeroInfoByID(int id)
{
    const auto found = m_heroes.find(id);
    return found == m_heroes.end() ? nullptr : &found->second;
}

ClientHeroInfo* HeroDataManager::_ownedHero(int id) const
{
    const auto found = m_owned.heroes.find(id);
    return found == m_owned.heroes.end() ? nullptr : found->second;
}

int HeroDataManager::_neighbourOf(int id, int step) const
{
    const std::vector<int>& ids = m_owned.ids;
    const auto found = std::ranges::find(ids, id);
    // An id that is not owned leads to the first hero of the list, or to 0 when the list is empty.
    if (found == ids.end())
        return ids.empty() ? 0 : ids.front();
    // Adding the size keeps the index from going negative: in a list of 3, step -1 from the first
    // gives (0 - 1 + 3) % 3 = 2, the last. This holds for steps down to minus the size.
    return ids[(found - ids.begin() + step + std::ssize(ids)) % std::ssize(ids)];
}

int HeroDataManager::getHeroIDByHeroClipItemID(int itemId) const
{
    return valueOrZero(findRecord(m_heroIdsByShard, itemId));
}

int HeroDataManager::getHeroIDByBuildingID(int buildingId) const
{
    return valueOrZero(findRecord(m_heroIdsByBuilding, buildingId));
}

int HeroDataManager::getHeroBuildingByHeroID(int heroId) const
{
    const ClientHeroInfo* hero = _ownedHero(heroId);
    return hero ? hero->getServerHeroData()->buildingId : 0;
}

// Keyed by building id, unlike the maps of the groups, which are keyed by hero id. Entries whose
// hero is not owned are left out.
HeroDataManager::HeroMap HeroDataManager::_heroesInBuildings() const
{
    HeroMap heroes;
    for (const auto& [buildingId, heroId] : m_heroIdsByBuilding)
    {
        if (ClientHeroInfo* hero = _ownedHero(heroId))
            heroes[buildingId] = hero;
    }
    return heroes;
}

int HeroDataManager::getHeroInBuildForceNotEnoughCount() const
{
    const int needed = CGlobalConfig::singleton()->geDefaultValue()->attackUseForce;
    return static_cast<int>(std::ranges::count_if(_heroesInBuildings(), [needed](const auto& entry) {
        // A hero with exactly the needed force has enough.
        return entry.second->getServerHeroData()->force < needed;
    }));
}

bool HeroDataManager::isThereNoneSoldier() const
{
    return std::ranges::any_of(_heroesInBuildings(), [](const auto& entry) {
        const SoldierInfo* soldier = entry.second->getActiveSoldier();
        // A hero that leads no soldier does not count; one whose active soldier has a count of 0
        // does.
        return soldier && soldier->getSoldierCount() <= 0;
    });
}

// Adds up the price of the missing soldiers and the training time, and exchanges both at the end.
// It covers active soldiers of heroes in hero camps; other buildings are passed over.
int HeroDataManager::getHeroTrainSoldierUseCrystal() const
{
    int cost = 0;
    int seconds = 0;
    int payType = E_Pay_Elixir;
    for (const auto& [buildingId, hero] : _heroesInBuildings())
    {
        const SoldierInfo* soldier = hero->getActiveSoldier();
        if (!soldier || !isOwnHeroCamp(buildingId))
            continue;
        const NumberValue price = soldier->getCurrentLvSoldierConfig()->build;
        payType = price.first;
        // With a limit of 12 and 8 present, 4 are missing; at a price of 5 they add 20 to the
        // cost. A full troop adds neither cost nor time.
        const int missing = hero->getActiviteSoldierMaxCount() - soldier->getSoldierCount();
        if (missing <= 0)
            continue;
        // Soldiers in training are paid for already.
        if (!soldier->isTrain())
            cost += missing * price.second;
        // Outside the test above, so a troop in training adds its time though it adds no price.
        seconds = saturate<int>(static_cast<float>(seconds) + soldier->getTrainDelateTime());
    }
    return GetMainPlayer()->ProduceExchange(cost, payType) + Player::SoldierTimeExchange(seconds);
}
