// Times the taps of a finger that rests on the map: after a delay they repeat, and later twice as fast.
#pragma once

// In seconds. Without a delay nothing repeats.
struct HoldTimes
{
    float delay = 0;
    float interval = 0;
    float doubleAfter = 0;
};

class HoldRepeater
{
public:
    enum class Step
    {
        Nothing,
        Started,
        Tap
    };

    void setTimes(const HoldTimes& times) { m_times = times; }

    void press();
    void setHolding(bool holding) { m_holding = holding; }
    bool isHolding() const { return m_holding; }
    bool isRepeating() const { return m_holding && m_untilStart <= 0; }

    Step advance(float seconds);

private:
    HoldTimes m_times;
    bool m_holding = false;
    float m_untilStart = 0;
    float m_untilTap = 0;
    float m_untilDouble = 0;
};
