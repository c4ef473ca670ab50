/*
 * Holds what the extortion dialogs have in common: the shard picture, the two gem purchases, hover
 * hints and the search for a grid item. Both purchases open the shop's dialog with a price and
 * send their message only once the player confirms. Being short of gems sends nothing and calls
 * the opener's own callback instead.
 */
#include "screens/worldmap/SharkShared.h"

#include "data/items/ItemConfigMgr.h"
#include "data/settings/ClientGlobalManager.h"
#include "data/world/SharkConfig.h"
#include "net/MessageWriter.h"
#include "player/heroes/HeroDataManager.h"
#include "player/worldmap/SharkManager.h"
#include "screens/shop/ShopUI.h"
#include "ui/lists/CUITableView.h"
#include "ui/notices/CFloatTipLayer.h"

namespace
{
ShopUI::BuyCallback sendOnConfirm(const std::function<void()>& send, const std::function<void()>& onShortOfGems)
{
    // Both functions are captured by copy, because the returned callback outlives the references
    // passed in. An empty onShortOfGems is allowed, but send is called unchecked and must be set.
    // Other results do nothing.
    return [send, onShortOfGems](ShopUI::eBuyResourceResult result) {
        if (result == ShopUI::eBuyResourceResult::Confirmed)
            send();
        else if (result == ShopUI::eBuyResourceResult::ShortOfGems && onShortOfGems)
            onShortOfGems();
    };
}
} // namespace

void showShard(int itemId, const Widget& icon, const Widget& frame)
{
    const ItemConfig* shard = ItemConfigMgr::singleton()->getItemConfig(itemId);
    if (!shard)
        return;
    icon.setPicture(shard->iconFile);
    HeroDataManager& heroes = *HeroDataManager::singleton();
    // The frame takes two lookups, from shard item to hero id and from there to the hero. If no
    // hero is found, the icon is still set and the frame stays as it was.
    if (const ClientHeroInfo* hero = heroes.getHeroInfoByID(heroes.getHeroIDByHeroClipItemID(itemId)); hero && frame)
        ClientGlobalManager::singleton()->setHeroQuality({.heroType = hero->getHeroType(), .icon = frame.node()});
}

void buyExtortTimes(const std::function<void()>& onShortOfGems)
{
    ShopUI::showBuyGemUI(SharkConfig::singleton()->getBlackmailCost(), localised("message_9"),
                         localised("bo_bossdom_shark_cue1"),
                         sendOnConfirm([] { MessageWriter(MsgId::BuyExtortTimes).send(); }, onShortOfGems));
}

void buyVenueAttempt(int venueId, const std::function<void()>& onShortOfGems)
{
    const SharkInfo* info = SharkManager::singleton()->getSharkInfoByVenueID(venueId);
    // The price depends on the number of the purchase: after 2 purchases the entry for the 3rd is
    // read. If the venue or that entry is missing, no dialog opens.
    const PVEBuyTime* price = info ? SharkConfig::singleton()->getPVEBuyTime(info->buyCount + 1) : nullptr;
    if (!price)
        return;
    ShopUI::showBuyGemUI(
        price->cost, localised("message_9"), localised("bo_bossdom_shark_cue2", info->buyCount + 1),
        sendOnConfirm([venueId] { MessageWriter(MsgId::BuyVenueAttempt, 12).i32(8, venueId).send(); }, onShortOfGems));
}

void bindHoverHint(const UIMembers& members, std::string_view area, std::string_view hint)
{
    // The handler holds both nodes weakly, so it does not keep them alive once the layout is gone.
    const engine::WeakRef<engine::Node> touched = members.probe(area);
    const engine::WeakRef<CUILayer> bubble = members.find<CUILayer>(hint);
    members.onTouchDown(area, [touched, bubble] { CFloatTipLayer::onShowHint(touched, bubble, false); });
}

bool pointAtGridItem(const CUITableView* table, int perRow, int index, engine::Node*& node, engine::Node*& parent,
                     float& x, float& y)
{
    if (!table || perRow <= 0 || index < 0)
        return false;
    // The index splits into row and place: index 7 at 3 per row is row 2, child tag 1. This relies
    // on each row tagging its items by their place, from 0.
    const CUITableViewCell* row = table->cellAtIndex(static_cast<unsigned>(index / perRow));
    const engine::Node* item = row ? row->getChildByTag(index % perRow) : nullptr;
    if (!item)
        return false;
    engine::Node* container = table->getContainer();
    const engine::Size& size = item->getContentSize();
    // The centre goes from the item's own space through world space into the container's, as the
    // item sits inside a row. The outputs are written only from here on, so a false result leaves
    // them untouched.
    const engine::Point centre =
        container->convertToNodeSpace(item->convertToWorldSpace({size.width / 2, size.height / 2}));
    node = container;
    parent = container;
    x = centre.x;
    y = centre.y;
    return true;
}
