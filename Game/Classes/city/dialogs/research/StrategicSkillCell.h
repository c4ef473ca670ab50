// One strategy skill in the strategic house's list. It is being upgraded, worn, or ready for its next level.
#pragma once

#include "ui/lists/CUITableViewCell.h"

struct RunningResearch;
struct StrategyRepair;
struct StrategyUpgradeData;

class StrategicSkillCell : public LayoutCell
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/strategic_cell.ccbi";

    StrategicSkillCell() { loadLayout(SC_CCB_FILE_PATH); }
    // Autoreleased, and added to the parent when there is one; null when the layout cannot be read.
    static StrategicSkillCell* createCell(engine::Node* parent);

    void setStrategicSkillInfo(int skillId);
    int getStrategicSkillID() const { return m_skillId; }
    Widget getUpgradeButton() const { return member("m_pBtnupgrade_button"); }

    void onClickEquipSkill() const;
    void onClickShowUpgrade() const;
    void onClickRecoverBtn() const;
    void onClickUpgradeSkill() const;

private:
    void bindController(UIMembers& members) override;

    void _showUpgrading(const RunningResearch& running);
    void _showWorn(const StrategyRepair& repair);
    // False when the player's buildings do not allow the next level.
    bool _showRequirement(const StrategyUpgradeData& row);
    void _showUpgradeButton(bool finishes);

    int m_skillId = 0;
};
