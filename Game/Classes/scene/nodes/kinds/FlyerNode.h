// Flies to a point along the flight of its current state: straight and turned along its way, or in an arc.
#pragma once

#include "Engine/nodes/sprites/Sprite.h"
#include "scene/nodes/INode.h"

class FlyerNode : public INode
{
public:
    using INode::Play;
    FlyerNode();

    // A state without frames of its own shows the node whose id is minus its frame count.
    void Play(int state) override;
    void stop() override;
    // The result is the flight's seconds; the factor is not used.
    float MoveTo(float factor, float x, float y) override;
    void MoveEndCallback() override;
    void ResumeActions() override;
    void PlayEndCallback() override;
    void SetMoveEndEvent(const Event& event) override { m_moveEnd = event; }
    void SetPlayStopEvent(const Event& event) override { m_playStop = event; }
    engine::Sprite* GetTextureBase() const override { return m_picture; }
    bool IsMoving() const override { return m_flight != nullptr; }

private:
    engine::Action* m_flight = nullptr; // run by the node while it flies
    engine::Ref<engine::Sprite> m_picture;
    Event m_moveEnd;
    Event m_playStop;
};
