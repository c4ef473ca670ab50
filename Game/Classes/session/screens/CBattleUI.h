// The HUD of a raid or a PvE battle.
#pragma once

#include "ui/dialog/UIDialog.h"

class CBattleUI : public UIDialog<CBattleUI>
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/attack_battle.ccbi";

    int getCurSel() const;
    int getStrageIndexByUiIndex(int uiIndex) const;
    int getCurSelConsortiaFlag() const;
};
