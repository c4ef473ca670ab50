/*
 * Holds the do-nothing action, the ellipse loop and the sequence with an end action. The loop
 * works out its position afresh from the progress at each update. The sequence lets its base class
 * run the parts first, then derives the frame number and fires the end action.
 */
#include "scene/nodes/actions/NodeActions.h"

#include "Engine/nodes/Node.h"

#include <cmath>
#include <numbers>

ExtraAction* ExtraAction::create()
{
    // Kept for the process by the reference that new gave.
    static ExtraAction* const shared = new ExtraAction;
    return shared;
}

engine::IntervalAction* ExtraAction::clone() const
{
    // A clone is a separate object, not the shared one.
    return engine::make<ExtraAction>();
}

// The arc follows u * (1 - u), which peaks at 1/4 when u is 1/2; the factor 4 makes that peak
// equal to the height.
EllipseMove::EllipseMove(float duration, float width, float height)
    : IntervalAction(duration), m_width(width), m_height(height), m_halfWidth(width / 2), m_peak(4 * height)
{
}

EllipseMove* EllipseMove::create(float duration, float width, float height)
{
    return engine::make<EllipseMove>(duration, width, height);
}

void EllipseMove::startWithTarget(engine::Node* target)
{
    IntervalAction::startWithTarget(target);
    // This is the left end of the ellipse, half a width from where the node stood.
    if (!std::exchange(m_started, true))
        m_centre = target->getPosition() - engine::Point(m_halfWidth, 0);
}

void EllipseMove::update(float progress)
{
    if (!m_target)
        return;
    // The first half of the progress runs left to right above the line, the second right to left
    // below it. Progress 0.75 becomes 0.25, so u is 0.5: the node is at its start x, one height
    // down.
    const bool lower = progress > 0.5f;
    if (lower)
        progress -= 0.5f;
    const float u = 2 * progress;
    const float across = std::cos((1 - u) * std::numbers::pi_v<float>) * m_halfWidth;
    const float rise = m_peak * u * (1 - u);
    m_target->setPosition(lower ? engine::Point(m_centre.x + m_halfWidth - across, m_centre.y - rise)
                                : engine::Point(m_centre.x + m_halfWidth + across, m_centre.y + rise));
}

engine::IntervalAction* EllipseMove::clone() const
{
    return create(getDuration(), m_width, m_height);
}

CustomCCSequence::CustomCCSequence(engine::IntervalAction* action, engine::IntervalAction* endAction, int frameCount)
    : Sequence({action, ExtraAction::create()}), m_endAction(endAction), m_frameCount(frameCount)
{
}

CustomCCSequence* CustomCCSequence::create(engine::IntervalAction* action, engine::IntervalAction* endAction,
                                           int frameCount)
{
    return engine::make<CustomCCSequence>(action, endAction, frameCount);
}

void CustomCCSequence::update(float progress)
{
    Sequence::update(progress);
    // Rounded down: 10 frames at progress 0.37 give 3. At the end the number equals the frame
    // count.
    m_frameId = static_cast<int>(static_cast<float>(m_frameCount) * progress);
    if (progress >= 1 && m_endAction)
    {
        // Taken out of the member first, so a later update finds nothing to run; the local
        // reference keeps the action alive until stop().
        const engine::Ref<engine::IntervalAction> end = std::move(m_endAction);
        end->startWithTarget(m_target);
        // Jumps straight to the action's final state, whatever its duration.
        end->update(1);
        end->stop();
    }
}
