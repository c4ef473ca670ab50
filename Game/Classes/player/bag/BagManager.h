// The player's items as the server reports them, grouped by the tabs of the bag screen.
#pragma once

#include "core/CSystemEnvironment.h"
#include "player/DataManager.h"

#include <array>

struct ItemConfig;

struct ClientItemInfo
{
    int id = 0;
    int count = 0;
    const ItemConfig* config = nullptr; // Never null for an item of the bag.
};

class BagManager : public DataManager<BagManager>, public ISystemEvent
{
public:
    using ItemMap = std::map<int, const ClientItemInfo*>;
    using ItemCallback = std::function<void(const ClientItemInfo* item)>;

    // Group 0 holds every item; 1 to 3 hold those of that ItemConfig::showType.
    static constexpr int kAllItems = 0;
    static constexpr int kGroupCount = 4;

    void init();
    // Empties the bag, and drops every listener.
    void onReload() override;

    // Any of the three may be empty. An owner's first registration stays until it is unregistered.
    void registerItemDataChanged(const void* owner, ItemCallback onAdded, ItemCallback onRemoved,
                                 ItemCallback onChanged);
    void unRegisterItemDataChangedListener(const void* owner);

    // Null when the bag has none. A record lasts until its item has been reported as removed.
    const ClientItemInfo* getClientItemInfoByID(int id) const;
    int getItemCount(int id) const;
    int getClientCount() const { return static_cast<int>(m_items.size()); }
    bool haveExpItem() const;

    // An unknown group reads as all items. The id lists are in display order.
    const ItemMap& getClientItemList() const { return _group(kAllItems).items; }
    const ItemMap& getClientItemListByType(int group) const { return _group(group).items; }
    const std::vector<int>& getClientItemIDList() const { return _group(kAllItems).ids; }
    const std::vector<int>& getClientItemIDListByType(int group) const { return _group(group).ids; }

    void setCurrentSelectedItemID(int id) { m_selectedId = id; }
    int getCurrentSelectedItemID() const { return m_selectedId; }
    const ClientItemInfo* getCurrentSelectedItem() const { return getClientItemInfoByID(m_selectedId); }

private:
    using Listeners = CallbackList<const ClientItemInfo*>;

    struct Group
    {
        void insert(const ClientItemInfo& item);
        void erase(const ClientItemInfo& item);
        std::vector<int>::iterator placeOf(const ClientItemInfo& item);

        ItemMap items;
        std::vector<int> ids;
    };

    void onRespItemInfoDB(const MessageReader& msg);
    void onRespOneItemInfo(const MessageReader& msg);

    enum class AddResult
    {
        Unknown,
        Present,
        Added
    };

    AddResult _addItem(int id, int count);
    static void _reportFault(AddResult fault, int id);
    void _removeItem(int id);
    void _place(const ClientItemInfo& item, void (Group::*change)(const ClientItemInfo&));
    const Group& _group(int index) const;
    static void _announce(const ClientItemInfo& item, const Listeners& listeners);

    std::map<int, ClientItemInfo> m_items;
    std::array<Group, kGroupCount> m_groups;
    int m_selectedId = 0;

    Listeners m_onAdded{CallbackOrder::ByOwner};
    Listeners m_onRemoved{CallbackOrder::ByOwner};
    Listeners m_onChanged{CallbackOrder::ByOwner};
};
