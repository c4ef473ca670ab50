// Frame times are added up in floats, so forty frames of 0.025 s fall just short of a second. Whatever waits for a time
// takes it as reached this close to it.
#pragma once

namespace engine
{

constexpr float kTimeTolerance = 1e-4f;

constexpr bool hasReached(float elapsedSeconds, float dueSeconds)
{
    return elapsedSeconds + kTimeTolerance >= dueSeconds;
}

} // namespace engine
