/*
 * Play() only stores the record's id; MoveTo() looks the record up, makes the flyer as a child,
 * starts the trail timer and launches the flight. While the flyer moves, OnFrame() drops particle
 * bursts at its place, and each burst removes itself through OnPlayEnd(). The flyer's arrival
 * stops the trail and is reported as the comet's own. The trajectory node shares the flyer and the
 * trail but drives the flyer with a repeating action.
 */
#include "scene/nodes/kinds/CometNode.h"

#include "Engine/actions/Actions.h"
#include "core/Log.h"
#include "core/OncePerKey.h"
#include "scene/nodes/NodeManager.h"
#include "scene/nodes/actions/CircularAction.h"
#include "scene/nodes/particles/ParticleTool.h"

namespace act = engine::act;

namespace
{
// Scheduling and unscheduling must use the same key, or the trail would not stop.
constexpr const char* kTrail = "trail";
}

CometNode::CometNode()
{
    state = kNoState;
    moveType = 1;
}

CometNode::~CometNode()
{
    removeAllChildren();
}

float CometNode::MoveTo(float factor, float x, float y)
{
    setScale(1);
    m_comet = GetKindRecord<CometInfo>(state);
    if (!m_comet)
    {
        // Remembers the ids already reported, so that a missing record is logged once and not at
        // every flight. It is never deleted and lasts as long as the process.
        static auto& named = *new OncePerKey<>;
        if (named.first(state))
            LOG_ERROR("comet node has no record %d", state);
        return 0;
    }
    // Starts at a full interval, so the first burst comes one interval after the launch and not at
    // the comet's own place.
    m_burstTimer = m_comet->particle ? m_comet->particle->interval : 0;
    if (m_flyer)
        m_flyer->removeFromParent();
    m_flyer = NodeManager::GetInstance()->GetNode(m_comet->flyNodeId, 1);
    if (!m_flyer)
    {
        static auto& named = *new OncePerKey<>;
        if (named.first(m_comet->flyNodeId))
            LOG_ERROR("comet node %d flies node %d, which there is not", state, m_comet->flyNodeId);
        return 0;
    }
    addChild(m_flyer);
    // The flyer is a child and moves in this node's coordinates: from (100, 50), the point (160,
    // 90) becomes (60, 40).
    const engine::Point offset = engine::Point(x, y) - getPosition();
    _scheduleTrail();
    // Set before the flight starts, so that even an end reported at once is heard.
    m_flyer->SetMoveEndEvent([this](INode* flyer) { return MoveEndCallback(flyer); });
    m_flyer->Play(state);
    return m_flyer->MoveTo(factor, offset.x, offset.y);
}

void CometNode::_scheduleTrail()
{
    schedule(kTrail, 0, [this](float seconds) { OnFrame(seconds); });
}

void CometNode::_unscheduleTrail()
{
    unschedule(kTrail);
}

void CometNode::OnFrame(float seconds)
{
    if (!m_comet || !m_comet->particle || !m_flyer)
        return;
    m_burstTimer -= seconds;
    if (m_burstTimer > 0)
        return;
    // Restarted from the full interval, so a long frame gives one burst and not several to catch
    // up.
    m_burstTimer = m_comet->particle->interval;

    ParticleTool* burst = engine::make<ParticleTool>();
    burst->SetPlayStopEvent([this](ParticleTool* finished) { OnPlayEnd(finished); });
    burst->SetDescription(&*m_comet->particle);
    burst->setPosition(m_flyer->getPosition());
    // A child of the comet and not of the flyer, so the burst stays where it was left while the
    // flyer goes on.
    addChild(burst);
    burst->setRotation(m_flyer->getRotation());
    burst->Play(m_comet->fragmentCount);
}

void CometNode::OnPlayEnd(ParticleTool* burst)
{
    removeChild(burst, true);
}

bool CometNode::MoveEndCallback(INode* /*flyer*/)
{
    // The trail stops before the handler runs, since the handler may start another flight, which
    // schedules it anew.
    _unscheduleTrail();
    return m_moveEnd ? m_moveEnd(this) : false;
}

void CometNode::ResumeActions()
{
    if (m_flyer)
        m_flyer->ResumeActions();
}

TrajectoryNode::~TrajectoryNode() = default;

// Common start of both laps, with record 0. Callers may use m_flyer only when it returns true.
bool TrajectoryNode::_startOrbit()
{
    state = 0;
    m_comet = GetKindRecord<CometInfo>(0);
    if (!m_comet)
        return false;
    m_burstTimer = m_comet->particle ? m_comet->particle->interval : 0;
    if (m_flyer)
        m_flyer->removeFromParent();
    m_flyer = NodeManager::GetInstance()->GetNode(m_comet->flyNodeId, 1);
    if (!m_flyer)
        return false;
    m_flyer->Play(0);
    // Cancels this node's scale: under a scale of 2 a flyer of scale 1 gets 0.5 and shows at its
    // own size. Scale 0 is left out, as it cannot be divided by.
    if (getScale() != 0)
        m_flyer->setScale(m_flyer->getScale() / getScale());
    addChild(m_flyer);
    m_orbiting = true;
    _scheduleTrail();
    return true;
}

void TrajectoryNode::PlayWidthRadius(float seconds, float radius, bool counterClockwise)
{
    if (!_startOrbit())
        return;
    const float scale = getScale() != 0 ? getScale() : 1;
    // The radius is given in the parent's units: 100 under a scale of 2 is 50 here.
    m_orbit = act::repeatForever(CircularAction::create(seconds, radius / scale, 0, counterClockwise));
    m_flyer->runAction(m_orbit);
}

void TrajectoryNode::PlayWidthRect(float seconds, float width, float height, bool counterClockwise)
{
    if (!_startOrbit())
        return;
    const float scale = getScale() != 0 ? getScale() : 1;
    const float w = width / scale;
    const float h = height / scale;
    const float halfW = w / 2;
    const float halfH = h / 2;
    const float perimeter = 2 * (w + h);
    // Time is shared out by length, for an even speed. A 30 by 10 rectangle in 8 seconds takes 3
    // for each long side and 1 for each short one.
    const float across = perimeter > 0 ? seconds * w / perimeter : 0;
    const float up = perimeter > 0 ? seconds * h / perimeter : 0;
    const float side = counterClockwise ? 1.0f : -1.0f;

    // Counter-clockwise from the lower left corner, clockwise from the lower right.
    m_flyer->setPosition(-side * halfW, -halfH);
    m_orbit = act::repeatForever(
        act::sequence({act::moveTo(across, {side * halfW, -halfH}), act::moveTo(up, {side * halfW, halfH}),
                       act::moveTo(across, {-side * halfW, halfH}), act::moveTo(up, {-side * halfW, -halfH})}));
    m_flyer->runAction(m_orbit);
}

void TrajectoryNode::onEnter()
{
    CometNode::onEnter();
    // onExit() stops the flyer's actions, but m_orbit still holds the lap, so it can run again
    // here. The count of running actions keeps it from being added twice.
    if (m_orbiting && m_flyer && m_orbit && m_flyer->numberOfRunningActions() == 0)
        m_flyer->runAction(m_orbit);
}

void TrajectoryNode::onExit()
{
    if (m_flyer)
        m_flyer->stopAllActions();
    _unscheduleTrail();
    CometNode::onExit();
}
