// What soldiers and heroes share: they can be knocked back, and on guard they answer enemies near their post.
#pragma once

#include "battle/units/CToy.h"
#include "battle/units/CellWatch.h"
#include "battle/world/CCell.h"

class CWalkingToy : public CToy, public ICellListener
{
public:
    bool canBeBeatBack() const override { return true; }

    // Whether the cell is within the trigger radius of where the unit stands now.
    bool isInScanRange(const CellPos& cell) const;
    void onJoin(CToy* toy, const CellPos& cell) override;
    void onLeave(CToy*, const CellPos&) override {}

protected:
    // Starts watching around the unit's cell. The watched cells stay there when the unit walks off.
    void doRegRangleCells();

private:
    CellWatch m_watch{*this};
};
