/*
 * Builds an account row and links it to GoogleAccountUI, which holds the selection. Filling a row
 * stores its number and marks it if selected; a tap reports that number back.
 */
#include "screens/settings/GoogleAccountCellUI.h"

#include "screens/settings/GoogleAccountUI.h"

GoogleAccountCellUI* GoogleAccountCellUI::createGoogleAccountCell(engine::Node* parent)
{
    auto* row = engine::make<GoogleAccountCellUI>();
    if (!row->loadLayout(SC_CCB_FILE_PATH))
        return nullptr;
    row->setTouchEnabled(true);
    if (parent)
        parent->addChild(row, kZOrder);
    return row;
}

void GoogleAccountCellUI::bindController(UIMembers& members)
{
    members.onTap("m_pBtnAccount", [this] { onClickSelectAccount(); });
}

void GoogleAccountCellUI::setGoogleAccountCellByIdx(const std::string& name, int row)
{
    // Kept for the tap, so a reused row must be filled again before it reports correctly.
    m_row = row;
    member("m_pTextAccountValue").format(name);
    member("m_pImgSelect").setVisible(row == GoogleAccountUI::singleton()->getSelectAccount());
}

void GoogleAccountCellUI::onClickSelectAccount()
{
    member("m_pImgSelect").show();
    GoogleAccountUI::singleton()->setSelectAccount(m_row);
}
