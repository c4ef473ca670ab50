/*
 * Lets the player pick how many pieces of one item to sell, then sends the request. The three
 * count buttons go through _changeCount, which reads the bag afresh, so the limits follow what is
 * held at the tap and not at the opening. _showCount then brings the labels and the buttons' state
 * in line with the new count.
 */
#include "screens/bag/ItemSellUI.h"

#include "data/items/ItemConfigMgr.h"
#include "net/MessageWriter.h"
#include "player/bag/BagManager.h"
#include "ui/TipUIMgr.h"
#include "ui/UIHelpers.h"
#include "ui/widgets/CUIButton.h"

#include <algorithm>
#include <climits>

namespace
{
// Mended: count times price could overflow into a negative income.
int incomeOf(int count, int unitPrice)
{
    // The product is made in 64 bits and then limited: 100,000 pieces at 30,000 make
    // 3,000,000,000, which becomes 2,147,483,647. A product below zero becomes 0.
    return static_cast<int>(std::clamp<long long>(static_cast<long long>(count) * unitPrice, 0, INT_MAX));
}
} // namespace

void ItemSellUI::bindController(UIMembers& members)
{
    members.onTap(closeButtonOrSay(members, "m_pCloseButton"), [this] { closeUI(false); });
    members.onTap("m_pBtnCutDown", [this] { onCutDownBtnClicked(); });
    members.onTap("m_pBtnAddItem", [this] { onAddCountBtnClicked(); });
    members.onTap("m_pBtnAllSellButton", [this] { onSellAllBtnClicked(); });
    members.onTap("m_pBtnSellButton", [this] { onSellBtnClicked(); });
    members.localise({"m_pTextAllSellButton", "m_pTextSellButton", "m_pTextIncomeInfo", "m_pTextSellPriseText",
                      "m_pTextSellInfo", "m_pTextmain_button_close"});
}

void ItemSellUI::onSetItemID(int itemId)
{
    m_nItemID = itemId;
    const ClientItemInfo* item = BagManager::singleton()->getClientItemInfoByID(itemId);
    if (!item)
        return;
    // The dialog is one shared object and would otherwise keep the count chosen for the item
    // before.
    m_nCount = 1;
    const ItemConfig& config = *item->config;
    member("m_pImgItemIcon").plainSprite().setPicture(config.iconFile);
    member("m_pTextItemName").bitmapFontLabel().format(textOf(config.nameId));
    member("m_pTextHaveValue").bitmapFontLabel().format(item->count);
    // In `sale`, first is the currency and second the price of one piece.
    member("m_pTextSellPrise").bitmapFontLabel().format(config.sale.second);
    _showCount(item->count, config.sale.second);
}

void ItemSellUI::onCutDownBtnClicked()
{
    // Only the floor holds here: a count above what the bag holds now steps down one at a time.
    _changeCount([](int count, int) { return std::max(count - 1, 1); });
}

void ItemSellUI::onAddCountBtnClicked()
{
    // Also corrects a count that the bag no longer covers: at 8 chosen and 5 held, min(9, 5) gives
    // 5 in one tap.
    _changeCount([](int count, int held) { return std::min(count + 1, held); });
}

void ItemSellUI::onSellAllBtnClicked()
{
    _changeCount([](int, int held) { return held; });
}

// `change` is a plain function pointer, so the lambdas passed in cannot capture anything and work
// from their two arguments alone.
void ItemSellUI::_changeCount(int (*change)(int count, int held))
{
    const ClientItemInfo* item = BagManager::singleton()->getClientItemInfoByID(m_nItemID);
    if (!item)
        return;
    m_nCount = change(m_nCount, item->count);
    _showCount(item->count, item->config->sale.second);
}

void ItemSellUI::_showCount(int held, int unitPrice) const
{
    member("m_pTextSellValue").bitmapFontLabel().format(m_nCount, held);
    member("m_pTextIncomeValue").bitmapFontLabel().format(incomeOf(m_nCount, unitPrice));
    // With 1 piece held, both buttons are disabled, as there is no other count to choose.
    member("m_pBtnAddItem").uiButton().setEnabled(m_nCount < held, true);
    member("m_pBtnCutDown").uiButton().setEnabled(m_nCount > 1, true);
}

// The server decides whether the sale holds; the tip tells what was asked for.
void ItemSellUI::onSellBtnClicked()
{
    const ClientItemInfo* item = BagManager::singleton()->getClientItemInfoByID(m_nItemID);
    if (item && m_nCount > 0)
    {
        const TextInfo* currency = TextConfigManager::singleton()->getCurrencyText(item->config->sale.first);
        TipUIMgr::singleton()->showSystemTip(localised("h_itemuse_cue8", currency ? currency->m_sText : SSString(),
                                                       incomeOf(m_nCount, item->config->sale.second)));
    }
    // The item id lies at byte 8 and the count at 12. The dialog closes without waiting for an
    // answer.
    MessageWriter(MsgId::SellItem, 16).i32(8, m_nItemID).i32(12, m_nCount).send();
    closeUI(false);
}
