#include "core/NotBuilt.h"
#include "screens/guild/GuildCreateUI.h"
#include "screens/guild/GuildMainUI.h"
#include "screens/guild/GuildMemberCell.h"

void GuildCreateUI::showUI(bool)
{
    NOT_BUILT();
}

void GuildMainUI::showUI(bool)
{
    NOT_BUILT();
}

GuildMemberCell* GuildMemberCell::createCell(int, const ServerGuildMemberInfo*)
{
    NOT_BUILT();
    return nullptr;
}

void GuildMemberCell::setGuildMemberInfo(int, const ServerGuildMemberInfo*)
{
    NOT_BUILT();
}
