// How a unit moves along a path. The unit runs its movement state every step, after its AI, which owns the state.
#pragma once

#include "battle/routing/CellPath.h"

class CToy;

class IMovementState
{
public:
    virtual ~IMovementState() = default;

    virtual void doRrun() = 0;
    // Whether another state may replace this one.
    virtual bool canTrans() const { return true; }
    // Keeps a reference to the path and consumes its cells while walking.
    virtual void setPath(CellPath& path) = 0;
    virtual void clearPath() = 0;
    virtual void setHost(CToy* host) = 0;
    // While falling back a unit keeps its facing.
    virtual void setFallBack(bool) {}
};
