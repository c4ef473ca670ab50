// Emits a new particle emitter after a delay and then every interval, or lays emitters at even steps along a line.
#pragma once

#include "scene/nodes/INode.h"

struct SimpleParticleInfo;
class ParticleTool;

class SimpleParticleNode : public INode
{
public:
    using INode::Play;
    SimpleParticleNode();

    void Play(int state) override;
    void Play(int state, float /*unused*/, bool /*unused*/) override { Play(state); }
    // Turns towards the point; it does not move.
    float MoveTo(float factor, float x, float y) override;
    void SetPlayStopEvent(const Event& event) override { m_playStop = event; }
    void SetMoveEndEvent(const Event& event) override { m_playStop = event; }

    void onEnter() override;
    void onExit() override;

    void OnFrame(float seconds);
    void OnPlayEnd(ParticleTool* tool);

private:
    static constexpr float kNotEmitting = -99;
    static constexpr int kNotALine = -1;

    void _addTool();
    void _schedule();

    SimpleParticleInfo* m_record = nullptr;
    engine::Point m_lineOffset;
    engine::Point m_lineStep;
    int m_lineRepeats = kNotALine;
    int m_toolsAlive = 0;
    float m_delayTimer = 0; // -1 once a delay has run out
    float m_intervalTimer = kNotEmitting;
    bool m_emitting = false;
    bool m_resumeOnEnter = false;
    Event m_playStop;
};
