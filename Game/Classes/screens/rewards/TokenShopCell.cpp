/*
 * Draws one good of a shelf and turns a tap on it into a purchase request. A cell is made once and
 * can be given another good through setItemIndex, which rewrites the look and then stores index
 * and shelf. The tap handler works from that stored pair and looks the good up afresh, so no
 * pointer into the shelf's goods is kept between calls.
 */
#include "screens/rewards/TokenShopCell.h"

#include "data/items/ItemConfigMgr.h"
#include "net/MessageWriter.h"
#include "player/tokens/TokenShopManager.h"
#include "screens/bag/ItemCellUI.h"
#include "screens/rewards/TokenShelf.h"
#include "screens/rewards/TokenShopUI.h"
#include "ui/widgets/CUIButton.h"

namespace
{
constexpr int kArenaTokenIcon = 10;
constexpr int kMapTokenIcon = 9;
} // namespace

TokenShopCell::TokenShopCell()
{
    setTouchEnabled(true);
}

TokenShopCell* TokenShopCell::createCell(int index, int showType)
{
    TokenShopCell* cell = engine::make<TokenShopCell>();
    // The layout has to be loaded first, because setItemIndex writes to members that come from it.
    if (!cell->initialize())
        return nullptr;
    cell->setItemIndex(index, showType);
    return cell;
}

bool TokenShopCell::initialize()
{
    return loadLayoutAtCorner(SC_CCB_FILE_PATH);
}

void TokenShopCell::bindController(UIMembers& members)
{
    members.onTap("m_pBtnTokenItemCell", [this] { onCellClicked(); });
}

void TokenShopCell::setItemIndex(int index, int showType)
{
    const TokenItemInfo* good = token_shelf::goodAt(showType, index);
    if (!good)
    {
        // Clearing the pair keeps a reused cell from buying the good it showed before.
        m_nItemIndex = -1;
        m_nShowType = 0;
        return;
    }
    ItemCellUI::setItemQuality(member("m_pImgQuality").node(), good->itemId, ItemCellUI::SC_DEFAULT_ITEM_BG_PATH);
    // Any shelf but the arena's shows the world map's token.
    const int token = showType == TokenShopManager::kArenaShelf ? kArenaTokenIcon : kMapTokenIcon;
    member("m_pImgIconTpye").plainSprite().setPicture(token_shelf::iconOf(token));
    member("m_pImgItemIcon").plainSprite().setPicture(good->config->iconFile);
    member("m_pTextIteName").bitmapFontLabel().format(textOf(good->config->nameId));
    // The warning colour uses the same comparison as the tap: with 30 tokens a price of 31 is
    // marked, a price of 30 is not.
    member("m_pTextItemCost").bitmapFontLabel().format(good->price).warnIf(token_shelf::owned(token) < good->price);
    member("m_pTextItemValue").bitmapFontLabel().format(good->count);

    member("m_pImgSoldOut").hide();
    // Grey and mark are set from the flag on each call, so a cell that showed a bought good
    // returns to normal when it gets an unbought one.
    CUIButton::setGray(good->bought, this);
    member("m_pImgSoldOut").setVisible(good->bought);
    m_nItemIndex = index;
    m_nShowType = showType;
}

// The bought flag is not asked: the server decides.
void TokenShopCell::onCellClicked() const
{
    const TokenItemInfo* good = token_shelf::goodAt(m_nShowType, m_nItemIndex);
    if (!good)
        return;
    if (token_shelf::owned(token_shelf::resourceOf(m_nShowType)) >= good->price)
    {
        MessageWriter(MsgId::BuyTokenGood, 16).i32(8, m_nItemIndex).i32(12, m_nShowType).send();
        return;
    }
    // Confirming closes the shop; declining leaves it open with nothing sent.
    token_shelf::showShortOfTokens(m_nShowType, token_shelf::resourceOf(m_nShowType), /*nameTwice*/ true,
                                   [] { TokenShopUI::singleton()->closeUI(false); });
}
