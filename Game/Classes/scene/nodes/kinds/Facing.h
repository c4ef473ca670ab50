// The turn that points a node's upward axis at a point of its parent's space, in the clockwise degrees of the engine.
// The offsets are cut to whole units first, as every kind that turns has it.
#pragma once

#include "Engine/base/Geometry.h"

#include <cmath>

inline float facingRotation(const engine::Point& from, float x, float y)
{
    constexpr float kDegreesPerRadian = 57.2958f;
    const float dx = std::trunc(x - from.x);
    const float dy = std::trunc(y - from.y);
    return std::atan2(-dy, dx) * kDegreesPerRadian + 90;
}
