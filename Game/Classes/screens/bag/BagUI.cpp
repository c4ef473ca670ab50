/*
 * Shows the chosen tab of the bag as rows of tiles and keeps one selected item, whose details fill
 * the panel and whose id the action buttons work on. bindController has to build the table before
 * initData measures a tile, because the number of rows follows from how many tiles fit in one. The
 * item lists are read from the bag manager at each reload and not copied, so a bag change needs
 * only a reload. Selling and choosing a hero pass to other dialogs; opening a box sends a message,
 * and its rewards come back through onRespOpenBox.
 */
#include "screens/bag/BagUI.h"

#include "data/items/ItemConfigMgr.h"
#include "data/items/UICommonIconConfig.h"
#include "net/MessageReader.h"
#include "net/MessageWriter.h"
#include "net/NetMessage.h"
#include "player/bag/BagManager.h"
#include "player/heroes/HeroDataManager.h"
#include "screens/bag/ItemCellUI.h"
#include "screens/bag/ItemSellUI.h"
#include "screens/hero/HeroInfoUI.h"
#include "screens/hero/HeroSelectUI.h"
#include "screens/hero/guide/HeroGuideUI.h"
#include "ui/TipUIMgr.h"
#include "ui/UIHelpers.h"
#include "ui/widgets/CUIButton.h"

#include <optional>

namespace
{
// The count of rewards takes the four bytes at 8, so the records begin at 12. Each holds three
// four-byte fields: kind, id and amount.
constexpr size_t kBoxRewardsAt = 12;
constexpr size_t kBoxRewardSize = 12;
constexpr uint32_t kCommonResource = 1;

constexpr const char* kDetailLabels[] = {"m_pTextItemName", "m_pTextItemHaveCount", "m_pTextItemInfo",
                                         "m_pTextSellCost"};

BagManager& bag()
{
    return *BagManager::singleton();
}

// Gives nothing when the table that the kind points to lacks the id, so the caller skips that
// reward and goes on with the next.
std::optional<TextInfo> boxRewardTip(uint32_t kind, int id, uint32_t amount)
{
    if (kind == kCommonResource)
    {
        if (const AttributeData* resource = UICommonIconConfig::singleton()->getUIIconByID(id))
            return localised("h_itemuse_cue5", textOf(resource->tid), amount);
        return std::nullopt;
    }
    // Any other kind is taken for an item. This text takes the amount before the name, the other
    // way round from the resource text.
    if (const ItemConfig* item = ItemConfigMgr::singleton()->getItemConfig(id))
        return localised("h_itemuse_cue6", amount, textOf(item->nameId));
    return std::nullopt;
}
} // namespace

BagUI::BagUI()
{
    // Registered for the object's whole life and not per opening, so rewards are told even while
    // the bag is closed.
    NetMessage::Instance()->RegisterListener(MsgId::BoxOpened, this, &BagUI::onRespOpenBox);
}

BagUI::~BagUI()
{
    // onClose drops this listener too; doing it here covers an object destroyed without a close,
    // since the callbacks hold `this`.
    bag().unRegisterItemDataChangedListener(this);
    NetMessage::Instance()->UnregisterListener(this);
}

void BagUI::bindController(UIMembers& members)
{
    members.onTap(closeButtonOrSay(members, "m_pCloseButton"), [this] { closeUI(false); });
    members.onTap(members.find<CUIButton>("m_BtnSell"), [this] { onSellButtonClicked(); });
    members.onTap(members.find<CUIButton>("m_Btnused"), [this] { onUsedButtonClicked(); });
    members.onTap(members.find<CUIButton>("m_BtnCheck"), [this] { onCheckButtonClicked(); });
    // The layout counts its tabs from 1 and the show types count from 0: a tap on m_BtnTab_1 shows
    // type 0. The tab is captured by value because the loop variable is gone when the tap comes.
    for (int tab = 1; tab <= kTabCount; ++tab)
    {
        members.onTap(members.find<CUIButton>(numbered("m_BtnTab_", tab)), [this, tab] { onShowTypeChanged(tab - 1); });
        members[numbered("m_TextTab_", tab)].localise();
    }
    members.localise({"m_pTextSell", "m_pTextUsed", "m_pTextSellText", "m_pTextTitle", "m_pTextCheck"});

    // Cleared first, so that a layout without the list root leaves no table from an earlier
    // opening. The other methods test for null before they use it.
    m_pTableView = nullptr;
    if (engine::Node* root = members.find("m_pListViewRoot"))
    {
        m_pTableView = CUITableView::create(this, root->getContentSize());
        root->addChild(m_pTableView);
        m_pTableView->setDirection(CUIScrollView::Direction::Vertical);
        m_pTableView->setVerticalFillOrder(CUITableView::VerticalFillOrder::TopDown);
        m_pTableView->setPosition({0, 0});
    }
}

