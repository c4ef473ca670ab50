/*
 * Turns frame times into progress, elapsed time over duration: 0.5 s into a 2 s action gives
 * update(0.25).
 */
#include "Engine/actions/Action.h"

#include "Engine/base/TimeTolerance.h"

namespace engine
{

void IntervalAction::startWithTarget(Node* target)
{
    Action::startWithTarget(target);
    m_elapsed = 0;
    m_done = false;
}

void IntervalAction::step(float seconds)
{
    m_elapsed += seconds;
    m_done = hasReached(m_elapsed, m_duration);
    // Exactly 1 at the end, however far the frame overshot.
    update(m_done ? 1 : m_elapsed / m_duration);
}

} // namespace engine
