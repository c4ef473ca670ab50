/*
 * Shows how many shards of an item the player has, lists the places that give more, and sells the
 * missing ones when they are a soldier's badges. setShardItemID stores the item, owner and counts,
 * and the table callbacks, the purchase and the listeners all work from those fields. It does
 * nothing until the guide is visible, so the guide must be shown first. Bag news that completes
 * the badges leads on to unlocking or upgrading the soldier, while soldier news refreshes the
 * counts through setShardItemID.
 */
#include "screens/hero/guide/HeroGuideUI.h"

#include "data/items/ItemConfigMgr.h"
#include "data/items/ItemNavigate.h"
#include "net/MessageWriter.h"
#include "player/bag/BagManager.h"
#include "player/heroes/HeroDataManager.h"
#include "player/worldmap/SharkManager.h"
#include "screens/bag/ItemCellUI.h"
#include "screens/hero/MercenaryUpgradeUI.h"
#include "screens/hero/guide/GuideCellUI.h"
#include "screens/shop/ShopUI.h"

#include <algorithm>
#include <climits>

namespace
{
const ItemNavigateInfo* sourcesOf(int itemId)
{
    return ItemNavigate::singleton()->getItemNavigateInfoByID(itemId);
}

// In gems, from none up: a soldier kind with all its badges, or more, costs 0 rather than a negative price, and a
// product past an int is capped rather than wrapped.
int priceOf(int count, int pricePerPiece)
{
    // Widened before multiplying, or the product could overflow first. 3 pieces at 50 cost 150, -2
    // at 50 give -100 and so 0, and 100000 at 30000 are capped at INT_MAX.
    const long long price = static_cast<long long>(count) * pricePerPiece;
    return static_cast<int>(std::clamp<long long>(price, 0, INT_MAX));
}
} // namespace

void HeroGuideUI::setShardItemID(ShardType type, int shardItemId, int heroId, int soldierId, int owned, int needed)
{
    if (!getRootLayer() || !isVisible())
        return;
    const ItemConfig* item = ItemConfigMgr::singleton()->getItemConfig(shardItemId);
    // Tested before any field is written, so an unknown item leaves the former one shown and
    // stored.
    if (!item)
        return;
    m_nShardItemID = shardItemId;
    m_nNeeded = needed;
    m_nOwned = owned;
    m_nHeroID = heroId;
    m_nSoldierID = soldierId;
    m_shardType = type;

    // Only soldier badges can be bought here; for other shards the price is not even worked out.
    member("m_pBtnGuideBuy").setVisible(type == ShardType::Soldier);
    if (type == ShardType::Soldier)
        member("m_pTextGuideBuynum").format(priceOf(needed - owned, item->quickBuy));
    member("m_pTextHeroName").format(textOf(item->nameId));
    member("m_pTextHaveValue").format(owned, needed);
    member("m_pTextHeroInfo").format(textOf(item->depictId));

    const ItemNavigateInfo* sources = sourcesOf(shardItemId);
    // Must be set before the reload, which asks numberOfCellsInTableView for it. An item without
    // sources gives an empty list.
    m_nEntryCount = sources ? static_cast<int>(sources->guides.size()) : 0;
    _reloadList();
    member("m_pImgAvatarIcon").setPicture(item->iconFile);
    ItemCellUI::setItemQuality(members().probe("m_pImgGuideIcom"), shardItemId, ItemCellUI::SC_DEFAULT_ITEM_BG_PATH);
}

void HeroGuideUI::onFullyPaidButtonClicked()
{
    const ItemConfig* item = ItemConfigMgr::singleton()->getItemConfig(m_nShardItemID);
    if (!item)
        return;
    // Captured by value below, so the number bought is the one that was priced, even if the counts
    // change while the shop is open.
    const int missing = m_nNeeded - m_nOwned;
    // A guide opened on enough badges keeps its button, but neither asks for nor sends a purchase of none or fewer.
    if (missing <= 0)
        return;
    ShopUI::showBuyGemUI(priceOf(missing, item->quickBuy), localised("h_soilder_cue4"),
                         localised("h_soilder_cue5", missing, textOf(item->nameId)),
                         [this, missing](ShopUI::eBuyResourceResult result) {
                             // The item of the moment: the guide may show another by now.
                             if (result == ShopUI::eBuyResourceResult::Confirmed)
                                 MessageWriter(MsgId::BuyItems, 16).i32(8, m_nShardItemID).i32(12, missing).send();
                             else if (result == ShopUI::eBuyResourceResult::ShortOfGems)
                                 closeUI(false);
                         });
}

// A stack new to the bag may already hold enough badges, so it is treated like a changed one.
void HeroGuideUI::onAddItem(const ClientItemInfo* item)
{
    onItemDataChanged(item);
}

void HeroGuideUI::onItemDataChanged(const ClientItemInfo* item)
{
    // Acts once the count reaches the need: with 20 needed, 19 does nothing and 20 goes on.
    // Visibility matters here because the bag listener outlives the closing of the guide.
    if (!item || !isVisible() || item->id != m_nShardItemID || m_shardType != ShardType::Soldier ||
        item->count < m_nNeeded)
        return;
    const ClientHeroInfo* hero = HeroDataManager::singleton()->getHeroInfoByID(m_nHeroID);
    const SoldierInfo* soldier = hero ? hero->getSoldierByID(m_nSoldierID) : nullptr;
    if (!soldier)
        return;
    // A soldier with a level goes to the upgrade dialog, which replaces the guide. One at level 0
    // is unlocked by a request, and the guide stays open.
    if (soldier->getSoldierLv() != 0)
    {
        MercenaryUpgradeUI::singleton()->showUI(false);
        MercenaryUpgradeUI::singleton()->setSoldierID(m_nSoldierID, m_nHeroID);
        closeUI(false);
        return;
    }
    MessageWriter(MsgId::UnlockSoldier, 16).i32(8, m_nHeroID).i32(12, m_nSoldierID).send();
}