void BagUI::initData()
{
    bag().registerItemDataChanged(
        this, [this](const ClientItemInfo* item) { onAddItem(item); },
        [this](const ClientItemInfo* item) { onDeleteItem(item); },
        [this](const ClientItemInfo* item) { onItemDataChanged(item); });

    if (const engine::Node* root = members().probe("m_pListViewRoot"))
        m_rowSize.width = root->getContentSize().width;
    // This tile is never added to the tree; it only lends its size. A list 500 wide with tiles 120
    // wide gives 500 / 120 = 4 per row, and tableCellAtIndex splits the 20 left over between the
    // two sides.
    if (const ItemCellUI* probe = ItemCellUI::createItemCell(nullptr, SC_INVALID_ITEM_ID))
    {
        const engine::Size& tile = probe->getContentSize();
        m_rowSize.height = tile.height;
        m_nItemsPerRow = tile.width > 0 ? static_cast<int>(m_rowSize.width / tile.width) : 0;
    }
    // Has to follow the measuring, since the table takes its row count and row size from the
    // values just set.
    if (m_pTableView)
        m_pTableView->reloadData();
    _setCurrentSelectItemID(_firstItemToSelect());
    onShowTypeChanged(m_nShowType);
}

void BagUI::onClose()
{
    bag().unRegisterItemDataChangedListener(this);
    m_pTableView = nullptr;
}

void BagUI::onShowTypeChanged(int type)
{
    m_nShowType = type;
    if (m_pTableView)
        m_pTableView->reloadData();
    // With the bag empty the selection stays, and the panel hides.
    const int first = _firstItemToSelect();
    _setCurrentSelectItemID(first != SC_INVALID_ITEM_ID ? first : m_nSelectedItemID);
    // Each tab has two pictures, of which one shows. Type 2 shows m_pImgTabHightLight_3, and the
    // normal pictures of tabs 1, 2 and 4.
    for (int tab = 0; tab < kTabCount; ++tab)
    {
        member(numbered("m_pImgTabNormal_", tab + 1)).setVisible(tab != type);
        member(numbered("m_pImgTabHightLight_", tab + 1)).setVisible(tab == type);
    }
}

int BagUI::_firstItemToSelect() const
{
    const std::vector<int>& shown = bag().getClientItemIDListByType(m_nShowType);
    if (!shown.empty())
        return shown.front();
    // Because of this fallback the selected item need not be among the tiles shown: an empty tab
    // still fills the panel.
    const std::vector<int>& all = bag().getClientItemIDList();
    return all.empty() ? SC_INVALID_ITEM_ID : all.front();
}

