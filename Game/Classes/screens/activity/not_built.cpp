#include "core/NotBuilt.h"
#include "screens/activity/ActivityUI.h"
#include "screens/activity/LinkExtensionUI.h"

void LinkExtensionUI::setDeviceInfo(const std::string&, const std::string&, const std::string&)
{
    NOT_BUILT();
}

void LinkExtensionUI::checkApkExist(bool)
{
    NOT_BUILT();
}

void LinkExtensionUI::onRespViewLink(const char*)
{
    NOT_BUILT();
}

bool LinkExtensionUI::IsOfferCompleted() const
{
    NOT_BUILT();
    return false;
}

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
