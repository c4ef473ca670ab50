// An endless action that can be ended cleanly, by playing its current round out at once.
#pragma once

#include "Engine/actions/CompositeActions.h"

class CustomCCRepeatForever : public engine::RepeatForever
{
public:
    using RepeatForever::RepeatForever;

    void StopFlashing();
    void step(float seconds) override;
    bool isDone() const override { return m_stopped || RepeatForever::isDone(); }

private:
    bool m_stopped = false;
};
