// One particle emitter that plays an amount, such as that of a collected resource, kept within the record's range.
#pragma once

#include "scene/nodes/INode.h"

class ParticleTool;

class FountainNode : public INode
{
public:
    using INode::Play;
    FountainNode();

    // The argument is an amount, not a state: the record of state 0 always plays.
    void Play(int amount) override;
    void SetPlayStopEvent(const Event& event) override { m_playStop = event; }

    void OnPlayEnd(ParticleTool* tool);

private:
    ParticleTool* m_tool; // a child
    Event m_playStop;
};
