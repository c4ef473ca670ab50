// A row of the account binding screen: one account name, with a mark when it is the selected one.
#pragma once

#include "ui/layout/WithLayout.h"

#include <string>

class GoogleAccountCellUI : public LayoutLayer
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/binding_account_cell.ccbi";
    // Its tag in the list's cell.
    static constexpr int kTag = 1;
    // Its z-order under a parent given at its making.
    static constexpr int kZOrder = 200;

    // Autoreleased, and a child of the parent when one is given; null when the layout cannot be read.
    static GoogleAccountCellUI* createGoogleAccountCell(engine::Node* parent = nullptr);

    void setGoogleAccountCellByIdx(const std::string& name, int row);
    void onClickSelectAccount();

private:
    void bindController(UIMembers& members) override;

    int m_row = 0;
};
