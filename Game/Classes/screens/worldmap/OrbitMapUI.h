// The world map.
#pragma once

#include "ui/dialog/UIDialog.h"

class OrbitMapUI : public UIDialog<OrbitMapUI>
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/bossdom.ccbi";

    void exit();
    void endLoading();
    void movetoHome();
    void onIncomeChange();
    void onRecMail(int unread);
    engine::Node* getCellLayer();
    engine::Node* getAreaLayer();
};
