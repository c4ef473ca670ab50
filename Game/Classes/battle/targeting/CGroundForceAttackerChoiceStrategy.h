// Target choice outside the arena: of the three nearest enemies the one with the cheapest route, the host's favourite
// class before all others. Attackers turn on the first wall that lies on their way.
#pragma once

#include "battle/targeting/CRoutedChoice.h"

class CGroundForceAttackerChoiceStrategy final : public CRoutedChoice
{
public:
    void setHost(CToy* host) override { m_host = host; }
    CToy* chooseNextTarget(CToy* host) override;
    CToy* getPathTo(CToy* unit) override;
    void getPathTo(const CellPos& from, const CellPos& to, CellPath& out, int range) override;
    CToy* getSecond() const override { return m_secondTarget; }

private:
    class NearestUnits;

    NearestUnits findNearbyAliveTargets() const;
    void findLeastWeightTargets(const NearestUnits& candidates);

    CToy* m_secondTarget = nullptr;
};
