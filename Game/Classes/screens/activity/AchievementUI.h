// The achievements: one row for each that is not finished at its last level, and how many of all their levels are
// done. The HUD opens it; ActivityManager refreshes it when an achievement changes.
#pragma once

#include "ui/dialog/UIDialog.h"
#include "ui/lists/CUITableView.h"

class AchievementUI : public UIDialog<AchievementUI>, private CUITableViewDataSource
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/achievement.ccbi";

    // Only while it is shown: the counter, and the list from its top.
    void refresh();
    void setAchievementDone();

    // Always with the animation.
    void closeUI(bool immediately) override;
    // The name "cell" stands for the reward button of the row at that index, while the row is in view.
    bool getController(engine::Node*& node, engine::Node*& parent, const char* name, int index, float& x,
                       float& y) override;

private:
    void bindController(UIMembers& members) override;
    void initControls() override;
    void initData() override;

    engine::Size cellSizeForTable(CUITableView*) override { return m_cellSize; }
    CUITableViewCell* tableCellAtIndex(CUITableView* table, unsigned row) override;
    unsigned numberOfCellsInTableView(CUITableView* table) override;

    engine::Size m_cellSize; // Measured once, from a row that is made for it.
    engine::WeakRef<CUITableView> m_list;
};
