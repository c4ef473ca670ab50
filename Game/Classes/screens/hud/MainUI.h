// The HUD of the player's own city.
#pragma once

#include "ui/dialog/UIDialog.h"

class MainUI : public UIDialog<MainUI>
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/main.ccbi";
    void setBanneretTipNum();
};
