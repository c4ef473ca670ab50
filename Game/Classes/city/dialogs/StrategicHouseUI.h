// The strategic house: the strategy skills and the bar of those taken into battle.
#pragma once

#include "ui/dialog/UIDialog.h"

class StrategicHouseUI : public UIDialog<StrategicHouseUI>
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/strategic_house.ccbi";

    void refresh(bool keepOffset);
};
