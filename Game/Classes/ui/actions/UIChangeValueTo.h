// Rolls the whole number that a label shows from one value to another.
#pragma once

#include "Engine/actions/Action.h"

class UIChangeValueTo : public engine::IntervalAction
{
public:
    UIChangeValueTo(float duration, int from, int to) : IntervalAction(duration), m_from(from), m_to(to) {}

    static UIChangeValueTo* create(float duration, int from, int to);
    // The value after a share of the way, cut towards zero and never past either end.
    static int valueAt(int from, int to, float progress);

    void update(float progress) override;
    UIChangeValueTo* clone() const override { return create(getDuration(), m_from, m_to); }

private:
    int m_from;
    int m_to;
};
