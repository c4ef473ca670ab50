// A row of the achievements: the achievement at the row's index of ActivityManager's list, at its current level, with
// its progress, its first reward and the button that collects it. A row is reused for any index.
#pragma once

#include "ui/lists/CUITableViewCell.h"

class AchievementCellUI : public LayoutCell
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/achievement_cell.ccbi";

    // Autoreleased; null when the layout cannot be read.
    static AchievementCellUI* createAchievementCell();

    // Without such an achievement, or without its tables, only the background changes and the rewards hide.
    void setAchievementCellByIdx(int index);
    int getCellIndex() const { return m_cellIndex; }
    int getQuestId() const { return m_questId; }
    void getAchievementReward();

private:
    void bindController(UIMembers& members) override;

    int m_questId = 0;
    int m_cellIndex = 0;
};
