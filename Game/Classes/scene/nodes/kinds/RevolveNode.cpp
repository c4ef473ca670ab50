/*
 * Turns a picture through the frames of a circle towards a target, and looks around at random when
 * idle. MoveTo picks the frame and the shorter way and fills playState; PlayEndCallback then moves
 * on by state: an aimed turn leads to the action of that direction, the action back to the turning
 * picture, and that to a rest. OnFrame counts the rest down and starts a glance, a turn with
 * m_aiming off that plays no action.
 */
#include "scene/nodes/kinds/RevolveNode.h"

#include "Engine/nodes/sprites/Sprite.h"
#include "scene/nodes/ActionManager.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

namespace
{

constexpr const char* kTimer = "look round";
constexpr float kRestSeconds = 5;

// In [-1, 1).
float signedUniform()
{
    return 2 * static_cast<float>(lrand48()) * 0x1p-31f - 1;
}

} // namespace

RevolveNode::RevolveNode()
{
    moveType = 2;
}

bool RevolveNode::_isMirrored() const
{
    return m_picture->getScaleX() < 0;
}

float RevolveNode::MoveTo(float /*factor*/, float x, float y)
{
    NodeStatus* turning = GetState(kTurningState);
    if (!turning)
        return 0;
    if (m_halfCount < 0)
    {
        // The frames cover half a circle with both ends included, so 9 frames make a cycle of 16,
        // an offset of 12 and a step of pi / 16, half the angle between two frames.
        m_halfCount = turning->frameCount;
        m_cycle = 2 * (m_halfCount - 1);
        m_offset = m_cycle - m_cycle / 4;
        m_stepAngle = std::numbers::pi_v<float> / static_cast<float>(m_cycle);
    }
    // Half a turn of one frame has no directions to turn through.
    if (m_cycle <= 0 || m_cycle > 255)
        return 0;
    m_turning = m_aiming = true;
    state = kTurningState;

    float angle = std::atan2(std::trunc(y - getPositionY()), std::trunc(x - getPositionX()));
    if (angle < 0)
        angle += 2 * std::numbers::pi_v<float>;
    // Adding 1 and halving rounds to the nearest frame. With a cycle of 16, right gives 12, up 8,
    // left 4 and down 0.
    int target = m_offset - (static_cast<int>(angle / m_stepAngle) + 1) / 2;
    if (target < 0)
        target += m_cycle;

    if (!playState)
        playState = std::make_unique<NodePlayState>();
    NodePlayState& play = *playState;
    const int difference = target - play.frame;
    int step = difference >= 0 ? 1 : -1;
    int frames = std::abs(difference);
    // From frame 1 to 15 of 16 the difference is 14, so the turn goes 2 frames backwards instead.
    if (frames == 0)
        frames = 1;
    else if (frames >= m_halfCount)
    {
        frames = m_cycle - frames;
        step = -step;
    }
    play.state = turning;
    play.step = static_cast<std::int8_t>(step);
    play.loops = static_cast<std::int8_t>(frames);
    play.countdown = NodePlayState::kNoNotice;
    play.stopFrame = static_cast<std::int8_t>(target);
    play.frameCount = static_cast<std::uint8_t>(m_cycle);
    play.frameDelay = turning->timing ? turning->timing->delay : 0;
    ActionManager::GetInstance()->ShowCurFrame(m_picture, turning, play.frame, m_cycle);
    if (turning->frameSize)
        setContentSize(*turning->frameSize);
    return 0;
}

void RevolveNode::PlayEndCallback()
{
    NodePlayState& play = *playState;
    if (state == kTurningState && m_aiming)
    {
        // Mirrored frames share the direction of their counterpart: frame 13 of 16 gives 3, which
        // plays state 4.
        direction = static_cast<std::int8_t>(_isMirrored() ? m_cycle - play.frame : play.frame);
        play.frameCount = 0;
        ActionNode::PlayEndCallback();
        ActionNode::Play(direction + 1, 0, false);
    }
    else if (state == kTurningState)
    {
        // Gives a wait from -3 up to 5 seconds; at 0 or below the next glance starts with the next
        // call of OnFrame.
        m_idleTimer = 1 + signedUniform() * static_cast<float>(lrand48() % 5);
        m_turning = false;
    }
    else if (state == kNoState)
    {
        m_idleTimer = kRestSeconds;
        m_turning = false;
    }
    else if (state >= 1)
    {
        m_aiming = false;
        NodeStatus* turning = GetState(kTurningState);
        // Undoes the mapping from frame to state, so the turning picture comes back facing the way
        // the action did.
        const int frame = _isMirrored() ? m_cycle - (state - 1) : state - 1;
        if (turning)
        {
            play.state = turning;
            play.frame = static_cast<std::uint8_t>(frame);
            play.stopFrame = static_cast<std::int8_t>(frame);
            play.loops = 1;
            play.frameCount = static_cast<std::uint8_t>(m_cycle);
            ActionManager::GetInstance()->ShowCurFrame(m_picture, turning, frame, m_cycle);
        }
        state = kNoState;
    }
}

void RevolveNode::OnFrame(float seconds)
{
    if (m_turning)
        return;
    m_idleTimer -= seconds;
    if (m_idleTimer > 0)
        return;
    m_turning = true;
    m_idleTimer = 0;
    // Only the angle to this random point matters, as MoveTo turns the picture without moving the
    // node.
    const float x = signedUniform() * static_cast<float>(lrand48());
    const float y = signedUniform() * static_cast<float>(lrand48());
    MoveTo(1, x, y);
    // Has to follow MoveTo, which sets the flag; left on, the glance would end in an action.
    m_aiming = false;
}

void RevolveNode::onEnter()
{
    ActionNode::onEnter();
    schedule(kTimer, 0, [this](float seconds) { OnFrame(seconds); });
}

void RevolveNode::onExit()
{
    unschedule(kTimer);
    ActionNode::onExit();
}
