// The line-up before a battle.
#pragma once

#include "session/BattleType.h"
#include "ui/dialog/UIDialog.h"

class SquadUI : public UIDialog<SquadUI>
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/squad.ccbi";

    void OpenUI(BATTLE_TYPE type, std::int64_t target, int extra);
    void setTextInfo();
};
