// One hero on the result screen: whether it survived, the soldiers it lost, and a bar that fills with the experience
// it gained, level by level.
#pragma once

#include "ui/lists/CUITableViewCell.h"

struct BattleResultCellData;

class BattleReusltCell : public LayoutCell
{
public:
    explicit BattleReusltCell(const std::string& layout);

    void setData(const BattleResultCellData& row);

private:
    void bindController(UIMembers& members) override;
    void _forgetPreviousRow();
    void _showSoldiers(const BattleResultCellData& row);
    void _showQuality(const BattleResultCellData& row);
    void _animateExperience(const BattleResultCellData& row);
    void playExpEffect();

    // Where the marker stands on an empty bar.
    engine::Point m_markerOrigin;
};
