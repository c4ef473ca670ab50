// Picks one unit of a list, the way that every choice of the battle settles ties.
#pragma once

#include "battle/BattleTypes.h"

// Of the units that `accept` passes, the one with the lowest `rank`; the earliest of equals. Null when none passes.
template <class Accept, class Rank>
CToy* bestUnit(const ToyList& units, Accept accept, Rank rank)
{
    CToy* best = nullptr;
    int bestRank = 0;
    for (CToy* const unit : units)
    {
        if (!unit || !accept(*unit))
            continue;
        const int unitRank = rank(*unit);
        if (!best || unitRank < bestRank)
        {
            best = unit;
            bestRank = unitRank;
        }
    }
    return best;
}
