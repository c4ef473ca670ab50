/*
 * Fills the detail dialog for one good and sends its purchase. onSetItemIndex looks the good up
 * through token_shelf, writes the labels and keeps only its shelf and index. The buy button looks
 * it up again from those two, so price and balance are judged as they stand at the tap. The tap
 * ends in a purchase message or in the box for players short of tokens.
 */
#include "screens/rewards/TokenCheckUI.h"

#include "data/items/ItemConfigMgr.h"
#include "net/MessageWriter.h"
#include "player/bag/BagManager.h"
#include "player/tokens/TokenShopManager.h"
#include "screens/rewards/TokenShelf.h"
#include "screens/rewards/TokenShopUI.h"
#include "ui/UIHelpers.h"
#include "ui/widgets/CUIButton.h"

void TokenCheckUI::bindController(UIMembers& members)
{
    members.onTap(closeButtonOrSay(members, "m_pBtnClose"), [this] { closeUI(false); });
    members.onTap("m_pBtnBuy", [this] { onBuyButtonClicked(); });
}

// What the bag holds and what the player can pay are taken now, and not followed.
void TokenCheckUI::onSetItemIndex(int showType, int index)
{
    const TokenItemInfo* good = token_shelf::goodAt(showType, index);
    if (!good)
    {
        // With no good found, the earlier pair is dropped, so the buy button cannot act on a good
        // shown before; the labels keep their old text.
        m_nShowType = 0;
        m_nItemIndex = -1;
        return;
    }
    member("m_pTextHaveValue").bitmapFontLabel().format(BagManager::singleton()->getItemCount(good->itemId));
    member("m_pTextItemValue").bitmapFontLabel().format(good->count);
    const int tokens = token_shelf::resourceOf(showType);
    member("m_pTextTitle")
        .bitmapFontLabel()
        .setTextKey(showType == TokenShopManager::kWorldMapShelf ? SC_ORBITMAP_TITLE_TID : SC_ARENN_TITLE_TID);
    // resourceOf gives 0 for a shelf it does not know, and the icon in place then stays.
    if (tokens != 0)
        member("m_pImgCurrencyIcon").plainSprite().setPicture(token_shelf::iconOf(tokens));
    member("m_pTextItemCost").bitmapFontLabel().format(good->price).warnIf(token_shelf::owned(tokens) < good->price);
    member("m_pTextItemName").bitmapFontLabel().format(textOf(good->config->nameId));
    member("m_pTextItemInfo").bitmapFontLabel().format(textOf(good->config->depictId));
    member("m_pImgItemIcon").plainSprite().setPicture(good->config->iconFile);
    member("m_pBtnBuy").uiButton().setEnabled(!good->bought, true);
    m_nShowType = showType;
    m_nItemIndex = index;
}

void TokenCheckUI::onBuyButtonClicked()
{
    const TokenItemInfo* good = token_shelf::goodAt(m_nShowType, m_nItemIndex);
    if (!good)
        return;
    const int tokens = token_shelf::resourceOf(m_nShowType);
    // An exact balance is enough: 50 tokens buy a good priced 50, 49 bring up the box.
    if (token_shelf::owned(tokens) >= good->price)
    {
        MessageWriter(MsgId::BuyTokenGood, 16).i32(8, m_nItemIndex).i32(12, m_nShowType).send();
        return;
    }
    token_shelf::showShortOfTokens(m_nShowType, tokens, /*nameTwice*/ false, [this] {
        TokenShopUI::singleton()->closeUI(false);
        closeUI(false);
    });
}
