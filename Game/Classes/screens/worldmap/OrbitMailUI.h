// The world map's mail box: what happened at the player's venues while he was away. It only shows the mail that
// OrbitMapManager keeps, the newest on top; a tap on a row takes the map to that venue.
#pragma once

#include "ui/dialog/UIDialog.h"
#include "ui/lists/CUITableView.h"
#include "ui/lists/CUITableViewCell.h"

class OrbitMailCellUI : public LayoutCell
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/orbit_mail_cell.ccbi";

    // Autoreleased, and added to the parent when there is one; null when the layout cannot be read.
    static OrbitMailCellUI* createCell(engine::Node* parent = nullptr);

    // A mail that is missing, or whose venue the map does not know, leaves the row as it was.
    void showCell(int index);
    int getMailIndex() const { return m_index; }

private:
    int m_index = -1;
};

class OrbitMailUI : public UIDialog<OrbitMailUI>, public CUITableViewDelegate, public CUITableViewDataSource
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/orbit_mail_main.ccbi";

    // Lists the manager's mail anew, scrolled to the newest.
    void reload();

    engine::Size cellSizeForTable(CUITableView*) override { return m_cellSize; }
    CUITableViewCell* tableCellAtIndex(CUITableView* table, unsigned index) override;
    unsigned numberOfCellsInTableView(CUITableView* table) override;
    void tableCellTouched(CUITableView* table, CUITableViewCell* cell) override;

private:
    void bindController(UIMembers& members) override;
    void initControls() override;
    void initData() override;

    engine::WeakRef<CUITableView> m_list;
    engine::Size m_cellSize;
};