// Records the selection only for an item that the bag holds. Any other id hides the labels, the
// icon and the buttons but leaves m_nSelectedItemID as it was, which is why the button handlers
// look the item up again.
void BagUI::_setCurrentSelectItemID(int itemId)
{
    const ClientItemInfo* item = itemId != SC_INVALID_ITEM_ID ? bag().getClientItemInfoByID(itemId) : nullptr;
    for (const char* label : kDetailLabels)
        member(label).bitmapFontLabel().setVisible(item != nullptr);
    member("m_pImgItemIcon").plainSprite().setVisible(item != nullptr);
    for (const char* button : {"m_BtnSell", "m_Btnused", "m_BtnCheck"})
        member(button).uiButton().setVisible(item != nullptr);
    if (!item)
        return;
    const ItemConfig& config = *item->config;

    member("m_pImgItemIcon").plainSprite().setPicture(config.iconFile);
    member(kDetailLabels[0]).bitmapFontLabel().format(textOf(config.nameId));
    member(kDetailLabels[1]).bitmapFontLabel().format(item->count);
    member(kDetailLabels[2]).bitmapFontLabel().format(textOf(config.depictId));
    member(kDetailLabels[3]).bitmapFontLabel().format(config.sale.second);
    // The loop above showed all three buttons. Selling stays open for any item, using depends on
    // the item's own flag, and checking is for hero shards.
    member("m_Btnused").uiButton().setVisible(config.use);
    member("m_BtnCheck").uiButton().setVisible(config.type == ItemConfig::HeroShard);

    m_nSelectedItemID = itemId;
    bag().setCurrentSelectedItemID(itemId);
    ItemCellUI::setItemQuality(members().probe("m_pImgQualityBg"), itemId, ItemCellUI::SC_DEFAULT_ITEM_BG_PATH);
}

void BagUI::onItemCellClicked(int itemId)
{
    _setCurrentSelectItemID(itemId);
}

void BagUI::onUsedButtonClicked()
{
    // The item may have gone since it was selected, as onDeleteItem leaves the selection alone.
    // The tap then selects the first item and uses nothing.
    const ClientItemInfo* item = bag().getClientItemInfoByID(m_nSelectedItemID);
    if (!item || !item->config->use)
    {
        _setCurrentSelectItemID(_firstItemToSelect());
        return;
    }
    switch (item->config->type)
    {
    case ItemConfig::HeroExp:
        HeroSelectUI::singleton()->showUI(false);
        break;
    case ItemConfig::Box:
        // One box for each tap. The three fields fill bytes 8 to 19 of the 20-byte frame.
        MessageWriter(MsgId::UseItem, 20).i32(8, /*hero*/ 0).i32(12, item->id).i32(16, /*count*/ 1).send();
        break;
    default:
        break;
    }
}

void BagUI::onSellButtonClicked()
{
    if (!bag().getClientItemInfoByID(m_nSelectedItemID))
        return;
    ItemSellUI::singleton()->showUI(false);
    // onSetItemID writes into the dialog's widgets, so it comes after showUI.
    ItemSellUI::singleton()->onSetItemID(m_nSelectedItemID);
}

void BagUI::onCheckButtonClicked()
{
    HeroDataManager& heroes = *HeroDataManager::singleton();
    const int heroId = heroes.getHeroIDByHeroClipItemID(m_nSelectedItemID);
    const ClientHeroInfo* hero = heroes.getHeroInfoByID(heroId);
    if (!hero)
        return;
    // An active hero opens its own screen; one not yet active opens the guide, which is given the
    // shards held and the shards needed.
    if (hero->isActive())
    {
        HeroInfoUI::singleton()->showUI(false);
        HeroInfoUI::singleton()->setHeroID(heroId, true);
        return;
    }
    HeroGuideUI& guide = *HeroGuideUI::singleton();
    guide.showUI(false);
    guide.setShardItemID(HeroGuideUI::ShardType::Hero, hero->getShardItemID(), heroId, 0, hero->getShardCount(),
                         hero->getNeedShardCount());
    guide.setModlePath(hero->getHeroBodyPaht().c_str());
}

void BagUI::onAddItem(const ClientItemInfo* item)
{
    if (!item || !isVisible())
        return;
    if (m_pTableView)
        m_pTableView->reloadData();
    // The new item can already be the selected one, because a deletion leaves its id standing.
    // Showing the tab anew then moves the selection to the tab's first item.
    if (item->id == m_nSelectedItemID)
        onShowTypeChanged(m_nShowType);
}

// The panel goes on showing the item that has gone, until another is chosen.
void BagUI::onDeleteItem(const ClientItemInfo* item)
{
    if (!item || !isVisible())
        return;
    if (m_pTableView)
        m_pTableView->reloadData();
}

void BagUI::onItemDataChanged(const ClientItemInfo* item)
{
    if (!item || !isVisible())
        return;
    // The panel is left as it is: its count is brought up to date when the item is chosen again.
    _reloadKeepingOffset();
}

