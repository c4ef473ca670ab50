/*
 * Ends an endless action by stepping its round through the remaining time, then blocking further
 * steps and reporting done.
 */
#include "scene/nodes/CustomCCRepeatForever.h"

void CustomCCRepeatForever::StopFlashing()
{
    if (isDone())
        return;
    engine::IntervalAction* round = getInnerAction();
    round->step(round->getDuration() - round->getElapsed());
    m_stopped = true;
}

void CustomCCRepeatForever::step(float seconds)
{
    if (!m_stopped)
        RepeatForever::step(seconds);
}
