// A beam that grows from the node towards a point at the speed of its state.
#pragma once

#include "Engine/nodes/sprites/Sprite.h"
#include "scene/nodes/INode.h"

class StretchingNode : public INode
{
public:
    using INode::Play;
    StretchingNode();

    void Play(int state) override;
    // The result is the seconds the beam takes; the factor scales its speed.
    float MoveTo(float factor, float x, float y) override;
    void MoveEndCallback() override;
    void SetMoveEndEvent(const Event& event) override { m_moveEnd = event; }
    engine::Sprite* GetTextureBase() const override { return m_picture; }

private:
    bool m_running = false;
    engine::Ref<engine::Sprite> m_picture;
    Event m_moveEnd;
};
