// Offers the fight for the next home area.
#pragma once

#include "ui/dialog/UIDialog.h"

class AreaOccupyUI : public UIDialog<AreaOccupyUI>
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "ui/unlock_home.ccbi";

    using CUIDialogManager::showUI;
    void showUI(int areaId);
};