void HeroGuideUI::onSoldierChanged(int heroId, const SoldierInfo* soldier)
{
    if (!soldier || !isVisible() || heroId != m_nHeroID || soldier->getSoldierID() != m_nSoldierID ||
        m_shardType != ShardType::Soldier)
        return;
    // Only the counts are new; the ids are the stored ones. This also renews m_nOwned and
    // m_nNeeded, on which the purchase and the check for enough badges depend.
    setShardItemID(ShardType::Soldier, m_nShardItemID, m_nHeroID, m_nSoldierID, soldier->getCurrentShardCount(),
                   soldier->getUpgradeItemNeedCount());
}

// The counts of attempts have changed: the list is filled again where it stood.
void HeroGuideUI::onVenueInfoChanged(const std::vector<int>&)
{
    if (!m_list)
        return;
    // Size and offset are read first because the reload may change both.
    const engine::Size before = m_list->getContentSize();
    const engine::Point offset = m_list->getContentOffset();
    m_list->reloadData();
    if (before.width != 0 || before.height != 0)
    {
        const engine::Size after = m_list->getContentSize();
        // Shifts x by the change in width, so equal widths leave it alone, and carries y over
        // unchanged.
        m_list->setContentOffset({offset.x + before.width - after.width, offset.y}, false);
    }
}

engine::Size HeroGuideUI::cellSizeForTable(CUITableView*)
{
    return m_cellSize;
}

unsigned HeroGuideUI::numberOfCellsInTableView(CUITableView*)
{
    // A negative count would turn into a huge unsigned one.
    return static_cast<unsigned>(std::max(m_nEntryCount, 0));
}

CUITableViewCell* HeroGuideUI::tableCellAtIndex(CUITableView* table, unsigned index)
{
    CUITableViewCell* row = table->dequeueCell();
    if (!row)
        row = CUITableViewCell::create();
    const ItemNavigateInfo* sources = sourcesOf(m_nShardItemID);
    // The sources are looked up again for each row, so the index is checked against the list as it
    // is now.
    if (!sources || index >= sources->guides.size())
        return row;

    // A reused row already carries its cell under this tag; finding it there avoids stacking a
    // second one on top.
    auto* cell = dynamic_cast<GuideCellUI*>(row->getChildByTag(SC_TABLE_VIEW_CELL_CHILD_TAG));
    if (!cell && (cell = GuideCellUI::createGuideCell()))
    {
        cell->ignoreAnchorPointForPosition(false);
        // Anchored at its middle and placed at half the row's width and half its own height: in a
        // row 600 wide, a cell 120 high sits at 300, 60.
        cell->setAnchorPoint({0.5f, 0.5f});
        cell->setPosition({m_cellSize.width * 0.5f, cell->getContentSize().height * 0.5f});
        row->addChild(cell, 0, SC_TABLE_VIEW_CELL_CHILD_TAG);
    }
    if (cell)
        cell->setGuideValue(sources->guides[index]);
    return row;
}

void HeroGuideUI::bindController(UIMembers& members)
{
    closeOnTap("m_pBtnClose");
    // Without the holder there is no list and m_list stays null, which is why its users test it.
    if (engine::Node* holder = members.find("m_pListView"))
    {
        m_cellSize.width = holder->getContentSize().width;
        m_list = CUITableView::create(this, holder->getContentSize());
        holder->addChild(m_list);
        m_list->setDirection(CUIScrollView::Direction::Vertical);
        m_list->setVerticalFillOrder(CUITableView::VerticalFillOrder::TopDown);
        m_list->setPosition({0, 0});
    }
    members.localise({"m_pTextNeedValue", "m_pTextmain_button_close", "m_pTextGuideInfo", "m_pTextGuideBuy"});
    members.onTap("m_pBtnGuideBuy", [this] { onFullyPaidButtonClicked(); });
}

void HeroGuideUI::initData()
{
    // Made only to be measured; it is autoreleased, so nothing is freed here.
    if (const GuideCellUI* sample = GuideCellUI::createGuideCell())
        m_cellSize = sample->getContentSize();
    // The table asks for the cell size again, which may just have changed.
    _reloadList();

    SharkManager::singleton()->onRegisterVenueInfoChanged(
        this, [this](const std::vector<int>& venues) { onVenueInfoChanged(venues); });
    // It stays after closing, and acts only while the guide is shown; the first registration of an owner stays.
    BagManager::singleton()->registerItemDataChanged(
        this, [this](const ClientItemInfo* item) { onAddItem(item); }, nullptr,
        [this](const ClientItemInfo* item) { onItemDataChanged(item); });
    HeroDataManager::singleton()->registerHeroDataChangedListener(
        {.owner = this,
         .onSoldier = [this](int heroId, const SoldierInfo* soldier) { onSoldierChanged(heroId, soldier); }});
}

void HeroGuideUI::onClose()
{
    SharkManager::singleton()->onUnregisterVenueInfoChanged(this);
    HeroDataManager::singleton()->unRegisterHeroDataChangedListener(this);
    // From here on, reloads and venue news find no list and do nothing.
    m_list = nullptr;
}

void HeroGuideUI::_reloadList()
{
    if (m_list)
        m_list->reloadData();
}
