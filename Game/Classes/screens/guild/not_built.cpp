#include "core/NotBuilt.h"
#include "screens/guild/GuildDonateCell.h"
#include "screens/guild/GuildMainUI.h"
#include "screens/guild/GuildTechCell.h"

GuildDonateCell* GuildDonateCell::createCell(int, int)
{
    NOT_BUILT();
    return nullptr;
}

GuildTechCell* GuildTechCell::createCell(int, int, TechTypeEnum)
{
    NOT_BUILT();
    return nullptr;
}

void GuildMainUI::onDonateRankButtonClicked()
{
    NOT_BUILT();
}

void GuildMainUI::onDonateButtonClicked()
{
    NOT_BUILT();
}

void GuildMainUI::onDonateItemChanged(int, int)
{
    NOT_BUILT();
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

void GuildMainUI::onExitButtonClicked()
{
    NOT_BUILT();
}

void GuildMainUI::onExitGuildSureClicked(eMessageBoxEvent)
{
    NOT_BUILT();
}

void GuildMainUI::onDisbandButtonClicked()
{
    NOT_BUILT();
}

void GuildMainUI::onAccuseButtonClicked()
{
    NOT_BUILT();
}

void GuildMainUI::onResetGuildInfoButtonClicked()
{
    NOT_BUILT();
}

void GuildMainUI::onInviteButtonClicked()
{
    NOT_BUILT();
}

void GuildMainUI::onInviteMsgSureBtnClicked(eMessageBoxEvent)
{
    NOT_BUILT();
}

bool GuildMainUI::onTextFieldInsertText(CUITextFieldTTF*, std::string_view)
{
    NOT_BUILT();
    return false;
}

bool GuildMainUI::onTextFieldDeleteBackward(CUITextFieldTTF*, std::string_view)
{
    NOT_BUILT();
    return false;
}

void GuildMainUI::_guildTechInfoChanged(const MySelfGuildInfo&)
{
    NOT_BUILT();
}

void GuildMainUI::_tabChangdToDonate()
{
    NOT_BUILT();
}

int GuildMainUI::_getDonateValue() const
{
    NOT_BUILT();
    return 0;
}

CUITableViewCell* GuildMainUI::_tableCellDonateRank(CUITableViewCell* cell, unsigned)
{
    NOT_BUILT();
    return cell;
}

CUITableViewCell* GuildMainUI::_tableCellDonateItemSelected(CUITableViewCell* cell, unsigned)
{
    NOT_BUILT();
    return cell;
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
