// The goods of the token shops. Each shelf, called a show type, has six goods, a price for renewing them, and a
// countdown until they are renewed anyway.
#pragma once

#include "core/CSystemEnvironment.h"
#include "core/DelayCaller.h"
#include "player/DataManager.h"

#include <array>

struct ItemConfig;

struct TokenItemInfo
{
    int slot = -1;
    int itemId = -1;
    int count = -1;
    int price = -1;
    bool bought = false;
    const ItemConfig* config = nullptr; // Null when the table lacks the item.
};

class TokenShopManager : public DataManager<TokenShopManager>, public ISystemEvent
{
public:
    static constexpr int kArenaShelf = 1;
    static constexpr int kWorldMapShelf = 2;
    static constexpr int kUnknown = -1;

    enum class Change
    {
        GoodBought = 0,
        GoodsReplaced = 1,
    };

    using Goods = std::map<int, TokenItemInfo>; // By slot.
    using GoodsCallback = std::function<void(int showType, Change change)>;
    using TimeCallback = std::function<void(int showType, int secondsLeft)>;

    void init();
    // Empties the shelves, and drops every listener.
    void onReload() override;

    // Null while the shelf has no goods.
    const Goods* getTokenItemsByShowType(int showType) const;
    const TokenItemInfo* getTokenItemByShowTypeAndIndex(int showType, int slot) const;
    int getRefreshTime(int showType) const { return _isShelf(showType) ? m_shelves[showType].secondsLeft : kUnknown; }
    int getRefreshCost(int showType) const { return _isShelf(showType) ? m_shelves[showType].refreshCost : kUnknown; }

    // An owner's new callback replaces its earlier one.
    void registerCallBack(const void* owner, GoodsCallback callback);
    void unregisterCallBack(const void* owner) { m_onGoods.remove(owner); }
    void registerRefreshTimeCallback(const void* owner, TimeCallback callback);
    void unregisterRefresTimeCallback(const void* owner) { m_onSecond.remove(owner); }

private:
    static constexpr int kShelfCount = 3;

    struct Shelf
    {
        Goods goods;
        int secondsLeft = kUnknown;
        int refreshCost = kUnknown;
    };

    static bool _isShelf(int showType) { return showType >= 0 && showType < kShelfCount; }

    void onRespTokenShopInfo(const MessageReader& msg);
    void onRespBuyTokenShopGoods(const MessageReader& msg);
    void onRefreshTimeChanged();

    std::array<Shelf, kShelfCount> m_shelves;
    CallbackList<int, Change> m_onGoods{CallbackOrder::ByOwner};
    CallbackList<int, int> m_onSecond{CallbackOrder::ByOwner};
    DelayCallerPtr m_timer;
};
