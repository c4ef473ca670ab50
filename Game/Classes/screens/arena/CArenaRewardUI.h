// The arena's leagues: the cups that reach each, what it pays, and a button to claim its one-time reward.
#pragma once

#include "ui/dialog/UIDialog.h"
#include "ui/lists/UIList.h"

class CArenaRewardUI : public UIDialog<CArenaRewardUI>
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "ui/arena_league.ccbi";

    // Whether its tree stands and shows: from showUI until the close has taken the tree away.
    bool isUIOk() const { return getRootNode() && getRootNode()->isVisible(); }

    // CArenaDataManager calls these, which do nothing unless isUIOk.
    void updateInfoUI();
    void reloadCell();

    // Fills again the row of the data manager's league `row`, counting from 1; nothing unless isUIOk.
    void updateCell(int row);

private:
    void bindController(UIMembers& members) override;
    void initControls() override;
    void initData() override;

    UIList m_leagues;
};
