// Moves a node round a circle about the place where it first started, once per duration.
#pragma once

#include "Engine/actions/Action.h"
#include "Engine/base/Geometry.h"

class CircularAction : public engine::IntervalAction
{
public:
    CircularAction(float duration, float radius, float startDegrees, bool counterClockwise);
    static CircularAction* create(float duration, float radius, float startDegrees, bool counterClockwise);

    void startWithTarget(engine::Node* target) override;
    void update(float progress) override;
    engine::IntervalAction* clone() const override;

private:
    float m_radius;
    engine::Point m_centre;
    engine::Point m_current;
    float m_startAngle; // radians
    // The centre is taken once, so that a repeat circles the same place.
    bool m_started = false;
    bool m_counterClockwise;
};
