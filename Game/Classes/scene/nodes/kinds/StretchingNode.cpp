/*
 * Shows a looping state and, on MoveTo, stretches the whole node along its y axis until it reaches
 * the point. The scale is worked out from the frame height of the current state, so Play has to
 * come before MoveTo.
 */
#include "scene/nodes/kinds/StretchingNode.h"

#include "Engine/actions/Actions.h"
#include "Engine/nodes/sprites/Sprite.h"
#include "scene/nodes/ActionManager.h"
#include "scene/nodes/kinds/Facing.h"

#include <cmath>

namespace act = engine::act;

StretchingNode::StretchingNode() : m_picture(engine::Sprite::create())
{
    state = kNoState;
    moveType = 1;
    addChild(m_picture);
}

void StretchingNode::Play(int id)
{
    NodeStatus* played = GetState(id);
    if (id == state || !played)
        return;
    state = id;
    playEndlessly(played, m_picture);
}

float StretchingNode::MoveTo(float factor, float x, float y)
{
    const NodeStatus* current = GetState(state);
    // The height is a divisor below; without a positive one nothing runs and no move end is
    // reported.
    if (!current || !current->frameSize || !(current->frameSize->height > 0))
        return 0;
    const float dx = std::trunc(x - getPositionX());
    const float dy = std::trunc(y - getPositionY());
    const float length = std::sqrt(dx * dx + dy * dy);
    const float speed = current->timing ? static_cast<float>(current->timing->speed) * factor : 0;
    // A beam without a speed is there at once.
    const float seconds = speed > 0 ? length / speed : 0;

    setScaleY(0);
    setRotation(facingRotation(getPosition(), x, y));
    // With a frame 50 high and a point 200 away, the scale grows from 0 to 4; at speed 400 that
    // takes 0.5 seconds. The sequence itself reports the end.
    runAction(act::sequence(
        {act::scaleTo(seconds, 1, length / current->frameSize->height), act::call([this] { MoveEndCallback(); })}));
    return seconds;
}

void StretchingNode::MoveEndCallback()
{
    m_running = false;
    if (m_moveEnd)
        m_moveEnd(this);
}
