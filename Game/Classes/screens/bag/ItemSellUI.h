// Sells pieces of one bag item: the player chooses how many, sees the income, and confirms. The bag opens it with
// showUI and then onSetItemID; the sale's outcome comes back as a change of the bag.
#pragma once

#include "ui/dialog/UIDialog.h"

class ItemSellUI : public UIDialog<ItemSellUI>
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/item_sell_check.ccbi";

    // Takes an item that the bag holds, with a count of 1.
    void onSetItemID(int itemId);
    void onCutDownBtnClicked();
    void onAddCountBtnClicked();
    void onSellAllBtnClicked();
    void onSellBtnClicked();

    int getItemID() const { return m_nItemID; }
    int getCount() const { return m_nCount; }

private:
    void bindController(UIMembers& members) override;

    // Changes the count by what the bag holds now, and shows it; nothing once the item has gone.
    void _changeCount(int (*change)(int count, int held));
    void _showCount(int held, int unitPrice) const;

    int m_nItemID = 0;
    int m_nCount = -1;
};
