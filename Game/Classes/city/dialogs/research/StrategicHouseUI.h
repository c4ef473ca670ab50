// The strategic house: the bar of strategy skills that are taken into battle, above a list of all of them. A tap only
// sends a request; the screen changes when StrategicHousMgr has the answer.
#pragma once

#include "player/strategy/StrategicHousMgr.h"
#include "ui/dialog/UIDialog.h"
#include "ui/lists/CUITableView.h"

class StrategicHouseUI : public UIDialog<StrategicHouseUI>,
                         private CUITableViewDataSource,
                         private ISkillBarDataListener
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/strategic_house.ccbi";
    static constexpr int kNoSlot = -1;

    void show(int buildingIndex);
    // Always with the animation.
    void closeUI(bool) override;
    // Redraws the skill bar, and with `all` the list too.
    void refresh(bool all);

    // The slot of the skill bar that the next equipped skill would take, or kNoSlot.
    static int getSkillBarIdx(int buildingIndex);
    // The highest level that the player's buildings allow the skill.
    static int getCurMaxSkillLv(int skillId);

    void onClickSkillBar(int slot);
    void onClickEquipSkill(int skillId);

    // Also knows "cell_upgrade", the upgrade button of a cell in the list. Its point is in the parent's space.
    bool getController(engine::Node*& node, engine::Node*& parent, const char* name, int index, float& x,
                       float& y) override;

private:
    void bindController(UIMembers& members) override;
    void initControls() override;
    void initData() override;

    engine::Size cellSizeForTable(CUITableView*) override { return m_cellSize; }
    CUITableViewCell* tableCellAtIndex(CUITableView* table, unsigned index) override;
    unsigned numberOfCellsInTableView(CUITableView*) override;

    void onSkillBarDataChanged() override { refresh(false); }

    void setSkillBarInfo();
    void _showSlot(int slot, int houseLevel);

    int m_buildingIndex = 0;
    engine::WeakRef<CUITableView> m_table;
    engine::Size m_cellSize;
};
