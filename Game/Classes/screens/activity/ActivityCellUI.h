// One row of the task list: the task's icon, name and progress, up to two rewards, and what the player can do now:
// collect the reward, see that it was taken, or go where the task is done.
#pragma once

#include "ui/layout/WithLayout.h"

class ActivityCellUI : public LayoutLayer
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/activities_cell.ccbi";
    static constexpr int kRewardSlots = 2;

    // Autoreleased, and a child of the parent when one is given; null when the layout cannot be read.
    static ActivityCellUI* createActivityCell(engine::Node* parent);

    // Shows the index-th task of the shown list; past its end the row stays blank.
    void setActivityCellByIdx(int index);
    int getQuestID() const { return m_nQuestID; }
    int getCellIndex() const { return m_nCellIndex; }

    void getActivityReward();
    void onClickGoButton();

private:
    void bindController(UIMembers& members) override;
    void _setControlHidden();

    int m_nQuestID = 0;
    int m_nCellIndex = 0;
};
