// The upgrade of one strategy skill.
#pragma once

#include "ui/dialog/UIDialog.h"

class StrategicSkillUpgradeUI : public UIDialog<StrategicSkillUpgradeUI>
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/hero_lead_skill_upgrade.ccbi";

    void refresh();
};
