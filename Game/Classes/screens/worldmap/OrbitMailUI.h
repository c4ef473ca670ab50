// The world map's mail box: what happened at the player's venues while he was away.
#pragma once

#include "ui/dialog/UIDialog.h"

class OrbitMailUI : public UIDialog<OrbitMailUI>
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/orbit_mail_main.ccbi";
};
