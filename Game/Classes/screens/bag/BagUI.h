// The item bag: four tabs (all items and the item table's three groups) over a grid of item tiles, and a panel for the
// selected item, which can be used, sold or, for a hero's shard, followed to its hero. It follows the bag while it is
// shown, and shows what an opened box gave whenever the server says so.
#pragma once

#include "Engine/base/WeakRef.h"
#include "ui/dialog/UIDialog.h"
#include "ui/lists/CUITableView.h"

struct ClientItemInfo;

class BagUI : public UIDialog<BagUI>, private CUITableViewDataSource
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/item_bag.ccbi";
    static constexpr int SC_INVALID_ITEM_ID = 0;
    static constexpr int kTabCount = 4;

    BagUI();
    ~BagUI() override;

    // The tab shown, 0 to 3. It outlasts a closing.
    int getCurrentShowType() const { return m_nShowType; }
    // Lists that tab anew and selects its first item, or the bag's first when the tab is empty.
    void onShowTypeChanged(int type);
    int getSelectedItemID() const { return m_nSelectedItemID; }
    int getItemsPerRow() const { return m_nItemsPerRow; }

    void onItemCellClicked(int itemId);
    void onUsedButtonClicked();
    void onSellButtonClicked();
    void onCheckButtonClicked();

    void onAddItem(const ClientItemInfo* item);
    void onDeleteItem(const ClientItemInfo* item);
    void onItemDataChanged(const ClientItemInfo* item);
    void onRespOpenBox(const char* frame);

private:
    void bindController(UIMembers& members) override;
    void initData() override;
    void onClose() override;

    engine::Size cellSizeForTable(CUITableView*) override { return m_rowSize; }
    CUITableViewCell* tableCellAtIndex(CUITableView* table, unsigned row) override;
    unsigned numberOfCellsInTableView(CUITableView* table) override;

    void _setCurrentSelectItemID(int itemId);
    // The first item of the tab, else of the bag; 0 when the bag is empty.
    int _firstItemToSelect() const;
    void _reloadKeepingOffset();

    int m_nShowType = 0;
    int m_nSelectedItemID = SC_INVALID_ITEM_ID;
    int m_nItemsPerRow = 0;
    engine::Size m_rowSize;
    engine::WeakRef<CUITableView> m_pTableView;
};
