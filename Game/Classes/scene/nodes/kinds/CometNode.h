// Sends a flying node towards a point and leaves a trail of particle bursts behind it, one every interval of the
// record's particle description. The trajectory node circles endlessly with such a trail.
#pragma once

#include "Engine/actions/Action.h"
#include "scene/nodes/INode.h"

struct CometInfo;
class ParticleTool;

class CometNode : public INode
{
public:
    using INode::Play;
    CometNode();
    ~CometNode() override;

    // Chooses the comet record that the next flight flies.
    void Play(int id) override { state = id; }
    float MoveTo(float factor, float x, float y) override;
    void SetMoveEndEvent(const Event& event) override { m_moveEnd = event; }
    void ResumeActions() override;

    void OnFrame(float seconds);
    void OnPlayEnd(ParticleTool* burst);
    // The flying node has arrived.
    bool MoveEndCallback(INode* flyer);
    using INode::MoveEndCallback;

    INode* GetFlyingNode() const { return m_flyer; }

protected:
    void _scheduleTrail();
    void _unscheduleTrail();

    float m_burstTimer = 0;
    engine::Ref<INode> m_flyer; // a child
    CometInfo* m_comet = nullptr;
    Event m_moveEnd;
};

class TrajectoryNode : public CometNode
{
public:
    ~TrajectoryNode() override;

    // Endless laps of `seconds` round a circle, or round a rectangle centred on the node.
    void PlayWidthRadius(float seconds, float radius, bool counterClockwise);
    void PlayWidthRect(float seconds, float width, float height, bool counterClockwise);

    void onEnter() override;
    void onExit() override;

private:
    bool _startOrbit();

    bool m_orbiting = false;
    engine::Ref<engine::Action> m_orbit;
};
