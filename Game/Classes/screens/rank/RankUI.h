// The rankings.
#pragma once

#include "ui/dialog/UIDialog.h"

class RankUI : public UIDialog<RankUI>
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/arena_rank.ccbi";
    static constexpr int kArenaTab = 1;

    void showUI(bool immediately) override;
    void clkTab(int tab);
    void refreshArenaRank();
    void refreshSelfArenaRank(int seasonSecondsLeft);
};
