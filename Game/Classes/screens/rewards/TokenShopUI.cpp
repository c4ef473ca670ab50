/*
 * Runs the token shop dialog: it asks the server for a shelf, lays the goods out in columns and
 * redraws when the manager or the player reports a change. show stores the shelf, bindController
 * makes the table, and initData measures a good, fills the table and registers the listeners that
 * onClose removes. The table then calls back for its column count and its columns, which are read
 * from the manager each time. Reports about other shelves are ignored, since the stored shelf
 * decides what is on screen.
 */
#include "screens/rewards/TokenShopUI.h"

#include "net/MessageWriter.h"
#include "player/Player.h"
#include "player/tokens/TokenShopManager.h"
#include "screens/rewards/TokenCheckUI.h"
#include "screens/rewards/TokenShelf.h"
#include "screens/rewards/TokenShopCell.h"
#include "screens/shop/ShopUI.h"
#include "ui/UIHelpers.h"
#include "ui/notices/CFloatTipLayer.h"
#include "ui/widgets/CUIButton.h"
#include "ui/widgets/CUILayer.h"

#include <algorithm>
#include <cstdio>

namespace
{
TokenShopManager& shops()
{
    return *TokenShopManager::singleton();
}

// Pads to two digits, 5 giving "05", and lets longer numbers through whole, 123 giving "123".
// Sixteen bytes hold any int.
std::string twoDigits(int value)
{
    char text[16];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}
} // namespace

void TokenShopUI::show(int shelf)
{
    // The shelf is stored before opening because initData reads it for the title, the icon, the
    // prices and the goods.
    m_nShowType = shelf;
    showUI(false);
    MessageWriter(MsgId::GetTokenShelf, 12).i32(8, shelf).send();
}

void TokenShopUI::bindController(UIMembers& members)
{
    members.onTap(closeButtonOrSay(members, "m_pCloseButton"), [this] { closeUI(false); });
    members.onTap("m_pBtnRefresh", [this] { onRefreshButtonClicked(); });
    // Stays null when the layout has no list, which is why later uses of the table test it first.
    m_pTableView = nullptr;
    if (engine::Node* list = members.find("m_pListView"))
    {
        // For now this is the size of the whole list; initData keeps the height and narrows the
        // width to that of one good.
        m_cellSize = list->getContentSize();
        m_pTableView = CUITableView::create(this, m_cellSize);
        list->addChild(m_pTableView);
        m_pTableView->setDirection(CUIScrollView::Direction::Horizontal);
        m_pTableView->setPosition({0, 0});
    }
}

void TokenShopUI::initData()
{
    // A throwaway cell, never added to the dialog, is made just to measure a good. With a list 400
    // high and goods 190 high, the division drops the fraction and gives 2 per column. A height of
    // 0 gives 0 per column, and the table then reports no columns.
    if (const TokenShopCell* probe = TokenShopCell::createCell(0, m_nShowType))
    {
        const engine::Size& good = probe->getContentSize();
        m_nItemsPerColumn = good.height > 0 ? static_cast<int>(m_cellSize.height / good.height) : 0;
        m_cellSize.width = good.width;
    }
    // Must follow the measuring, as both the column count and the column width depend on it.
    if (m_pTableView)
        m_pTableView->reloadData();

    // All three registrations are keyed by this dialog and capture it, so each needs its
    // counterpart in onClose.
    shops().registerCallBack(this, [this](int shelf, TokenShopManager::Change change) {
        onTokenShopRefresh(shelf, static_cast<int>(change));
    });
    shops().registerRefreshTimeCallback(this,
                                        [this](int shelf, int seconds) { onTokenRefreshTimeUpdate(shelf, seconds); });
    GetMainPlayer()->registerPlayerDataChangedListener(
        this, [this](E_UpdatePlayerType type, int, int) { onPlayerAttributeChanged(type); });

    const bool isArena = m_nShowType == TokenShopManager::kArenaShelf;
    const bool isShelf = isArena || m_nShowType == TokenShopManager::kWorldMapShelf;
    if (isShelf)
    {
        member("m_pImgTokenIcon").plainSprite().setPicture(token_shelf::iconOf(token_shelf::resourceOf(m_nShowType)));
        if (auto* hint = members().find<CUILayer>("m_pBtnHoveringToken"))
        {
            // Weak references let the touch handler find out that either node has gone, instead of
            // keeping them alive or using a dead pointer.
            engine::WeakRef<CUILayer> button = hint;
            engine::WeakRef<CUILayer> holder =
                members().find<CUILayer>(isArena ? "m_pNodeHoveringTokenArena" : "m_pNodeHoveringTokenBossdom");
            hint->setTouchDownDelegate([button, holder] {
                if (button && holder)
                    CFloatTipLayer::onShowHint(button, holder, false);
            });
        }
    }
    member("m_pTextTitle")
        .bitmapFontLabel()
        .setTextKey(isArena   ? SC_ARENN_TITLE_TID
                    : isShelf ? SC_ORBITMAP_TITLE_TID
                              : "");
    _showTokens();
    _showRefreshCost();
    onTokenRefreshTimeUpdate(m_nShowType, shops().getRefreshTime(m_nShowType));
}

