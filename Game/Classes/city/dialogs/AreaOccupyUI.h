// Offers the fight for the next home area: who holds it, and what winning it brings.
#pragma once

#include "ui/dialog/UIDialog.h"

class AreaOccupyUI : public UIDialog<AreaOccupyUI>
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "ui/unlock_home.ccbi";

    using CUIDialogManager::showUI;
    void showUI(int areaId);

private:
    void bindController(UIMembers& members) override;
    void initControls() override;
    void initData() override;

    void _enterBattle();

    int m_areaId = 0;
};