// Puts the scroll position back after a reload, without animation, so that a changed count does
// not move the list under the player. The x offset grows by the width lost: 500 before and 480
// after adds 20. An empty size beforehand means that there is no position to keep.
void BagUI::_reloadKeepingOffset()
{
    if (!m_pTableView)
        return;
    const engine::Size before = m_pTableView->getContentSize();
    const engine::Point offset = m_pTableView->getContentOffset();
    m_pTableView->reloadData();
    if (before.width != 0 || before.height != 0)
    {
        const float shift = before.width - m_pTableView->getContentSize().width;
        m_pTableView->setContentOffset({offset.x + shift, offset.y}, false);
    }
}

void BagUI::onRespOpenBox(const char* frame)
{
    if (!frame)
        return;
    const MessageReader msg(frame);
    // With a count of 2 the records lie at bytes 12 to 23 and 24 to 35. Each known reward gets a
    // tip of its own.
    for (const MessageReader reward : msg.records(kBoxRewardsAt, kBoxRewardSize, msg.u32(8)))
    {
        if (const std::optional<TextInfo> tip =
                boxRewardTip(reward.u32(0), /*id*/ reward.i32(4), /*amount*/ reward.u32(8)))
            TipUIMgr::singleton()->showSystemTip(*tip);
    }
}

unsigned BagUI::numberOfCellsInTableView(CUITableView*)
{
    // Mended: a list narrower than one tile divided by zero.
    if (m_nItemsPerRow <= 0)
        return 0;
    const size_t items = bag().getClientItemIDListByType(m_nShowType).size();
    const auto perRow = static_cast<size_t>(m_nItemsPerRow);
    // Rounds up so that a part-filled row counts: 9 items at 4 per row give (9 + 3) / 4 = 3 rows.
    return static_cast<unsigned>((items + perRow - 1) / perRow);
}

CUITableViewCell* BagUI::tableCellAtIndex(CUITableView* table, unsigned row)
{
    // A dequeued cell still carries the tiles of the row it showed before. They are found by their
    // slot number and filled again, and only missing ones are created.
    CUITableViewCell* cell = table->dequeueCell();
    if (!cell)
        cell = CUITableViewCell::create();
    const std::vector<int>& ids = bag().getClientItemIDListByType(m_nShowType);
    const int perRow = m_nItemsPerRow;
    const size_t first = static_cast<size_t>(row) * static_cast<size_t>(std::max(perRow, 0));
    if (perRow <= 0 || first >= ids.size())
        return cell;

    int slot = 0;
    for (; slot < perRow && first + static_cast<size_t>(slot) < ids.size(); ++slot)
    {
        auto* tile = dynamic_cast<ItemCellUI*>(cell->getChildByTag(slot));
        if (!tile)
        {
            tile = ItemCellUI::createItemCell(nullptr, SC_INVALID_ITEM_ID);
            if (!tile)
                continue;
            const float width = tile->getContentSize().width;
            tile->setAnchorPoint({0.5f, 0});
            // Centres the row, measured to the middle of each tile: with a width of 500 and four
            // tiles of 120, slot 0 stands at 10 + 60 = 70 and the next ones at 190, 310 and 430.
            tile->setPosition({(m_rowSize.width - static_cast<float>(perRow) * width) / 2 + width / 2 +
                                   static_cast<float>(slot) * width,
                               0});
            tile->ignoreAnchorPointForPosition(false);
            // The slot serves as drawing order and as tag; the tag is what getChildByTag looks for
            // here and below.
            cell->addChild(tile, slot, slot);
            // Set once per tile. The tile passes on the id it holds when tapped, so filling it
            // again needs no new listener.
            tile->setItemCellClickedListener(this, [this](int itemId) { onItemCellClicked(itemId); });
        }
        tile->setVisible(true);
        tile->setItemID(ids[first + static_cast<size_t>(slot)]);
    }
    // Goes on from the slot where filling stopped. A last row with 1 item of 4 hides slots 1 to 3,
    // which may hold tiles from a fuller row; the fill loop shows them again when needed.
    for (; slot < perRow; ++slot)
    {
        if (engine::Node* tile = cell->getChildByTag(slot))
            tile->setVisible(false);
    }
    return cell;
}
