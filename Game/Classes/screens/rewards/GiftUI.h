// The rewards for buying gems, on three tabs: the first purchase's gift, the monthly card, and the ladder of gems
// bought in a period, one tier at a time. Claims go to the server; what it says back comes through GiftManager, on
// whose events the dialog redraws. Buying gems is the shop's: the buttons for it open its gem page.
#pragma once

#include "Engine/base/WeakRef.h"
#include "net/MsgId.h"
#include "ui/dialog/UIDialog.h"
#include "ui/layout/WithLayout.h"
#include "ui/lists/CUITableView.h"
#include "ui/lists/CUITableViewCell.h"

#include <string>

struct GiftItemConfig;

class GiftUI : public UIDialog<GiftUI>, private CUITableViewDataSource
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "ui/first_recharge.ccbi";
    static constexpr int kTabCount = 3;

    // One reward: its picture, a hero's frame, and its line.
    class GiftCell : public WithLayout<CUITableViewCell>
    {
    public:
        static constexpr const char* SC_CCB_FILE_PATH = "ui/recharge_cell.ccbi";

        GiftCell();
        using WithLayout<CUITableViewCell>::init;
        void init(const GiftItemConfig& item);
    };

    // Asks for the ladder's state.
    static void reqTotalGiftData();

    int getShownTier() const { return m_nShowTotalID; }

    void hideAllPage();
    void showFirstPurchasePage();
    void showMonthGiftPage();
    void showTotalGiftPage();

    void onFirstButtonClicked();
    void onMonthButtonClicked();
    void onGetButtonClicked();
    void onLeftButtonClicked();
    void onRightButtonClicked();
    // The shop's gem page, in place of this dialog.
    void openGemPage();

private:
    void bindController(UIMembers& members) override;
    void initControls() override;
    void initData() override;
    void onClose() override;

    engine::Size cellSizeForTable(CUITableView* table) override;
    CUITableViewCell* tableCellAtIndex(CUITableView* table, unsigned index) override;
    unsigned numberOfCellsInTableView(CUITableView* table) override;

    const std::vector<GiftItemConfig>* _itemsOf(const CUITableView* table) const;
    void _selectTab(int tab, const char* page);
    void _claim(MsgId id);

    std::string m_sFirstBuyKey, m_sFirstGetKey;
    std::string m_sMonthBuyKey, m_sMonthGetKey;
    int m_nShowTotalID = 0;
    bool m_bRewardRequested = false;
    engine::WeakRef<CUITableView> m_pFirstTable;
    engine::WeakRef<CUITableView> m_pTotalTable;
};
