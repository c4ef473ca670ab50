/*
 * Plays a figure's states and records its moves. Play skips a state already shown, and _Play fills
 * the shared playState (frame delay, loops, step) and shows the first picture. MoveTo only writes
 * target, distance and velocity into the move record and returns the travel time. JumpTo joins the
 * two, so its order of calls matters: a stop or a reset after MoveTo would lose the recorded move.
 * MovableNode reuses all this with state 0 and a turned body.
 */
#include "scene/nodes/kinds/RoleNode.h"

#include "Engine/nodes/sprites/Sprite.h"
#include "scene/nodes/ActionManager.h"
#include "scene/nodes/kinds/Facing.h"

#include <cmath>

namespace
{

// States from here on show every second frame.
constexpr int kFirstHalvedState = 59;
// The standing state of the first direction; a figure with more than one frame in it stands after a play.
constexpr int kFirstStandState = 10;

} // namespace

RoleNode::RoleNode() : m_picture(engine::Sprite::create())
{
    state = kNoState;
    moveType = 1;
    // The move methods dereference this record without a check, so it has to exist from the start.
    move.emplace();
    addChild(m_picture);
}

void RoleNode::Play(int id, float duration, bool loop, float speedUp)
{
    if (id == state)
        return;
    stop();
    _Play(id, duration, loop, speedUp);
}

void RoleNode::_Play(int id, float duration, bool loop, float speedUp)
{
    // The asked state is kept apart because `state` may be replaced below, by a standing state or
    // by kPlayedOnce, while the step, the loops and PlayEndCallback still depend on what was
    // asked.
    m_requestedState = id;
    state = id;
    if (!GetState(id))
    {
        _resetMove();
        m_moving = false;
        state = StandState(std::max<int>(direction, 0));
    }
    NodeStatus* played = GetState(state);
    if (!played)
        return;

    // Made at the first play and reused afterwards; stop() only clears its state pointer.
    if (!playState)
        playState = std::make_unique<NodePlayState>();
    NodePlayState& play = *playState;
    play.state = played;
    play.elapsed = 0;
    play.frame = 0;
    play.step = m_requestedState >= kFirstHalvedState ? 2 : 1;

    const int frames = played->frameCount;
    int framesForDelay = frames;
    if (loop)
    {
        play.loops = NodePlayState::kEndless;
        play.countdown = NodePlayState::kNoNotice;
    }
    else
    {
        // With `state` no longer holding the id, Play lets the same non-zero state start again.
        state = kPlayedOnce;
        play.countdown = static_cast<std::int8_t>(frames - 2);
        // A state shown every second frame needs about half the loops: 7 frames give 4, and 8 give
        // 4 as well. Below that range, 8 frames give 9.
        const int loops = m_requestedState < kFirstHalvedState ? frames + 1 : static_cast<int>(frames * 0.5 + 0.5);
        play.loops = static_cast<std::int8_t>(loops);
        play.stopFrame = 0;
        framesForDelay = play.loops;
    }
    const float delay = played->timing ? played->timing->delay : 0;
    play.frameDelay = ActionManager::GetFrameDelay(delay, duration, framesForDelay);
    // A share of 0.25 leaves three quarters of the delay.
    if (speedUp != 0)
        play.frameDelay *= 1 - speedUp;

    ActionManager::GetInstance()->ShowCurFrame(m_picture, played, 0, 0);
    // Points into the state's own record, so it is borrowed and not a copy.
    m_frameSize = played->frameSize ? &*played->frameSize : nullptr;
}

void RoleNode::stop()
{
    if (playState)
        playState->state = nullptr;
    state = kNoState;
    m_moving = false;
}

void RoleNode::PlayEndCallback()
{
    const NodeStatus* stand = GetState(kFirstStandState);
    // Direction 6 stands in state 12, the same as direction 2, its mirror image.
    if (m_requestedState < kFirstHalvedState && stand && stand->frameCount > 1)
        Play(direction > 4 ? 18 - direction : direction + 10);
    // Cleared even after the stand has begun, so that asking for that state again is not skipped
    // as already running.
    state = kNoState;
}

