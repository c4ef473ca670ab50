// The range of a selected tower, trap or camp: a circle for its reach, and a red one for its blind spot.
#pragma once

#include "Engine/nodes/sprites/Sprite.h"
#include "battle/SceneType.h"

class CBuildFocusCircle
{
public:
    CBuildFocusCircle() = default;
    CBuildFocusCircle(const CBuildFocusCircle&) = delete;
    CBuildFocusCircle& operator=(const CBuildFocusCircle&) = delete;
    virtual ~CBuildFocusCircle();

    void init(eSceneType scene) { m_scene = scene; }
    // All in cells. A radius of 0 hides that circle.
    void show(float x, float y, float outerRadius, float innerRadius);
    void hide();
    bool isVisible() const { return m_outer && m_outer->isVisible(); }

private:
    engine::Ref<engine::Sprite> m_outer;
    engine::Ref<engine::Sprite> m_inner;
    eSceneType m_scene = eSceneType::Current;
};
