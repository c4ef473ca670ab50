// The arena: the standing and the opponents.
#pragma once

#include "ui/dialog/UIDialog.h"

class CArenaMainUI : public UIDialog<CArenaMainUI>
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "ui/arena_match.ccbi";

    void updateAllUI();
    void showAllCell();
    void showFreshInfo();
};
