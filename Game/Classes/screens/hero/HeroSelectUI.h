// The hero picker of the bag: every owned hero as a tile, and a tap on one uses the bag's selected item on it, again
// and again while it is held. Closing it refreshes the bag's page.
#pragma once

#include "Engine/base/WeakRef.h"
#include "ui/dialog/UIDialog.h"
#include "ui/lists/CUITableView.h"

class HeroSelectUI : public UIDialog<HeroSelectUI>, private CUITableViewDataSource
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/hero_list_02.ccbi";

    int getRowsPerColumn() const { return m_rowsPerColumn; }

private:
    void bindController(UIMembers& members) override;
    void initData() override;
    void onClose() override;

    engine::Size cellSizeForTable(CUITableView*) override { return m_columnSize; }
    CUITableViewCell* tableCellAtIndex(CUITableView* table, unsigned index) override;
    unsigned numberOfCellsInTableView(CUITableView* table) override;

    engine::Size m_columnSize;
    engine::WeakRef<CUITableView> m_table;
    int m_rowsPerColumn = 0;
};
