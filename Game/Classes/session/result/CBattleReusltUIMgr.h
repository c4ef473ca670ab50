// The screen that ends a battle.
#pragma once

#include "session/result/IBattleReusltData.h"
#include "ui/dialog/UIDialog.h"

class CBattleReusltUIMgr : public UIDialog<CBattleReusltUIMgr>
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/count.ccbi";

    void setDataSource(IBattleReusltData* source);
    // The server will not have the player attack again, so the buttons work again.
    void onBattleRefused();
};
