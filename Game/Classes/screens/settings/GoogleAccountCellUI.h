// A row of the account binding screen: one account name, with a mark when it is the selected one.
#pragma once

#include "ui/lists/CUITableViewCell.h"

#include <string>

class GoogleAccountCellUI : public LayoutCell
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/binding_account_cell.ccbi";

    // Autoreleased; null when the layout cannot be read.
    static GoogleAccountCellUI* createGoogleAccountCell();

    void setGoogleAccountCellByIdx(const std::string& name, int row);
    void onClickSelectAccount();

private:
    void bindController(UIMembers& members) override;

    int m_row = 0;
};
