/*
 * Passes an amount to one ParticleTool as its particle count and forwards the tool's end to the
 * listener.
 */
#include "scene/nodes/particles/FountainNode.h"

#include "scene/nodes/particles/ParticleTool.h"

#include <algorithm>

FountainNode::FountainNode() : m_tool(engine::make<ParticleTool>())
{
    m_tool->SetPlayStopEvent([this](ParticleTool* tool) { OnPlayEnd(tool); });
    addChild(m_tool);
}

void FountainNode::Play(int amount)
{
    auto* fountain = GetKindRecord<FountainInfo>(0);
    if (!fountain || !fountain->particle)
        return;
    m_tool->SetDescription(&*fountain->particle);
    // With a range of 5 to 40, 500 plays 40 and 2 plays 5. The minimum is applied last, so it wins
    // over a smaller maximum.
    m_tool->Play(std::max<int>(fountain->minimum, std::min<int>(amount, fountain->maximum)));
}

void FountainNode::OnPlayEnd(ParticleTool* /*tool*/)
{
    if (m_playStop)
        m_playStop(this);
}
