// The strategic house: the strategy skills and the bar of those taken into battle.
#pragma once

#include "ui/dialog/UIDialog.h"

class StrategicHouseUI : public UIDialog<StrategicHouseUI>
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/strategic_house.ccbi";

    void show(int buildingIndex);
    // The slot of the skill bar that the next equipped skill would take, or -1.
    static int getSkillBarIdx(int buildingIndex);
    void refresh(bool keepOffset);
};
