// The trap workshop: a row of sciences for each kind of trap, and a panel over them that tells of one and researches
// it.
#pragma once

#include "ui/dialog/UIDialog.h"
#include "ui/lists/CUITableView.h"

struct PitConfig;
struct PitUpgradeData;

class TrapUI : public UIDialog<TrapUI>, private CUITableViewDataSource
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/traps_tech.ccbi";

    // Always with the animation.
    void closeUI(bool) override;
    void refresh();
    void UpgradeFinish(int scienceId);

    void showTrapTechnologyInfo(int scienceId);
    void onCloseInfoUI();
    void onClickUpgradeBtn();
    void onClickGemUpgrade();

    // What the player lacks of an amount of gems, gold or elixir; 0 for any other currency.
    static int getMissingValue(int currency, int amount);
    // The highest level among the own city's buildings of that type.
    static int getBulidingLvByID(int type);

private:
    void bindController(UIMembers& members) override;
    void initControls() override;
    void initData() override;

    engine::Size cellSizeForTable(CUITableView*) override { return m_rowSize; }
    CUITableViewCell* tableCellAtIndex(CUITableView* table, unsigned index) override;
    unsigned numberOfCellsInTableView(CUITableView*) override;

    void _showButtons(const PitUpgradeData& row, bool isAtTop);
    void _showDescription(const PitConfig& science);
    void _showEffect(const PitConfig& science, int level, bool isAtTop);

    int m_selectedId = 0;
    engine::WeakRef<CUITableView> m_table;
    engine::Size m_rowSize;
};
