// A walking figure: it plays the states of a role file in eight facing directions and falls back to standing. A move
// is only recorded, with its speed and velocity; whoever drives the figure reads the record and ends the move. The
// movable node is a figure that always plays its first state and turns its whole body towards where it goes.
#pragma once

#include "Engine/nodes/sprites/Sprite.h"
#include "scene/nodes/INode.h"

class RoleNode : public INode
{
public:
    // The state that a non-looping play leaves behind, and the one after the last-frame notice.
    static constexpr int kPlayedOnce = 0;
    static constexpr int kLastFrameShown = -2;

    RoleNode();

    void Play(int state) override { Play(state, 0, true, 0); }
    void Play(int state, float /*unused*/) override { Play(state, 0, true, 0); }
    void Play(int state, float duration, bool loop) override { Play(state, duration, loop, 0); }
    // `speedUp` shortens every frame by that share.
    void Play(int state, float duration, bool loop, float speedUp) override;
    void stop() override;
    void LastFrameCallback() override { state = kLastFrameShown; }
    void PlayEndCallback() override;

    // The factor scales the speed.
    float MoveTo(float factor, float x, float y) override;
    float JumpTo(float factor, float x, float y, float height, int jumpState) override;
    void MoveEndCallback() override;
    bool IsMoving() const override { return m_moving; }
    void SetMoveEndEvent(const Event& event) override { m_moveEnd = event; }

    engine::Sprite* GetTextureBase() const override { return m_picture; }
    engine::Point GetTipPoint() const override;
    // Directions beyond 4 are the mirror images of those below, so they share a point with its x turned round.
    bool GetAttackPoint(int* x, int* y) const override;
    // Turns the picture round, not the node.
    void setScaleX(float scale) override;
    // That of the state shown last; empty before the first.
    const engine::Size& getContentSize() const override;

    // Where a figure facing that way stands still.
    static int StandState(int direction) { return direction <= 4 ? 10 + direction : 18 - direction; }

protected:
    void _Play(int state, float duration, bool loop, float speedUp);

private:
    void _resetMove();

    const engine::Size* m_frameSize = nullptr;
    bool m_moving = false;
    int m_requestedState = kNoState;
    engine::Ref<engine::Sprite> m_picture;
    Event m_moveEnd;
};

class MovableNode : public RoleNode
{
public:
    using RoleNode::Play;
    // Whatever the state asked for, the first one plays.
    void Play(int state, float duration, bool loop, float speedUp) override;
    // Faces the point, then records the move.
    float MoveTo(float factor, float x, float y) override;
    void setScaleX(float /*unused*/) override {}
};
