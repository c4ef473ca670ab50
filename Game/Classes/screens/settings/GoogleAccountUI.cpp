/*
 * Turns a joined text of account names into table rows and sends the marked one to AuthManager.
 * The constructor asks for the names, setAccountInfos stores them, and showGoogleUI opens the
 * screen once there are some. A row is filled on demand from m_names, and m_selected is an index
 * into the same vector. setBindingAccount reads both, together with the type given at opening, to
 * choose the question and the request.
 */
#include "screens/settings/GoogleAccountUI.h"

#include "platform/OpenUrl.h"
#include "platform/account/AuthManager.h"
#include "screens/login/LoadingUI.h"
#include "screens/settings/GoogleAccountCellUI.h"
#include "ui/UIHelpers.h"
#include "ui/boxes/CMessageBoxMgr.h"
#include "ui/widgets/CUIButton.h"

namespace
{
void sayThereIsNoAccount()
{
    CMessageBoxMgr::singleton()->showOneButton({.info = localised("s_binding_no_account")});
}
} // namespace

GoogleAccountUI::GoogleAccountUI()
{
    OpenUrl::getGoogleAccountsInfo();
}

void GoogleAccountUI::setAccountInfos(const std::string& accounts)
{
    // Cleared before the test for an empty text, so an empty answer drops the earlier names, and
    // showGoogleUI then shows its box instead of one blank row.
    m_names.clear();
    if (accounts.empty())
        return;
    for (size_t start = 0;;)
    {
        const size_t end = accounts.find('#', start);
        // For the last piece end is npos, and substr cuts the overlong count at the end of the
        // text. "a##b" gives "a", "" and "b"; "a#" gives "a" and "".
        m_names.push_back(accounts.substr(start, end - start));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
}

void GoogleAccountUI::showGoogleUI(ACCOUNT_TYPE type)
{
    // Set before showUI, because bindController chooses its texts by it.
    m_type = type;
    if (m_names.empty())
        sayThereIsNoAccount();
    else
        showUI(false);
}

void GoogleAccountUI::bindController(UIMembers& members)
{
    members.onTap(closeButtonOrSay(members, "m_pBtnClose"), [this] { onCloseBtnClicked(); });
    members.onTap("m_pBtnBindingAccount", [this] { setBindingAccount(); });
    const bool binds = m_type == ACCOUNT_TYPE::Bind;
    members["m_pTextBindingAccount"].setTextKey(binds ? "s_setting_binding_account" : "s_setting_challenge_account");
    members["m_pTextBindingAccountTitle"].setTextKey(binds ? "s_setting_binding_title" : "s_setting_binding_title_2");
}

void GoogleAccountUI::initControls()
{
    engine::Node* holder = members().find("m_pLayerListView");
    if (!holder)
        return;
    m_list = CUITableView::create(this, holder->getContentSize());
    m_list->setVerticalFillOrder(CUITableView::VerticalFillOrder::TopDown);
    holder->addChild(m_list);
    // The sample serves only to measure the row height; the rows themselves are made in
    // tableCellAtIndex.
    if (const GoogleAccountCellUI* sample = GoogleAccountCellUI::createGoogleAccountCell())
        m_cellSize = {holder->getContentSize().width, sample->getContentSize().height};
}

void GoogleAccountUI::initData()
{
    if (m_list)
        m_list->reloadDataInPlace();
}

void GoogleAccountUI::setSelectAccount(int row)
{
    // Stored unchecked; setBindingAccount tests the range before it uses the index.
    m_selected = row;
    initData();
}

CUITableViewCell* GoogleAccountUI::tableCellAtIndex(CUITableView* table, unsigned row)
{
    // A reused cell already holds its account view, found again by kTag, so just the name and
    // index are set anew.
    CUITableViewCell* cell = table->dequeueCell();
    GoogleAccountCellUI* account = nullptr;
    if (cell)
        account = dynamic_cast<GoogleAccountCellUI*>(cell->getChildByTag(GoogleAccountCellUI::kTag));
    else
    {
        cell = CUITableViewCell::create();
        account = GoogleAccountCellUI::createGoogleAccountCell();
        if (account)
        {
            cell->addChild(account, static_cast<int>(row), GoogleAccountCellUI::kTag);
            account->ignoreAnchorPointForPosition(false);
            account->setAnchorPoint({0.5f, 0.5f});
            account->setPosition(m_cellSize.centre());
        }
    }
    if (account)
        account->setGoogleAccountCellByIdx(row < m_names.size() ? m_names[row] : std::string(), static_cast<int>(row));
    return cell;
}

void GoogleAccountUI::setBindingAccount()
{
    if (m_selected < 0 || static_cast<size_t>(m_selected) >= m_names.size())
        return sayThereIsNoAccount();
    // A copy, since setAccountInfos may replace m_names while the confirmation box is open.
    const std::string name = m_names[m_selected];
    if (m_type == ACCOUNT_TYPE::Bind)
    {
        CMessageBoxMgr::singleton()->askToConfirm({.info = localised("s_binding_tip")},
                                                  [name] { AuthManager::singleton()->BindGMailAccount(name.c_str()); });
    }
    else if (m_type == ACCOUNT_TYPE::Switch)
    {
        CMessageBoxMgr::singleton()->askToConfirm({.info = localised("s_binding_account_challenge")}, [this, name] {
            // The overlay waits for the account service, which starts nothing for an empty name or while another
            // operation is pending; it would then end in a lost connection.
            if (AuthManager::singleton()->ChangeAccountByGMail(name.c_str()))
                LoadingUI::singleton()->playStart();
            // The mark returns to the first row whether or not the request started.
            setSelectAccount(0);
        });
    }
}

// The list goes with the layout, as the animation ends.
void GoogleAccountUI::closeUI(bool)
{
    m_selected = 0;
    CUIDialogManager::closeUI(false);
}