void RoleNode::_resetMove()
{
    NodeMoveRecord& record = *move;
    record.targetX = record.targetY = NodeMoveRecord::kNoTarget;
    record.distance = {};
    record.jumpClock = 0;
    record.jumpHeight = 0;
}

float RoleNode::MoveTo(float factor, float x, float y)
{
    NodeMoveRecord& record = *move;
    if (m_moving && static_cast<float>(record.targetX) == x && static_cast<float>(record.targetY) == y)
        return 0;
    const engine::Point distance = engine::Point(x, y) - getPosition();
    if (distance.x == 0 && distance.y == 0)
        return 0;

    _resetMove();
    // The target is kept in whole units, while the velocity below comes from the exact distance.
    record.targetX = static_cast<int>(x);
    record.targetY = static_cast<int>(y);
    record.distance = distance;
    const float length = std::sqrt(distance.x * distance.x + distance.y * distance.y);
    float speed = record.speed;
    if (!(speed > 0))
    {
        const NodeStatus* current = GetState(state);
        speed = current && current->timing ? static_cast<float>(current->timing->speed) : 0;
    }
    // A distance of (30, 40) is 50 long; at speed 100 and factor 1 it takes 0.5 seconds, with a
    // velocity of (60, 80). A zero speed gives infinity, which the next test catches.
    const float time = length / (speed * factor);
    // A figure without a speed, or a move with no time at all, arrives at once.
    if (!std::isfinite(time) || !(time > 0))
    {
        record.velocity = {};
        m_moving = false;
        return 0;
    }
    record.velocity = distance / time;
    m_moving = true;
    return time;
}

float RoleNode::JumpTo(float factor, float x, float y, float height, int jumpState)
{
    // Set only for the moment, so that MoveTo can take its speed from the jump's state.
    state = jumpState;
    const float time = MoveTo(factor, x, y);
    if (time > 0)
    {
        // Written after MoveTo, whose _resetMove clears the jump fields.
        move->jumpHeight = height;
        move->jumpClock = 0;
        move->jumpTime = time;
    }
    state = kNoState;
    // _Play is called directly because Play would call stop() and end the move. The check matters
    // too: for an unknown state _Play falls back to standing and resets the record.
    if (GetState(jumpState))
        _Play(jumpState, time, false, 0);
    return time;
}

void RoleNode::MoveEndCallback()
{
    _resetMove();
    m_moving = false;
    if (m_moveEnd)
        m_moveEnd(this);
}

engine::Point RoleNode::GetTipPoint() const
{
    return {0, m_frameSize ? m_frameSize->height : 0};
}

bool RoleNode::GetAttackPoint(int* x, int* y) const
{
    const NodeInfo* info = GetNodeInfo();
    // Direction 6 reads the point of key 2. A stored x of 12 gives 12 there and -12 for direction
    // 2 itself. Without a point the outputs stay untouched.
    const int key = direction > 4 ? 8 - direction : direction;
    const auto point = info ? info->attackPoints.find(key) : std::map<int, AttackInfo>::const_iterator();
    if (!info || point == info->attackPoints.end())
        return false;
    *x = direction > 4 ? point->second.x : -point->second.x;
    *y = point->second.y;
    return true;
}

void RoleNode::setScaleX(float scale)
{
    m_picture->setScaleX(scale);
}

const engine::Size& RoleNode::getContentSize() const
{
    static const engine::Size kNone;
    return m_frameSize ? *m_frameSize : kNone;
}

void MovableNode::Play(int /*state*/, float duration, bool loop, float speedUp)
{
    RoleNode::Play(0, duration, loop, speedUp);
}

float MovableNode::MoveTo(float factor, float x, float y)
{
    // Turning comes first, so the body faces the point even when the base records no move.
    setRotation(facingRotation(getPosition(), x, y));
    return RoleNode::MoveTo(factor, x, y);
}
