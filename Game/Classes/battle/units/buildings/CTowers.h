// A defence tower. It watches a square band of cells and tells its AI who enters and leaves it.
#pragma once

#include "battle/units/CellWatch.h"
#include "battle/units/buildings/CBuilding.h"
#include "battle/world/CCell.h"

class CTowers : public CBuilding, public ICellListener
{
public:
    void onEnterScence() override;

    TOY_CLASS_TYPE getClass() const override { return TOY_CLASS_TYPE::Tower; }
    bool isTower() const override { return true; }
    int getAOENumber() const override;
    bool addPassiveByHero(int slot, int heroPower) override;
    void doChangeDirection(const CToy* target) override;

    bool isInScanRange(const CellPos& cell) const;
    void onJoin(CToy* toy, const CellPos& cell) override;
    void onLeave(CToy* toy, const CellPos& cell) override;

private:
    CellWatch m_watch{*this};
    int m_minRange = 0;
    int m_maxRange = 0;
};
