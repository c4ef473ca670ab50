// The mail box: a tab and a list each for battle reports, arena reports and rewards. It holds no mail itself. Choosing
// a tab asks EmailDataManager, and the tab appears when that answers.
#pragma once

#include "player/mail/EmailDataManager.h"
#include "session/SessionListeners.h"
#include "ui/dialog/UIDialog.h"
#include "ui/lists/CUITableView.h"

#include <array>

class EmailUI : public UIDialog<EmailUI>, public IRecordListener, private CUITableViewDataSource
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/mail_box.ccbi";

    EmailUI();

    // Opens the box on that tab.
    static void showBattleReport(E_MailTab tab);
    void onShowTypeChanged(E_MailTab tab);

    // For the manager: the current tab's mails are here; a mail has been deleted.
    void onShowEmailData();
    void refreshUI();

    // Always with the animation.
    void closeUI(bool immediately) override;
    // The name "cell" stands for the replay button of a battle report.
    bool getController(engine::Node*& node, engine::Node*& parent, const char* name, int index, float& x,
                       float& y) override;
    void onRecordEvent(eRECORD_EVENT event) override;

private:
    static constexpr std::array kTabs = {E_MailTab::Battle, E_MailTab::Arena, E_MailTab::Reward};

    void bindController(UIMembers& members) override;
    void initControls() override;
    void initData() override;

    engine::Size cellSizeForTable(CUITableView*) override { return m_cellSize; }
    CUITableViewCell* tableCellAtIndex(CUITableView* table, unsigned row) override;
    unsigned numberOfCellsInTableView(CUITableView* table) override;

    // Null for a tab outside the three, which may be stored but shows nothing.
    CUITableView* _list(E_MailTab tab) const
    {
        const auto index = static_cast<size_t>(tab);
        return index < m_lists.size() ? m_lists[index].get() : nullptr;
    }
    E_MailTab _tabOf(const CUITableView* table);

    E_MailTab m_tab = E_MailTab::Battle;
    engine::Size m_cellSize; // Of the current tab's rows.
    std::array<engine::WeakRef<CUITableView>, kTabs.size()> m_lists;
};
