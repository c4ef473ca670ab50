/*
 * Sells shields for gems. A tap compares the card's price with the player's gems and opens either
 * a price box or the shortage box; both lead to reqBuyProtect once the purchase is confirmed.
 */
#include "screens/shop/ShopProtectSubUI.h"

#include "net/MessageWriter.h"
#include "player/Player.h"
#include "screens/shop/ShopBuildCell.h"

int ShopProtectSubUI::cardCount() const
{
    return m_page ? static_cast<int>(m_page->protectItems.size()) : 0;
}

void ShopProtectSubUI::fillItemCard(ShopBuildCell& card, int index)
{
    card.initForProtect(index, m_page->protectItems[index]);
}

void ShopProtectSubUI::onCellClicked(int index)
{
    if (index < 0 || index >= cardCount())
        return;
    const auto [price, duration] = m_page->protectItems[index].param;
    if (price <= GetMainPlayer()->GetCredit())
    {
        showPriceBox(localised("t_shop_note_time_title"), localised("t_shop_note_time_text", duration),
                     "t_shop_note_time_btn", price, [this, index] { reqBuyProtect(index); });
        return;
    }

    showGemShortage(price, [this, index](eBuyResourceResult result) {
        if (result == eBuyResourceResult::Confirmed)
            reqBuyProtect(index);
        else if (result == eBuyResourceResult::ShortOfGems)
            closeUI(true); // The gem page has taken its place.
    });
}

void ShopProtectSubUI::reqBuyProtect(int index)
{
    // The boxes hand back only an index, and init may have set another page record meanwhile, so
    // the range is checked again.
    if (index < 0 || index >= cardCount())
        return;
    // Two four-byte fields at 12 and 16 fill the message to its 20 bytes.
    MessageWriter(MsgId::BuyShield, 20).i32(12, index).i32(16, m_page->protectItems[index].shopId).send();
    initData();
}
