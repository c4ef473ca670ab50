/*
 * Gives these ActivityUI members bodies that invoke NOT_BUILT and otherwise yield an empty size,
 * no cell or no rows where a result is due; closeUI() alone goes on to do something, passing the
 * close to CUIDialogManager.
 */
#include "core/NotBuilt.h"
#include "screens/activity/ActivityUI.h"

ActivityUI::ActivityUI()
{
    NOT_BUILT();
}

void ActivityUI::refresh()
{
    NOT_BUILT();
}

void ActivityUI::closeUI(bool immediately)
{
    NOT_BUILT();
    CUIDialogManager::closeUI(immediately);
}

void ActivityUI::onPopWindow()
{
    NOT_BUILT();
}

engine::Size ActivityUI::cellSizeForTable(CUITableView*)
{
    NOT_BUILT();
    return {};
}

CUITableViewCell* ActivityUI::tableCellAtIndex(CUITableView*, unsigned)
{
    NOT_BUILT();
    return nullptr;
}

unsigned ActivityUI::numberOfCellsInTableView(CUITableView*)
{
    NOT_BUILT();
    return 0;
}

void ActivityUI::bindController(UIMembers&)
{
    NOT_BUILT();
}

void ActivityUI::initControls()
{
    NOT_BUILT();
}

void ActivityUI::_clkTab(int)
{
    NOT_BUILT();
}
