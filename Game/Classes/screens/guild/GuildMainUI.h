// The player's own guild.
#pragma once

#include "ui/dialog/UIDialog.h"

class GuildMainUI : public UIDialog<GuildMainUI>
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/guild_main.ccbi";

    void showUI(bool immediately) override;
};
