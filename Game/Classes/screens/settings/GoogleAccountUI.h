// Lists the device's Google accounts, to bind the game's account to one of them or to switch to the game account that
// is bound to one. The Java side gives the list once, when the screen is first made; AuthManager does the rest and
// closes the screen when a binding succeeds.
#pragma once

#include "ui/dialog/UIDialog.h"
#include "ui/lists/CUITableView.h"

#include <string>
#include <vector>

// What the screen opens for.
enum class ACCOUNT_TYPE : int
{
    Bind = 1,
    Switch = 2,
};

class GoogleAccountUI : public UIDialog<GoogleAccountUI>, private CUITableViewDataSource
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/binding_account.ccbi";

    // Asks the Java side for the accounts.
    GoogleAccountUI();

    // The account names, joined by "#"; each piece is a row, empty ones too. The list shows them at its next reload.
    void setAccountInfos(const std::string& accounts);
    const std::vector<std::string>& getAccountNames() const { return m_names; }

    // Without any account, a box says so and the screen stays closed.
    void showGoogleUI(ACCOUNT_TYPE type);
    int getSelectAccount() const { return m_selected; }
    // Moves the mark, and keeps the rows in view where they are.
    void setSelectAccount(int row);
    // Binds or switches to the selected account, once the player confirms.
    void setBindingAccount();

    // Always with the animation; the next opening selects the first row.
    void closeUI(bool immediately) override;

private:
    void bindController(UIMembers& members) override;
    void initControls() override;
    void initData() override;

    engine::Size cellSizeForTable(CUITableView*) override { return m_cellSize; }
    CUITableViewCell* tableCellAtIndex(CUITableView* table, unsigned row) override;
    unsigned numberOfCellsInTableView(CUITableView*) override { return static_cast<unsigned>(m_names.size()); }

    ACCOUNT_TYPE m_type = ACCOUNT_TYPE::Bind;
    int m_selected = 0;
    std::vector<std::string> m_names;
    engine::Size m_cellSize;
    engine::WeakRef<CUITableView> m_list;
};
