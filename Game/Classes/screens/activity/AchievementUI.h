// The achievements.
#pragma once

#include "ui/dialog/UIDialog.h"

class AchievementUI : public UIDialog<AchievementUI>
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/achievement.ccbi";

    void showUI(bool immediately) override;
    void refresh();
};
