// The tree of trap sciences.
#pragma once

#include "ui/dialog/UIDialog.h"

class TrapUI : public UIDialog<TrapUI>
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/traps_tech.ccbi";

    void refresh();
    void UpgradeFinish(int scienceId);
};
