/*
 * Keeps three lists in one holder, one for each tab, with the box itself as their data source.
 * onShowTypeChanged notes the tab and sends a request; onShowEmailData follows the answer,
 * measures a row, shows that tab's list and reloads it. The reload draws on
 * numberOfCellsInTableView and tableCellAtIndex, which read EmailDataManager anew. Closing drops
 * the lists, and initControls makes new ones.
 */
#include "screens/mail/EmailUI.h"

#include "screens/mail/ReportCells.h"
#include "screens/mail/RewardEmailCellUI.h"
#include "session/replay/CRecordRaidManager.h"

namespace
{
EmailDataManager& mails()
{
    return *EmailDataManager::singleton();
}

// The layout counts the tabs from 1.
std::string tabMember(std::string_view prefix, E_MailTab tab)
{
    // Tab value 0 therefore names the member whose number is 1.
    return numbered(prefix, static_cast<int>(tab) + 1);
}

EmailCellUI* createEmailCell(E_MailTab tab)
{
    switch (tab)
    {
    case E_MailTab::Arena:
        return EmailCellUI::createEmailCell<ArenaEmailCellUI>();
    case E_MailTab::Reward:
        return EmailCellUI::createEmailCell<RewardEmailCellUI>();
    default:
        return EmailCellUI::createEmailCell<BattleEmailCellUI>();
    }
}
} // namespace

EmailUI::EmailUI()
{
    // closeUI does not end this registration, so onRecordEvent tests whether the box is showing.
    CRecordRaidManager::singleton()->RegListener(this);
}

void EmailUI::showBattleReport(E_MailTab tab)
{
    singleton()->showUI(false);
    singleton()->onShowTypeChanged(tab);
}

void EmailUI::bindController(UIMembers& members)
{
    closeOnTap("m_pBtnClose");
    members.localise({"m_pTextTitle"});
    for (const E_MailTab tab : kTabs)
    {
        members.onTap(tabMember("m_pBtn_tab_0", tab), [this, tab] { onShowTypeChanged(tab); });
        members[tabMember("m_pText_tab_0", tab)].localise();
    }
}

void EmailUI::initControls()
{
    engine::Node* holder = members().find("m_pListView");
    // Without a holder no lists are made, and _list returns null for the tabs.
    if (!holder)
        return;
    for (engine::WeakRef<CUITableView>& list : m_lists)
    {
        list = CUITableView::create(this, holder->getContentSize());
        list->setVerticalFillOrder(CUITableView::VerticalFillOrder::TopDown);
        holder->addChild(list);
    }
}

void EmailUI::initData()
{
    onShowTypeChanged(mails().getCurShowTable());
}

void EmailUI::onShowTypeChanged(E_MailTab tab)
{
    // Set before the request, because onShowEmailData reads it to choose the list, even if the
    // answer should come within the call.
    m_tab = tab;
    switch (tab)
    {
    case E_MailTab::Battle:
        return mails().onRequestBattleEmailInfo();
    case E_MailTab::Arena:
        return mails().onRequestClearUnReadArenaMail();
    case E_MailTab::Reward:
        return mails().onRequestRewardEmailInfo();
    }
}

void EmailUI::onShowEmailData()
{
    if (!isVisible())
        return;
    // The sample row just lends its size and, being autoreleased, needs no freeing. It must come
    // before the reload, since cellSizeForTable returns m_cellSize; if its layout cannot be read,
    // the former size stays.
    if (const EmailCellUI* sample = createEmailCell(m_tab))
        m_cellSize = sample->getContentSize();

    // A tab without a list keeps the look that the layout gives it.
    for (const E_MailTab tab : kTabs)
    {
        if (!_list(tab))
            continue;
        member(tabMember("m_pImgTabHightLight_", tab)).setVisible(tab == m_tab);
        member(tabMember("m_pImgTabNormal_", tab)).setVisible(tab != m_tab);
        _list(tab)->setVisible(tab == m_tab);
    }
    refreshUI();
}

void EmailUI::refreshUI()
{
    if (isVisible() && _list(m_tab))
        _list(m_tab)->reloadData();
}

E_MailTab EmailUI::_tabOf(const CUITableView* table)
{
    if (table == _list(E_MailTab::Battle))
        return E_MailTab::Battle;
    // A table that matches neither list counts as the reward list.
    return table == _list(E_MailTab::Arena) ? E_MailTab::Arena : E_MailTab::Reward;
}

unsigned EmailUI::numberOfCellsInTableView(CUITableView* table)
{
    switch (_tabOf(table))
    {
    case E_MailTab::Battle:
        return static_cast<unsigned>(mails().getBattleEmailInfo().size());
    case E_MailTab::Arena:
        return static_cast<unsigned>(mails().getAreanEmailInfo().size());
    default:
        return static_cast<unsigned>(mails().getRewardEmailInfo().size());
    }
}

CUITableViewCell* EmailUI::tableCellAtIndex(CUITableView* table, unsigned row)
{
    // The box may have shrunk since the list was loaded.
    if (row >= numberOfCellsInTableView(table))
        return CUITableViewCell::create();

    // Each tab has its own table, so a dequeued row already has the kind that this tab needs.
    auto* cell = dynamic_cast<EmailCellUI*>(table->dequeueCell());
    if (!cell)
        cell = createEmailCell(_tabOf(table));
    if (!cell)
        return CUITableViewCell::create();
    cell->setEmailCellByIdx(static_cast<int>(row));
    return cell;
}

void EmailUI::closeUI(bool)
{
    // Cleared references make _list return null, so a late refreshUI finds nothing to reload.
    for (engine::WeakRef<CUITableView>& list : m_lists)
    {
        if (list)
            list->removeFromParent();
        list.reset();
    }
    CUIDialogManager::closeUI(false);
}

void EmailUI::onRecordEvent(eRECORD_EVENT event)
{
    if (event == eRECORD_EVENT::Entered && isVisible())
        closeUI(false);
}

bool EmailUI::getController(engine::Node*& node, engine::Node*& parent, const char* name, int index, float& x, float& y)
{
    if (!name || std::string_view(name) != "cell")
        return CUIDialogManager::getController(node, parent, name, index, x, y);

    const CUITableView* list = _list(E_MailTab::Battle);
    // A blank cell from tableCellAtIndex fails this cast, and the call then reports false.
    const auto* cell = list ? dynamic_cast<EmailCellUI*>(list->cellAtIndex(static_cast<unsigned>(index))) : nullptr;
    if (!cell)
        return false;
    node = parent = cell->members().find(ReportCellUI::kPlayButton);
    if (!node)
        return CUIDialogManager::getController(node, parent, name, index, x, y);
    // The point is half the button's size: 80 x 40 gives 40 and 20.
    x = node->getContentSize().width / 2;
    y = node->getContentSize().height / 2;
    return true;
}
