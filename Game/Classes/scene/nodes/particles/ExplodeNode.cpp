/*
 * Plays a state's one or two particle descriptions through child ParticleTools, made when first
 * needed and kept for later plays. Each tool reports its end to OnPlayEnd, which counts them.
 */
#include "scene/nodes/particles/ExplodeNode.h"

#include "scene/nodes/kinds/Facing.h"
#include "scene/nodes/particles/ParticleTool.h"

void ExplodeNode::Play(int id)
{
    m_finished = 0;
    auto* burst = GetKindRecord<ExplodeInfo>(id);
    if (!burst)
        return;
    state = id;

    std::optional<ParticleInfo>* descriptions[] = {&burst->firstParticle, &burst->secondParticle};
    for (std::size_t slot = 0; slot < m_tools.size(); ++slot)
    {
        if (!*descriptions[slot])
            continue;
        if (!m_tools[slot])
        {
            m_tools[slot] = engine::make<ParticleTool>();
            m_tools[slot]->SetPlayStopEvent([this](ParticleTool* tool) { OnPlayEnd(tool); });
            addChild(m_tools[slot]);
            ++m_toolCount;
        }
        // The tool works on the record's own description and stores the loaded texture in it.
        m_tools[slot]->SetDescription(&**descriptions[slot]);
        m_tools[slot]->Play(burst->fragmentCount);
    }
}

float ExplodeNode::MoveTo(float /*factor*/, float x, float y)
{
    setRotation(facingRotation(getPosition(), x, y));
    return 0;
}

void ExplodeNode::OnPlayEnd(ParticleTool* /*tool*/)
{
    // With two tools the first end only raises the count to 1; the second makes it 2 and sends the
    // event.
    if (++m_finished == m_toolCount && m_event)
        m_event(this);
}
