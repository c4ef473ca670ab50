/*
 * Gives the flag-choosing members of GuildMainUI bodies that call NOT_BUILT() first; then the node
 * maker returns null and the cell makers return the cell they were given.
 */
#include "core/NotBuilt.h"
#include "screens/guild/GuildMainUI.h"

engine::Node* GuildMainUI::createFlagNode(const CorpFlagInfo*, engine::Node*)
{
    NOT_BUILT();
    return nullptr;
}

void GuildMainUI::onSelectFlagButtonClicked()
{
    NOT_BUILT();
}

void GuildMainUI::onFlagSelected(int)
{
    NOT_BUILT();
}

CUITableViewCell* GuildMainUI::_tableCellFreeFlag(CUITableViewCell* cell, unsigned)
{
    NOT_BUILT();
    return cell;
}

CUITableViewCell* GuildMainUI::_tableCellChargeFlag(CUITableViewCell* cell, unsigned)
{
    NOT_BUILT();
    return cell;
}
