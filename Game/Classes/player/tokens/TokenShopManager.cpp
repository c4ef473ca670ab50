/*
 * Mirrors the server's token shelves and tells registered listeners when goods or countdowns
 * change. The two message handlers fill the shelves, which the getters read, and then call the
 * goods listeners. init() also starts a one-second tick, which re-arms itself and outlives a
 * reload.
 */
#include "player/tokens/TokenShopManager.h"

#include "data/items/ItemConfigMgr.h"

namespace
{

constexpr int kGoodsPerShelf = 6;

} // namespace

void TokenShopManager::init()
{
    listen(MsgId::TokenShelf, &TokenShopManager::onRespTokenShopInfo);
    listen(MsgId::TokenGoodBought, &TokenShopManager::onRespBuyTokenShopGoods);
    onRefreshTimeChanged();
}

void TokenShopManager::onReload()
{
    // This also sets the countdowns back to -1, so that the tick passes over the shelves until new
    // goods arrive.
    m_shelves = {};
    m_onGoods.clear();
    m_onSecond.clear();
}

const TokenShopManager::Goods* TokenShopManager::getTokenItemsByShowType(int showType) const
{
    return _isShelf(showType) && !m_shelves[showType].goods.empty() ? &m_shelves[showType].goods : nullptr;
}

const TokenItemInfo* TokenShopManager::getTokenItemByShowTypeAndIndex(int showType, int slot) const
{
    const Goods* goods = getTokenItemsByShowType(showType);
    // The pointer stays good until a reload: a new list overwrites the goods in their map nodes.
    return goods && goods->contains(slot) ? &goods->at(slot) : nullptr;
}

void TokenShopManager::registerCallBack(const void* owner, GoodsCallback callback)
{
    if (owner)
        m_onGoods.set(owner, std::move(callback));
}

void TokenShopManager::registerRefreshTimeCallback(const void* owner, TimeCallback callback)
{
    if (owner)
        m_onSecond.set(owner, std::move(callback));
}

void TokenShopManager::onRespTokenShopInfo(const MessageReader& msg)
{
    const int showType = msg.i32(4);
    if (!_isShelf(showType))
        return;
    Shelf& shelf = m_shelves[showType];
    shelf.secondsLeft = msg.i32(8);
    shelf.refreshCost = msg.i32(12);

    int slot = 0;
    // Six records of 16 bytes from offset 16: slot 5 begins at 96 and ends at 112.
    for (const MessageReader good : msg.records(/*first*/ 16, /*size*/ 16, kGoodsPerShelf))
    {
        shelf.goods[slot] = {.slot = slot,
                             .itemId = good.i32(0),
                             .count = good.i32(4),
                             .price = good.i32(8),
                             .bought = good.i32(12) != 0,
                             .config = ItemConfigMgr::singleton()->getItemConfig(good.i32(0))};
        ++slot;
    }
    m_onGoods.call(showType, Change::GoodsReplaced);
}

void TokenShopManager::onRespBuyTokenShopGoods(const MessageReader& msg)
{
    const int slot = msg.i32(4);
    const int showType = msg.i32(8);
    // Without this check, operator[] below would add an empty item for a slot that was never
    // received.
    if (!getTokenItemByShowTypeAndIndex(showType, slot))
        return;
    m_shelves[showType].goods[slot].bought = true;
    m_onGoods.call(showType, Change::GoodBought);
}

void TokenShopManager::onRefreshTimeChanged()
{
    for (int showType = 0; showType < kShelfCount; ++showType)
    {
        // Stops at zero: from 2, the listeners hear 1, then 0, then nothing until the shelf is
        // sent again.
        if (int& seconds = m_shelves[showType].secondsLeft; seconds > 0)
            m_onSecond.call(showType, --seconds);
    }
    m_timer = DelayCaller::callOnce([this] { onRefreshTimeChanged(); }, 1000);
}
