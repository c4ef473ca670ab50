#include "player/bag/BagManager.h"

#include "core/Log.h"
#include "data/TableLookup.h"
#include "data/items/ItemConfigMgr.h"
#include "player/heroes/HeroDataManager.h"

#include <algorithm>

namespace
{
constexpr int kExpItemGroup = 3;
// Far above the faulty items of a real list: a bag table is some hundreds of items, and few are ever missing.
constexpr int kNamedFaultsPerFrame = 64;
} // namespace

void BagManager::init()
{
    listen(MsgId::ItemList, &BagManager::onRespItemInfoDB);
    listen(MsgId::ItemCount, &BagManager::onRespOneItemInfo);
}

void BagManager::onReload()
{
    m_groups = {};
    m_items.clear();
    m_selectedId = 0;
    m_onAdded.clear();
    m_onRemoved.clear();
    m_onChanged.clear();
}

void BagManager::registerItemDataChanged(const void* owner, ItemCallback onAdded, ItemCallback onRemoved,
                                         ItemCallback onChanged)
{
    m_onAdded.add(owner, std::move(onAdded));
    m_onRemoved.add(owner, std::move(onRemoved));
    m_onChanged.add(owner, std::move(onChanged));
}

void BagManager::unRegisterItemDataChangedListener(const void* owner)
{
    m_onAdded.remove(owner);
    m_onRemoved.remove(owner);
    m_onChanged.remove(owner);
}

const ClientItemInfo* BagManager::getClientItemInfoByID(int id) const
{
    return findRecord(m_items, id);
}

int BagManager::getItemCount(int id) const
{
    return fieldOrZero(getClientItemInfoByID(id), &ClientItemInfo::count);
}

bool BagManager::haveExpItem() const
{
    return std::ranges::any_of(_group(kExpItemGroup).items,
                               [](const auto& entry) { return entry.second->config->type == ItemConfig::HeroExp; });
}

// A large bag comes in several of these, so one never removes or updates what is there.
void BagManager::onRespItemInfoDB(const MessageReader& msg)
{
    // Each faulty item is named up to a bound for each fault, and the rest counted: a frame may hold 8,000 of them.
    std::array<int, 2> faults{};
    for (const MessageReader entry : msg.records(/*first*/ 16, /*size*/ 8, /*count*/ msg.i32(4)))
    {
        if (const int count = entry.i32(0); count != 0)
        {
            const AddResult result = _addItem(/*id*/ entry.i32(4), count);
            if (result != AddResult::Added && faults[static_cast<size_t>(result)]++ < kNamedFaultsPerFrame)
                _reportFault(result, entry.i32(4));
        }
    }
    for (const AddResult fault : {AddResult::Unknown, AddResult::Present})
    {
        if (const int more = faults[static_cast<size_t>(fault)] - kNamedFaultsPerFrame; more > 0)
            LOG_ERROR("%d more items of the bag were not added for the same reason\n", more);
    }
}

void BagManager::onRespOneItemInfo(const MessageReader& msg)
{
    const int count = msg.i32(4);
    const int id = msg.i32(8);
    const auto found = m_items.find(id);
    if (found == m_items.end())
    {
        if (const AddResult result = count > 0 ? _addItem(id, count) : AddResult::Added; result != AddResult::Added)
            _reportFault(result, id);
        return;
    }

    found->second.count = count;
    if (count == 0)
        _removeItem(id);
    else
        _announce(found->second, m_onChanged);
}

BagManager::AddResult BagManager::_addItem(int id, int count)
{
    const ItemConfig* config = ItemConfigMgr::singleton()->getItemConfig(id);
    if (!config)
        return AddResult::Unknown;
    const auto [entry, isNew] = m_items.try_emplace(id, ClientItemInfo{id, count, config});
    if (!isNew)
        return AddResult::Present;
    _place(entry->second, &Group::insert);
    _announce(entry->second, m_onAdded);
    return AddResult::Added;
}

void BagManager::_reportFault(AddResult fault, int id)
{
    if (fault == AddResult::Unknown)
        LOG_ERROR("could not found item base info in config manager, id: [%d]\n", id);
    else
        LOG_ERROR("item was exist what id is [%d], insert failed\n", id);
}

void BagManager::_removeItem(int id)
{
    // Out of the bag, but alive until the listeners have seen it.
    const auto removed = m_items.extract(id);
    _place(removed.mapped(), &Group::erase);
    _announce(removed.mapped(), m_onRemoved);
}

// Each item goes into its place in the lists, where sorting them all again for each item made a bag of n items cost
// n^2 log n.
void BagManager::_place(const ClientItemInfo& item, void (Group::*change)(const ClientItemInfo&))
{
    (m_groups[kAllItems].*change)(item);
    if (const int tab = item.config->showType; tab > kAllItems && tab < kGroupCount)
        (m_groups[tab].*change)(item);
}

// Higher orders first; equals in the order of their ids.
std::vector<int>::iterator BagManager::Group::placeOf(const ClientItemInfo& item)
{
    const auto key = [this](int id) {
        const ClientItemInfo& held = *items.at(id);
        return std::pair(-static_cast<int64_t>(held.config->order), held.id);
    };
    return std::ranges::lower_bound(ids, std::pair(-static_cast<int64_t>(item.config->order), item.id), {}, key);
}

void BagManager::Group::insert(const ClientItemInfo& item)
{
    const auto place = placeOf(item);
    ids.insert(place, item.id);
    items[item.id] = &item;
}

void BagManager::Group::erase(const ClientItemInfo& item)
{
    if (const auto place = placeOf(item); place != ids.end() && *place == item.id)
        ids.erase(place);
    items.erase(item.id);
}

const BagManager::Group& BagManager::_group(int index) const
{
    return m_groups[index >= 0 && index < kGroupCount ? index : kAllItems];
}

void BagManager::_announce(const ClientItemInfo& item, const Listeners& listeners)
{
    const int type = item.config->type;
    if (type == ItemConfig::HeroShard || type == ItemConfig::SoldierShard)
        HeroDataManager::singleton()->onHeroClipCountChanged(item.id);
    listeners.call(&item);
}
