// One place in a row of the trap workshop: the trap that heads the row, or one of its sciences.
#pragma once

#include "ui/layout/WithLayout.h"

struct PitUpgradeData;

class TrapCellUI : public LayoutLayer
{
public:
    static constexpr const char* SC_CCB_FILE_PATH = "resource/ui/traps_tech_cell.ccbi";

    TrapCellUI() { loadLayout(SC_CCB_FILE_PATH); }

    // The id is a building type, or a science's.
    void setTrapInfoID(int id, bool isBuilding);
    int getTrapID() const { return m_scienceId; }
    engine::Size getCellShowSize() const { return getContentSize(); }

private:
    void bindController(UIMembers& members) override;

    void _showTrap(int buildingType);
    void _showScience();
    // False when the player's buildings do not allow the next level.
    bool _showRequirement(const PitUpgradeData& row);

    int m_scienceId = 0;
};
