/*
 * Plays one emission record: after an optional delay it adds a ParticleTool as a child, then adds
 * more at a fixed interval, either without end at one spot or a counted number along a line. Play
 * works out the plan and _addTool puts an emitter in place, while OnFrame, driven by one timer,
 * counts down the delay first and the interval afterwards. OnPlayEnd hears from a finished emitter
 * and either removes it or passes the end on to the owner.
 */
#include "scene/nodes/particles/SimpleParticleNode.h"

#include "scene/nodes/kinds/Facing.h"
#include "scene/nodes/particles/ParticleTool.h"

#include <cmath>

namespace
{
constexpr const char* kTimer = "emission";
}

SimpleParticleNode::SimpleParticleNode()
{
    setScale(1);
}

void SimpleParticleNode::Play(int id)
{
    if (id != 0 && !GetKindRecord<SimpleParticleInfo>(id))
        id = 0;
    m_record = GetKindRecord<SimpleParticleInfo>(id);
    if (!m_record)
        return;
    state = id;
    m_lineOffset = {};
    // The delay is served once: OnFrame sets the timer to -1 before it calls Play again, so the
    // second call falls through to the emission.
    if (m_delayTimer >= 0 && m_record->delay > 0)
    {
        m_delayTimer = m_record->delay;
        _schedule();
        return;
    }

    // A line without a distance between its emitters is one emitter.
    if (m_record->nodeType == SimpleParticleInfo::kDisplaced && m_record->distance != 0)
    {
        const float across = std::fabs(static_cast<float>(m_record->offsetX));
        const float along = std::fabs(static_cast<float>(m_record->offsetY));
        const float distance = m_record->distance;
        int count = 0;
        if (across > along)
        {
            // The longer axis sets the pace: offsets of 100 and 50 with a distance of 20 give a
            // step of 20 by 10 and a count of 5. The first emitter stands at the start of the
            // line, so 4 repeats remain.
            m_lineStep = {distance, distance * along / across};
            count = static_cast<int>(across / distance + 0.5f);
        }
        else
        {
            m_lineStep = {along > 0 ? distance * across / along : 0, distance};
            count = static_cast<int>(along / distance + 0.5f);
        }
        m_lineStep.x = std::copysign(m_lineStep.x, static_cast<float>(m_record->offsetX));
        m_lineStep.y = std::copysign(m_lineStep.y, static_cast<float>(m_record->offsetY));
        m_toolsAlive = count;
        m_lineRepeats = std::max(count - 1, 0);
    }
    _addTool();
    if (m_record->interval > 0)
    {
        m_intervalTimer = m_record->interval;
        m_emitting = true;
        _schedule();
    }
}

void SimpleParticleNode::_addTool()
{
    if (!m_record->particle)
        return;
    ParticleTool* tool = engine::make<ParticleTool>();
    tool->setPosition(engine::Point(m_record->particle->posX, m_record->particle->posY) + m_lineOffset);
    addChild(tool);
    tool->SetPlayStopEvent([this](ParticleTool* finished) { OnPlayEnd(finished); });
    tool->SetDescription(&*m_record->particle);
    tool->Play(m_record->fragmentCount);
}

void SimpleParticleNode::_schedule()
{
    schedule(kTimer, 0, [this](float seconds) { OnFrame(seconds); });
}

void SimpleParticleNode::OnFrame(float seconds)
{
    if (m_delayTimer > 0)
    {
        m_delayTimer -= seconds;
        if (m_delayTimer <= 0)
        {
            m_delayTimer = -1;
            Play(state);
        }
        return;
    }
    if (m_intervalTimer == kNotEmitting || !m_record)
        return;
    m_intervalTimer -= seconds;
    if (m_intervalTimer > 0)
        return;
    if (m_lineRepeats == kNotALine)
    {
        m_intervalTimer = m_record->interval;
        _addTool();
        return;
    }
    if (m_lineRepeats == 0)
    {
        unschedule(kTimer);
        m_emitting = false;
        return;
    }
    --m_lineRepeats;
    m_intervalTimer = m_record->interval;
    m_lineOffset += m_lineStep;
    _addTool();
}

void SimpleParticleNode::OnPlayEnd(ParticleTool* tool)
{
    // With an interval, spent emitters would pile up as children, so each is removed here, and the
    // owner's end event is not sent.
    if (m_record && m_record->interval > 0)
    {
        tool->removeFromParent();
        return;
    }
    if (m_lineRepeats == kNotALine)
    {
        if (m_playStop)
            m_playStop(this);
        return;
    }
    if (--m_toolsAlive <= 0 && m_playStop)
        m_playStop(this);
}

float SimpleParticleNode::MoveTo(float /*factor*/, float x, float y)
{
    setRotation(facingRotation(getPosition(), x, y));
    return 0;
}

void SimpleParticleNode::onEnter()
{
    INode::onEnter();
    if (std::exchange(m_resumeOnEnter, false))
        _schedule();
}

void SimpleParticleNode::onExit()
{
    // Noted before the timer stops, so that onEnter can take the emission up again; the exchange
    // there clears the note, so one exit leads to one restart.
    m_resumeOnEnter = m_emitting;
    if (m_emitting)
        unschedule(kTimer);
    INode::onExit();
}
