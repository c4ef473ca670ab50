// The settings screen.
#pragma once

#include "ui/dialog/UIDialog.h"

class SystemSettingUI : public UIDialog<SystemSettingUI>
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/setting.ccbi";

    void showUI(bool immediately) override;
};
