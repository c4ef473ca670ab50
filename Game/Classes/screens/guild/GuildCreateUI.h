// The list of guilds to join, and the founding of one.
#pragma once

#include "ui/dialog/UIDialog.h"

class GuildCreateUI : public UIDialog<GuildCreateUI>
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/guild_create.ccbi";

    void showUI(bool immediately) override;
};
