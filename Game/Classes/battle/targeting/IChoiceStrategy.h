// Tells an AI, which owns it, whom to attack next, how to walk there and what stands in the way.
#pragma once

#include "battle/routing/CellPath.h"

class CToy;

class IChoiceStrategy
{
public:
    virtual ~IChoiceStrategy() = default;

    virtual void setHost(CToy*) {}
    virtual CToy* chooseNextTarget(CToy* host) = 0;
    // Plans the way to a unit and returns what to attack first: the unit itself, or an obstacle.
    virtual CToy* getPathTo(CToy* unit) { return unit; }
    // Appends a route between two cells.
    virtual void getPathTo(const CellPos& /*from*/, const CellPos& /*to*/, CellPath& /*out*/, int /*range*/) {}

    // The results of the last choice or plan.
    virtual void getPathToMyTarget(CellPath& out) const = 0;
    virtual CToy* getLockTarget() const { return nullptr; }
    virtual CToy* getSecond() const { return nullptr; }
};
