// The screen that ends a battle: the banner, the player's heroes with their experience, the gains, and the way home.
// After a lost raid it offers to attack the same player again. The back key does not close it.
#pragma once

#include "session/result/IBattleReusltData.h"
#include "ui/dialog/UIDialog.h"
#include "ui/lists/CUITableView.h"

// The slot of a drop: they fill the five from the middle outwards. -1 for any later drop.
int changeToMiddleNum(int drop);

class CBattleReusltUIMgr : public UIDialog<CBattleReusltUIMgr>, private CUITableViewDataSource
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/count.ccbi";

    CBattleReusltUIMgr();

    // Not owned. Null is ignored.
    void setDataSource(const IBattleReusltData* source);
    // Shows the next result from the defender's side. It holds until the dialog closes.
    void setRecord(bool isRecord) { m_isRecord = isRecord; }
    // Appends a row to both hero tables.
    void addCellData(const BattleResultCellData& row);

    // The server has refused a battle: a player who waits here to attack again gets the buttons back.
    void onBattleRefused() { _enableLoserButtons(true); }

private:
    void bindController(UIMembers& members) override;
    void initControls() override;
    void initData() override;
    void onClose() override;
    void hideAllUI();

    CUITableView* _addTable(std::string_view holder, CUIScrollView::Direction direction);
    const std::vector<BattleResultCellData>& _rowsOf(const CUITableView* table) const;
    engine::Size cellSizeForTable(CUITableView*) override { return m_cellSize; }
    CUITableViewCell* tableCellAtIndex(CUITableView* table, unsigned index) override;
    unsigned numberOfCellsInTableView(CUITableView* table) override;

    void showWinOrLost();
    void showAttackAndDefend();
    void showFightAgain();
    void showAllItemGain(const BattleResultGain& gain);
    void playSound() const;

    void _showPanelOfBattleType(const BattleResultGain& gain);
    void showRaidUI(const BattleResultGain& gain);
    void showRaceUI(const BattleResultGain& gain);
    void showOrbitUI(const BattleResultGain& gain);
    void showAreaUI(const BattleResultGain& gain);
    void showPercent(std::string_view label);
    void showStars();

    void onAgainClicked();
    void attackAgainDelay();
    void _enableLoserButtons(bool enabled);
    void closeAndBack();

    const IBattleReusltData* m_source = nullptr;
    bool m_isRecord = false;

    Widget m_banner;
    Widget m_starRow;
    std::vector<Widget> m_stars;

    engine::WeakRef<CUITableView> m_attackerTable;
    engine::WeakRef<CUITableView> m_defenderTable;
    std::vector<BattleResultCellData> m_attackers;
    std::vector<BattleResultCellData> m_defenders;
    engine::Size m_cellSize;
};
