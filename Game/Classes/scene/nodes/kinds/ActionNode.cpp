/*
 * Starts a state by resetting the node's play record, choosing its loop count and frame delay, and
 * showing the first frame at once. The picture is a child made with the node and serves all
 * states. The direction node reuses this and replaces moving with a turn.
 */
#include "scene/nodes/kinds/ActionNode.h"

#include "Engine/nodes/sprites/Sprite.h"
#include "scene/nodes/ActionManager.h"
#include "scene/nodes/kinds/Facing.h"

ActionNode::ActionNode() : m_picture(engine::Sprite::create())
{
    state = kNoState;
    addChild(m_picture);
}

void ActionNode::Play(int id, float duration, bool loop)
{
    NodeStatus* found = GetState(id);
    // An unknown state leaves the current play as it is.
    if (!found)
        return;
    NodeStatus& played = *found;

    state = id;
    if (!playState)
        playState = std::make_unique<NodePlayState>();
    NodePlayState& play = *playState;
    play.restart(&played);
    play.countdown = NodePlayState::kNoNotice;
    if (loop)
    {
        play.loops = NodePlayState::kEndless;
    }
    else
    {
        play.loops = static_cast<std::int8_t>(played.frameCount);
        // Frames count from 0: a state of 8 frames stops on frame 7.
        play.stopFrame = static_cast<std::int8_t>(played.frameCount - 1);
    }
    // A state without timing counts as delay 0.
    const float delay = played.timing ? played.timing->delay : 0;
    play.frameDelay = ActionManager::GetFrameDelay(delay, duration, played.frameCount);

    ActionManager::GetInstance()->ShowCurFrame(m_picture, &played, 0, 0);
    setContentSize(played.frameSize.value_or(engine::Size()));
    if (GetNodeInfo()->blendSource > 0)
    {
        ApplyBlend(m_picture);
        m_picture->setOpacityModifyRGB(true);
    }
}

void ActionNode::PlayEndCallback()
{
    if (m_playStop)
        m_playStop(this);
}

DirectionNode::DirectionNode()
{
    moveType = 1;
}

float DirectionNode::MoveTo(float /*factor*/, float x, float y)
{
    setRotation(facingRotation(getPosition(), x, y));
    // The turn is immediate, so there is no travel time to report.
    return 0;
}
