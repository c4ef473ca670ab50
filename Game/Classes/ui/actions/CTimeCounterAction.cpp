/*
 * Turns the progress of an interval into a number of seconds and writes it to a bitmap font label
 * as days, hours, minutes and seconds. The interval lasts as long as the two numbers are apart, so
 * one second is counted in each second.
 */
#include "ui/actions/CTimeCounterAction.h"

#include "Engine/nodes/Node.h"
#include "Engine/nodes/labels/LabelBMFont.h"
#include "ui/actions/UIChangeValueTo.h"

#include <cmath>

CTimeCounterAction::CTimeCounterAction(const SSString& format, int from, int to, unsigned maxUnits)
    : IntervalAction(static_cast<float>(std::abs(static_cast<double>(to) - from))), m_format(format), m_from(from),
      m_to(to), m_maxUnits(maxUnits)
{
}

CTimeCounterAction* CTimeCounterAction::create(const SSString& format, int from, int to, unsigned maxUnits)
{
    return engine::make<CTimeCounterAction>(format, from, to, maxUnits);
}

std::string CTimeCounterAction::durationText(int seconds, unsigned maxUnits)
{
    constexpr std::pair<int, char> kUnits[] = {{86400, 'd'}, {3600, 'h'}, {60, 'm'}, {1, 's'}};
    // A time already past shows as none left, not as a negative count.
    if (seconds <= 0)
        return maxUnits > 0 ? "0s" : "";

    std::string text;
    for (const auto& [length, letter] : kUnits)
    {
        // Units of zero are passed over without using up the allowance: with two units, 3605 gives
        // "1h5s", and 3725 gives "1h2m" and loses its 5 seconds.
        if (seconds < length || maxUnits == 0)
            continue;
        text += std::to_string(seconds / length) + letter;
        seconds %= length;
        --maxUnits;
    }
    return text;
}

void CTimeCounterAction::startWithTarget(engine::Node* target)
{
    IntervalAction::startWithTarget(target);
    // Shows the first value at once and sets m_lastShown, which update compares against.
    _show(m_from);
}

void CTimeCounterAction::update(float progress)
{
    const int seconds = UIChangeValueTo::valueAt(m_from, m_to, progress);
    // Many steps fall within one second, and the text is rebuilt only when the number changes.
    if (seconds != m_lastShown)
        _show(seconds);
}

void CTimeCounterAction::_show(int seconds)
{
    m_lastShown = seconds;
    const std::string duration = durationText(seconds, m_maxUnits);
    if (auto* label = dynamic_cast<engine::LabelBMFont*>(m_target))
        label->setString(m_format.empty() ? duration : m_format.format(duration).str());
}
