// The screen that recruits heroes.
#pragma once

#include "ui/dialog/UIDialog.h"

class RecruitUI : public UIDialog<RecruitUI>
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/hero_recruit.ccbi";

    void showUI(bool immediately) override;
};
