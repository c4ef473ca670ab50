// The flight of a projectile: a parabola that ends on its target, with the projectile's body turned along it.
#pragma once

#include "Engine/actions/Action.h"
#include "Engine/base/WeakRef.h"
#include "Engine/nodes/Node.h"

class CBulletAction : public engine::IntervalAction
{
public:
    // In map pixels and seconds. A flight without a duration arrives at once.
    CBulletAction(engine::Point start, engine::Point end, float seconds, float gravity, engine::Node* body);

    // Clockwise degrees.
    static float flightRotation(engine::Point velocity);

    void startWithTarget(engine::Node* target) override;
    void update(float progress) override;

private:
    void _show(float rotation) const;

    engine::Point m_position;
    engine::Point m_velocity;
    float m_gravity;
    float m_flown = 0; // Seconds
    engine::WeakRef<engine::Node> m_body;
};
