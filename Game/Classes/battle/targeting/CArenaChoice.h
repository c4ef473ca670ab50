// Target choice in the arena: the nearest enemy ahead on the unit's own lane, melee enemies before ranged ones.
#pragma once

#include "battle/targeting/CRoutedChoice.h"

class CArenaChoice final : public CRoutedChoice
{
public:
    CToy* chooseNextTarget(CToy* host) override;
    // The inherited form with a range finds no route, so arena units do not walk on order.
    using CRoutedChoice::getPathTo;
    CToy* getPathTo(CToy* unit) override;
    void getPathTo(const CellPos& from, const CellPos& to, CellPath& out);

private:
    CToy* findBestOnLane() const;
    bool isBehind(const CToy& enemy) const;
    int rank(const CToy& enemy) const;
};
