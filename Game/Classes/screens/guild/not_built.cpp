#include "core/NotBuilt.h"
#include "screens/guild/GuildCreateUI.h"
#include "screens/guild/GuildMainUI.h"

void GuildCreateUI::showUI(bool)
{
    NOT_BUILT();
}

void GuildMainUI::showUI(bool)
{
    NOT_BUILT();
}
