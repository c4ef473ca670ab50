// One cell of the battle grid: the units that stand in it, and the listeners that watch units come and go.
#pragma once

#include "battle/BattleTypes.h"
#include "core/VectorRegister.h"

class ICellListener
{
public:
    virtual ~ICellListener() = default;

    virtual void onJoin(CToy* toy, const CellPos& cell) = 0;
    virtual void onLeave(CToy* toy, const CellPos& cell) = 0;
};

class CCell : public VectorRegister<ICellListener>
{
public:
    // The larger of the distances along the two axes.
    static int getDistance(const CellPos& a, const CellPos& b);

    // The square of the straight-line distance.
    static int getSquaredDistance(const CellPos& a, const CellPos& b);

    void init(const CellPos& pos) { m_pos = pos; }
    void reset();

    const CellPos& getPos() const { return m_pos; }

    // In order of arrival.
    const ToyList& getInside() const { return m_inside; }

    bool joinCell(CToy* toy);

    // Tells the listeners even if the unit did not stand here.
    bool leaveCell(CToy* toy);

private:
    CellPos m_pos = kNoCell;
    ToyList m_inside;
};
