#include "player/bag/BagManager.h"

#include "core/Log.h"
#include "data/TableLookup.h"
#include "data/items/ItemConfigMgr.h"
#include "player/heroes/HeroDataManager.h"

#include <algorithm>

namespace
{
constexpr int kExpItemGroup = 3;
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
    for (const MessageReader entry : msg.records(/*first*/ 16, /*size*/ 8, /*count*/ msg.i32(4)))
    {
        if (const int count = entry.i32(0); count != 0)
            _addItem(/*id*/ entry.i32(4), count);
    }
}

void BagManager::onRespOneItemInfo(const MessageReader& msg)
{
    const int count = msg.i32(4);
    const int id = msg.i32(8);
    const auto found = m_items.find(id);
    if (found == m_items.end())
    {
        if (count > 0)
            _addItem(id, count);
        return;
    }

    found->second.count = count;
    if (count == 0)
        _removeItem(id);
    else
        _announce(found->second, m_onChanged);
}

void BagManager::_addItem(int id, int count)
{
    const ItemConfig* config = ItemConfigMgr::singleton()->getItemConfig(id);
    if (!config)
    {
        LOG_ERROR("could not found item base info in config manager, id: [%d]\n", id);
        return;
    }
    const auto [entry, isNew] = m_items.try_emplace(id, ClientItemInfo{id, count, config});
    if (!isNew)
    {
        LOG_ERROR("item was exist what id is [%d], insert failed\n", id);
        return;
    }
    _regroup();
    _announce(entry->second, m_onAdded);
}

void BagManager::_removeItem(int id)
{
    // Out of the bag, but alive until the listeners have seen it.
    const auto removed = m_items.extract(id);
    _regroup();
    _announce(removed.mapped(), m_onRemoved);
}

void BagManager::_regroup()
{
    std::vector<const ClientItemInfo*> shown;
    for (const auto& [id, item] : m_items)
        shown.push_back(&item);
    // Stable, so that equals stay in the order of their ids.
    std::ranges::stable_sort(shown, std::greater(), [](const ClientItemInfo* item) { return item->config->order; });

    m_groups = {};
    for (const ClientItemInfo* item : shown)
    {
        m_groups[kAllItems].add(*item);
        if (const int tab = item->config->showType; tab > kAllItems && tab < kGroupCount)
            m_groups[tab].add(*item);
    }
}

void BagManager::Group::add(const ClientItemInfo& item)
{
    items[item.id] = &item;
    ids.push_back(item.id);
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
