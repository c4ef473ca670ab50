// Stretches a sprite sideways from one scale to another. When it goes, the sprite gets its texture rectangle back.
#pragma once

#include "Engine/actions/Action.h"
#include "Engine/base/WeakRef.h"
#include "Engine/nodes/sprites/Sprite.h"

class CProgressAction : public engine::IntervalAction
{
public:
    CProgressAction(float from, float to, float duration) : IntervalAction(duration), m_from(from), m_to(to) {}
    ~CProgressAction() override;

    static CProgressAction* create(float from, float to, float duration);

    void startWithTarget(engine::Node* target) override;
    void update(float progress) override;
    CProgressAction* clone() const override { return create(m_from, m_to, getDuration()); }

private:
    float m_from;
    float m_to;
    engine::WeakRef<engine::Sprite> m_sprite;
    engine::Rect m_textureRect;
};
