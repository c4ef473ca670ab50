// A burst of up to two particle descriptions per state. It reports one play stop once all of its emitters are done.
#pragma once

#include "scene/nodes/INode.h"

#include <array>

class ParticleTool;

class ExplodeNode : public INode
{
public:
    using INode::Play;
    void Play(int state) override;
    void Play(int state, float /*unused*/, bool /*unused*/) override { Play(state); }
    // Turns towards the point; it does not move.
    float MoveTo(float factor, float x, float y) override;
    // The play stop and the move end are the same event.
    void SetPlayStopEvent(const Event& event) override { m_event = event; }
    void SetMoveEndEvent(const Event& event) override { m_event = event; }

    void OnPlayEnd(ParticleTool* tool);

private:
    std::array<ParticleTool*, 2> m_tools{}; // children
    int m_toolCount = 0;
    int m_finished = 0;
    Event m_event;
};
