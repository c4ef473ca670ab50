// A still picture per state, which a state may also place at a position of its own.
#pragma once

#include "Engine/nodes/sprites/Sprite.h"
#include "scene/nodes/INode.h"

class StaticNode : public INode
{
public:
    using INode::Play;
    StaticNode();

    void Play(int state) override;
    void Play(int state, float /*unused*/) override { Play(state); }
    void Play(int state, float /*unused*/, bool /*unused*/) override { Play(state); }
    engine::Sprite* GetTextureBase() const override { return m_picture; }
    const engine::Size& getContentSize() const override;

private:
    engine::Ref<engine::Sprite> m_picture;
};