// Drops the table and the listeners together, so no later report reaches a closed dialog through
// them.
void TokenShopUI::onClose()
{
    if (m_pTableView)
        m_pTableView->removeFromParent();
    m_pTableView = nullptr;
    shops().unregisterCallBack(this);
    shops().unregisterRefresTimeCallback(this);
    GetMainPlayer()->unregisterPlayerDataChangedListener(this);
}

void TokenShopUI::_showTokens() const
{
    member("m_pTextTokenValue").bitmapFontLabel().format(token_shelf::owned(token_shelf::resourceOf(m_nShowType)));
}

// Filled once per opening: a shelf that has not come yet shows its unknown price, -1.
void TokenShopUI::_showRefreshCost() const
{
    member("m_pBtnRefreshBtn").bitmapFontLabel().format(shops().getRefreshCost(m_nShowType));
}

void TokenShopUI::onTokenRefreshTimeUpdate(int showType, int seconds)
{
    if (showType != m_nShowType)
        return;
    // Splits the seconds into three fields: 3725 gives 1 hour, 62 - 60 = 2 minutes and 5 seconds,
    // shown as 01, 02 and 05.
    const int hours = seconds / 3600;
    member("m_pTextRefreshTime")
        .bitmapFontLabel()
        .format(twoDigits(hours), twoDigits(seconds / 60 - 60 * hours), twoDigits(seconds % 60));
}

void TokenShopUI::onTokenShopRefresh(int showType, int reason)
{
    if (showType != m_nShowType)
        return;
    switch (static_cast<TokenShopManager::Change>(reason))
    {
    case TokenShopManager::Change::GoodsReplaced:
        if (m_pTableView)
            m_pTableView->reloadData();
        break;
    case TokenShopManager::Change::GoodBought:
        // Reloads but keeps the player's place, measured from the far end of the content. If the
        // width falls from 1000 to 800 at offset -300, the shift is 200 and the new offset -100,
        // so the end stays at 700. With an unchanged width the offset is simply put back.
        if (m_pTableView)
        {
            const engine::Size before = m_pTableView->getContentSize();
            const engine::Point offset = m_pTableView->getContentOffset();
            m_pTableView->reloadData();
            // An empty size before the reload means there was no place to keep.
            if (before.width != 0 || before.height != 0)
            {
                const float shift = before.width - m_pTableView->getContentSize().width;
                m_pTableView->setContentOffset({offset.x + shift, offset.y}, false);
            }
        }
        TokenCheckUI::singleton()->closeUI(false);
        break;
    }
}

void TokenShopUI::onPlayerAttributeChanged(E_UpdatePlayerType type)
{
    // Other player changes do not affect prices or balance here, so they cost no reload.
    if (type != E_UpdatePlayerType::ArenaTokens && type != E_UpdatePlayerType::OrbitTokens)
        return;
    _showTokens();
    // A new balance can change which prices are marked as too high. Going through the GoodBought
    // case redraws them without losing the scroll position, and closes the detail dialog, whose
    // figures are not updated.
    onTokenShopRefresh(m_nShowType, static_cast<int>(TokenShopManager::Change::GoodBought));
}

