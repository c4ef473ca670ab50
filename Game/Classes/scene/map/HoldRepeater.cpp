/*
 * Counts down from a press to the start of repetition, then from tap to tap, with at most one step
 * per call.
 */
#include "scene/map/HoldRepeater.h"

void HoldRepeater::press()
{
    if (m_times.delay <= 0)
        return;
    m_holding = true;
    m_untilStart = m_times.delay;
}

HoldRepeater::Step HoldRepeater::advance(float seconds)
{
    if (m_times.delay == 0 || !m_holding)
        return Step::Nothing;

    if (m_untilStart > 0)
    {
        m_untilStart -= seconds;
        if (m_untilStart > 0)
            return Step::Nothing;
        m_untilTap = m_times.interval;
        m_untilDouble = m_times.doubleAfter;
        return Step::Started;
    }

    m_untilDouble -= seconds;
    m_untilTap -= seconds;
    if (m_untilTap > 0)
        return Step::Nothing;
    // The wait restarts in full, so a late frame yields one tap, not several.
    m_untilTap = m_untilDouble > 0 ? m_times.interval : m_times.interval / 2;
    return Step::Tap;
}
