// The peerage screen.
#pragma once

#include "ui/dialog/UIDialog.h"

class BanneretUI : public UIDialog<BanneretUI>
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/merit_main.ccbi";

    void showUI(bool immediately) override;
    void setPlayerBanneretData();
    void refreshRewardBtnState();
};
