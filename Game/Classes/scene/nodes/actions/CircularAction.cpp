/*
 * Sets the node's position outright from the progress, one full turn from the start angle for
 * progress 0 to 1, so no error adds up from frame to frame. The first start fixes the centre,
 * which update() relies on.
 */
#include "scene/nodes/actions/CircularAction.h"

#include "Engine/nodes/Node.h"

#include <cmath>

namespace
{
constexpr float kTurn = 6.2831855f;
}

CircularAction::CircularAction(float duration, float radius, float startDegrees, bool counterClockwise)
    : IntervalAction(duration), m_radius(radius), m_startAngle(startDegrees / 360 * kTurn),
      m_counterClockwise(counterClockwise)
{
}

CircularAction* CircularAction::create(float duration, float radius, float startDegrees, bool counterClockwise)
{
    return engine::make<CircularAction>(duration, radius, startDegrees, counterClockwise);
}

void CircularAction::startWithTarget(engine::Node* target)
{
    IntervalAction::startWithTarget(target);
    if (!std::exchange(m_started, true))
        m_centre = target->getPosition();
}

void CircularAction::update(float progress)
{
    if (!m_target)
        return;
    float angle = progress * kTurn + m_startAngle;
    // Starting at 270 degrees, half way gives 450, brought back to 90.
    if (angle > kTurn)
        angle -= kTurn;
    const float rise = m_radius * std::sin(angle);
    m_current = {m_centre.x + m_radius * std::cos(angle), m_counterClockwise ? m_centre.y + rise : m_centre.y - rise};
    m_target->setPosition(m_current);
}

engine::IntervalAction* CircularAction::clone() const
{
    auto* copy = engine::make<CircularAction>(getDuration(), m_radius, 0, m_counterClockwise);
    // The angle is copied in radians, which saves turning it back into degrees for the
    // constructor. The copy has not started and takes its own centre.
    copy->m_startAngle = m_startAngle;
    return copy;
}
