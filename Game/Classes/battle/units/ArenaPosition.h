// Where a hero stands in the arena. Messages carry it as one number, whose digits are the lane and two each for x and
// y.
#pragma once

#include "core/CellPos.h"

struct ArenaPosition
{
    static constexpr ArenaPosition fromCode(int code)
    {
        return {.lane = code / kLaneUnit, .cell = {code % kLaneUnit / kXUnit, code % kXUnit}};
    }
    constexpr int code() const { return lane * kLaneUnit + cell.x * kXUnit + cell.y; }

    // A defender's code has x and y the other way round.
    constexpr ArenaPosition swapped() const { return {.lane = lane, .cell = {cell.y, cell.x}}; }

    static constexpr int kLaneUnit = 10000;
    static constexpr int kXUnit = 100;

    int lane = 0;
    CellPos cell{};
};
