/*
 * Works out the launch velocity in the constructor, then moves the projectile in update by the
 * time since the last call. Position and velocity carry over between steps.
 */
#include "scene/models/CBulletAction.h"

#include "scene/models/ModelHelpers.h"

using engine::Point;

CBulletAction::CBulletAction(Point start, Point end, float seconds, float gravity, engine::Node* body)
    : IntervalAction(std::max(seconds, 0.0f)), m_position(seconds > 0 ? start : end), m_gravity(gravity), m_body(body)
{
    // Half the gravity's effect is added upwards: 100 pixels sideways in 2 seconds at gravity 50
    // start with (50, 50) and end level.
    if (seconds > 0)
        m_velocity = (end - start) / seconds + Point(0, gravity * seconds / 2);
}

float CBulletAction::flightRotation(Point velocity)
{
    constexpr float kVertical = 0.001f;
    constexpr float kDegreesPerRadian = 57.3248f;

    if (std::abs(velocity.x) < kVertical)
        return velocity.y > 0 ? -90 : 90;
    // The arctangent covers only rightward flight, so leftward adds half a turn: (-1, 1) gives
    // about -135.
    return -(std::atan(velocity.y / velocity.x) * kDegreesPerRadian + (velocity.x < 0 ? 180 : 0));
}

void CBulletAction::startWithTarget(engine::Node* target)
{
    IntervalAction::startWithTarget(target);
    _show(flightRotation(m_velocity));
}

void CBulletAction::update(float progress)
{
    const float time = progress * getDuration();
    const float step = time - std::exchange(m_flown, time);

    m_position += m_velocity * step - Point(0, m_gravity * step * step / 2);
    _show(flightRotation(m_velocity));
    m_velocity.y -= m_gravity * step;
}

void CBulletAction::_show(float rotation) const
{
    if (!m_target)
        return;
    m_target->setPosition(m_position);
    m_target->setZOrder(static_cast<int>(m_position.y * kZOrdersPerPixel));
    if (m_body)
        m_body->setRotation(rotation);
}
