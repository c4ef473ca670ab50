// The rankings.
#pragma once

#include "ui/dialog/UIDialog.h"

class RankUI : public UIDialog<RankUI>
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/arena_rank.ccbi";

    void showUI(bool immediately) override;
    void refreshArenaRank();
    void refreshSelfArenaRank(int seasonSecondsLeft);
};