// There is no free renewal: a price of 0 still asks.
void TokenShopUI::onRefreshButtonClicked()
{
    const int price = shops().getRefreshCost(m_nShowType);
    // Only a confirmed purchase asks the server for new goods. Being short of gems closes this
    // dialog, and any other result leaves it as it was.
    ShopUI::showBuyGemUI(price, localised("message_9"), localised("Token_refresh_check", price),
                         [this](ShopUI::eBuyResourceResult result) {
                             if (result == ShopUI::eBuyResourceResult::Confirmed)
                                 MessageWriter(MsgId::RenewTokenShelf, 12).i32(8, m_nShowType).send();
                             else if (result == ShopUI::eBuyResourceResult::ShortOfGems)
                                 closeUI(false);
                         });
}

unsigned TokenShopUI::numberOfCellsInTableView(CUITableView*)
{
    const TokenShopManager::Goods* goods = shops().getTokenItemsByShowType(m_nShowType);
    if (m_nItemsPerColumn <= 0 || !goods)
        return 0;
    const auto perColumn = static_cast<size_t>(m_nItemsPerColumn);
    // Rounds up so that a partly filled column counts: 7 goods at 2 per column give (7 + 1) / 2 =
    // 4. The test above also keeps this from dividing by 0.
    return static_cast<unsigned>((goods->size() + perColumn - 1) / perColumn);
}

CUITableViewCell* TokenShopUI::tableCellAtIndex(CUITableView* table, unsigned column)
{
    // A column that scrolled out may come back here with its goods still attached, so the code
    // below refills these before making new ones.
    CUITableViewCell* cell = table->dequeueCell();
    if (!cell)
    {
        cell = CUITableViewCell::create();
        cell->setContentSize(m_cellSize);
    }
    const TokenShopManager::Goods* goods = shops().getTokenItemsByShowType(m_nShowType);
    const int perColumn = m_nItemsPerColumn;
    // Goods that belong to earlier columns: at 2 per column, column 3 skips 6. A negative count is
    // raised to 0 before the cast, which would otherwise turn it into a huge number.
    const size_t skipped = static_cast<size_t>(column) * static_cast<size_t>(std::max(perColumn, 0));
    if (!goods || perColumn <= 0 || skipped >= goods->size())
        return cell;

    auto good = std::next(goods->begin(), static_cast<std::ptrdiff_t>(skipped));
    int slot = 0;
    for (; slot < perColumn && good != goods->end(); ++slot, ++good)
    {
        // Each good is tagged with its slot, which is how a reused column finds it again.
        auto* shown = dynamic_cast<TokenShopCell*>(cell->getChildByTag(slot));
        if (!shown)
        {
            // The arguments hardly matter, since setItemIndex gives the cell its real good right
            // after.
            shown = TokenShopCell::createCell(0, 0);
            if (!shown)
                continue;
            const float height = shown->getContentSize().height;
            shown->setAnchorPoint({0.5f, 0});
            // Centres the stack by splitting the spare height: 400 with two goods of 190 leaves
            // 20, so slot 0 sits at y 10 and slot 1 at y 200.
            shown->setPosition(
                {m_cellSize.width * 0.5f, height * static_cast<float>(slot) +
                                              (m_cellSize.height - height * static_cast<float>(perColumn)) * 0.5f});
            shown->ignoreAnchorPointForPosition(false);
            cell->addChild(shown, slot, slot);
        }
        // The key is passed, not the position in the container, because the key is what lookups
        // and purchase messages use.
        shown->setItemIndex(good->first, m_nShowType);
        shown->setVisible(true);
    }
    // A reused column may have been fuller: with 7 goods at 2 per column, the last one hides its
    // slot 1. Hidden goods stay attached for the next use.
    for (; slot < perColumn; ++slot)
    {
        if (engine::Node* unused = cell->getChildByTag(slot))
            unused->setVisible(false);
    }
    return cell;
}
