// Plays one of the engine's particle systems, read from a property list named after the node's file.
#pragma once

#include "scene/nodes/INode.h"

namespace engine
{
class ParticleSystemQuad;
}

class ParticleNode : public INode
{
public:
    using INode::Play;
    void Play(int state) override;
    // Without `loop`, an endless system ends at the next frame.
    void Play(int state, float /*unused*/, bool loop) override;
    void stop() override;
    // An endless system starts again; a finished one ends at once.
    void ResumeActions() override;
    float MoveTo(float factor, float x, float y) override;
    void SetPlayStopEvent(const Event& event) override { m_playEnd = event; }
    void SetMoveEndEvent(const Event& event) override { m_playEnd = event; }
    void PlayEndCallback() override;

    void OnFrame(float seconds);

private:
    void _scheduleEnd(float seconds);

    bool m_endless = false;
    float m_remaining = 0;
    Event m_playEnd;
};
