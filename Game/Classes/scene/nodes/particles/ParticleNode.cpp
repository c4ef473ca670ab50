/*
 * Loads a particle system as a child and counts down to its end with a timer of its own. The timer
 * leads through OnFrame to PlayEndCallback, which tells the listener; an endless system gets no
 * timer unless it is played without looping.
 */
#include "scene/nodes/particles/ParticleNode.h"

#include "Engine/nodes/particles/ParticleSystemQuad.h"
#include "core/Log.h"
#include "scene/nodes/NodeManager.h"
#include "scene/nodes/kinds/Facing.h"

#include <algorithm>

namespace
{
constexpr const char* kTimer = "particle end";
}

void ParticleNode::Play(int id)
{
    state = id;
    const NodeInfo* info = GetNodeInfo();
    const std::string path = "animation/particle/" + (info ? info->fileName : std::string());
    engine::ParticleSystemQuad* system = engine::ParticleSystemQuad::create(path);
    if (!system)
    {
        // Whoever waits for the end still gets it.
        LOG_ERROR("particle list %s cannot be read", path.c_str());
        // Keeps ResumeActions from trying to play the system again.
        m_endless = false;
        _scheduleEnd(0);
        return;
    }
    system->setPositionType(engine::ParticleSystemQuad::PositionType::Relative);
    system->setScale(2 * NodeManager::GetInstance()->GetScaleBase());
    addChild(system);

    const engine::ParticleSettings& settings = system->settings();
    m_endless = settings.duration == engine::ParticleSettings::kForever;
    if (!m_endless)
    {
        system->setAutoRemoveOnFinish(true);
        // A short emission with long-lived particles lasts as long as they do: duration 0.1 and
        // life 2 end after 2 seconds.
        _scheduleEnd(std::max(settings.duration, settings.life.value));
    }
}

void ParticleNode::Play(int id, float /*unused*/, bool loop)
{
    Play(id);
    if (!loop && m_endless)
        _scheduleEnd(0);
}

void ParticleNode::_scheduleEnd(float seconds)
{
    m_remaining = seconds;
    schedule(kTimer, 0, [this](float elapsed) { OnFrame(elapsed); });
}

void ParticleNode::OnFrame(float seconds)
{
    m_remaining -= seconds;
    if (m_remaining > 0)
        return;
    // Timer and children go before the callback, because the listener may call Play again and
    // would otherwise lose the new system or its timer.
    unschedule(kTimer);
    removeAllChildren();
    PlayEndCallback();
}

void ParticleNode::PlayEndCallback()
{
    // The listener may drop the last other reference to this node.
    const engine::Ref<INode> keep(this);
    if (m_playEnd)
        m_playEnd(this);
}

void ParticleNode::stop()
{
    // Stopping this way reports no end.
    unschedule(kTimer);
    removeAllChildren();
}

void ParticleNode::ResumeActions()
{
    // Play adds a system without removing the former one, so the old one has to go first.
    removeAllChildren();
    if (m_endless)
        Play(state);
    else
        PlayEndCallback();
}

float ParticleNode::MoveTo(float /*factor*/, float x, float y)
{
    setRotation(facingRotation(getPosition(), x, y));
    return 0;
}
