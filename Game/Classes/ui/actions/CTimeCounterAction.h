// Counts the duration that a label shows, such as "1h2m", from one number of seconds to another in real time.
#pragma once

#include "Engine/actions/Action.h"
#include "core/SSString.h"

class CTimeCounterAction : public engine::IntervalAction
{
public:
    CTimeCounterAction(const SSString& format, int from, int to, unsigned maxUnits);

    // At most `maxUnits` of days, hours, minutes and seconds are shown; those that are zero do not count.
    static CTimeCounterAction* create(int from, int to, unsigned maxUnits) { return create({}, from, to, maxUnits); }
    // The duration takes the place of the format's {1}.
    static CTimeCounterAction* create(const SSString& format, int from, int to, unsigned maxUnits);
    static std::string durationText(int seconds, unsigned maxUnits);

    void startWithTarget(engine::Node* target) override;
    void update(float progress) override;
    CTimeCounterAction* clone() const override { return create(m_format, m_from, m_to, m_maxUnits); }

private:
    void _show(int seconds);

    SSString m_format;
    int m_from;
    int m_to;
    unsigned m_maxUnits;
    int m_lastShown = 0;
};
