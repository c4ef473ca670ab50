// The peerage: where the player's battle power places them, with the next rank and the reward of their own, which can
// be claimed when the server says so; a list of every rank with the player's own marked; and a page on battle power.
// The rank is never stored: it is worked out from the battle power each time.
#pragma once

#include "Engine/base/WeakRef.h"
#include "ui/dialog/UIDialog.h"
#include "ui/layout/WithLayout.h"
#include "ui/lists/CUITableView.h"

class BanneretUI : public UIDialog<BanneretUI>, private CUITableViewDataSource
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/merit_main.ccbi";
    static constexpr int kTabCount = 3;

    // Plays the closing animation whatever the argument, also on a game reload: it is kept as the screen has always
    // closed.
    void closeUI(bool immediately) override;
    void onShowTypeChanged(int type);
    // The first tab, from the battle power. Safe to call while the dialog is closed: it then does nothing.
    void setPlayerBanneretData();
    void setRewardInfo(int id);
    // True selects the next rank's panel, false the current one's.
    void setButtonGray(bool nextSelected);
    void onClickCurBanneret();
    void onClickNextBanneret();
    void onGetReward();
    // Both follow the reward flag while the dialog is shown.
    void refreshRewardBtnState();
    void setBanneretTipNum();
    void setBattlePowerInfo();

    int getCurrentBanneretID() const { return m_nCurBanneretId; }
    int getShowType() const { return m_nShowType; }

private:
    void bindController(UIMembers& members) override;
    void initControls() override;
    void initData() override;
    Widget label(std::string_view name) const;

    engine::Size cellSizeForTable(CUITableView*) override { return m_cellSize; }
    CUITableViewCell* tableCellAtIndex(CUITableView* table, unsigned index) override;
    unsigned numberOfCellsInTableView(CUITableView* table) override;

    int m_nCurBanneretId = 0;
    int m_nShowType = 0;
    engine::Size m_cellSize;
    engine::WeakRef<CUITableView> m_pTableView;
};

// One rank in the list.
class BanneretCellUI : public LayoutLayer
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/merit_cell.ccbi";
    static constexpr int kTag = 1;

    // Autoreleased, and a child of the parent when one is given; null when the layout cannot be read.
    static BanneretCellUI* createBanneretlCell(engine::Node* parent);
    bool initialize(engine::Node* parent);
    // Row 0 shows rank 1.
    void setBanneretCellByIdx(int index);

private:
    void bindController(UIMembers& members) override;
};
