// The rewards of the arena's leagues.
#pragma once

#include "ui/dialog/UIDialog.h"

class CArenaRewardUI : public UIDialog<CArenaRewardUI>
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "ui/arena_league.ccbi";

    void updateInfoUI();
    void reloadCell();
};
