// One strategy skill at its present level and at its next. From here its upgrade is started, or finished with gems.
#pragma once

#include "ui/dialog/UIDialog.h"

struct StrategyConfig;
struct StrategyUpgradeData;

class StrategicSkillUpgradeUI : public UIDialog<StrategicSkillUpgradeUI>
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/hero_lead_skill_upgrade.ccbi";

    void show(int skillId);
    void refresh();

    void onSkillUpgradeButtonClicked();
    // Offers to finish the running upgrade. It needs no open dialog.
    void onSkillGemUpgrade();

private:
    void bindController(UIMembers& members) override;
    void initData() override { setTargetSkillID(); }

    void setTargetSkillID();
    void setSkillInfo(int level);
    // The members of the two columns differ by that suffix. False when there is no such level.
    bool _showLevel(const StrategyConfig& config, int level, const std::string& suffix);
    void _showButtons(const StrategyUpgradeData& row, int level);

    int m_skillId = 0;
};
