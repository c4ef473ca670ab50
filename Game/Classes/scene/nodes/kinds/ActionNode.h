// The plain animated node: one picture that plays the frames of one state of its record at a time, and the direction
// node, which plays a state once and, asked to move, only turns to face the point.
#pragma once

#include "Engine/nodes/sprites/Sprite.h"
#include "scene/nodes/INode.h"

class ActionNode : public INode
{
public:
    using INode::Play;
    ActionNode();

    // Endless, at the state's own frame delay.
    void Play(int state) override { Play(state, 0, true); }
    void Play(int state, float /*unused*/) override { Play(state, 0, true); }
    // A duration spreads the state's frames over it. A play that does not loop stays on its last frame.
    void Play(int state, float duration, bool loop) override;
    void SetPlayStopEvent(const Event& event) override { m_playStop = event; }
    void PlayEndCallback() override;
    engine::Sprite* GetTextureBase() const override { return m_picture; }

protected:
    engine::Ref<engine::Sprite> m_picture;
    Event m_playStop;
};

class DirectionNode : public ActionNode
{
public:
    DirectionNode();

    // Once.
    void Play(int state) override { ActionNode::Play(state, 0, false); }
    using ActionNode::Play;
    // Turns the node to face the point; it does not move.
    float MoveTo(float factor, float x, float y) override;
    // The end of a play is the end of the move.
    void SetMoveEndEvent(const Event& event) override { SetPlayStopEvent(event); }
};
