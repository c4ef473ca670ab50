#include "core/NotBuilt.h"
#include "screens/guild/GuildMainUI.h"
#include "screens/guild/GuildTechCell.h"

GuildTechCell* GuildTechCell::createCell(int, int, TechTypeEnum)
{
    NOT_BUILT();
    return nullptr;
}

void GuildMainUI::onUpgradeTechButtonClicked()
{
    NOT_BUILT();
}

void GuildMainUI::onTechUpgrade(int, int)
{
    NOT_BUILT();
}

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

void GuildMainUI::_guildTechInfoChanged(const MySelfGuildInfo&)
{
    NOT_BUILT();
}

CUITableViewCell* GuildMainUI::_tableCellTechList(CUITableViewCell* cell, unsigned)
{
    NOT_BUILT();
    return cell;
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
