// A window-sized layer on which a finger leaves a trail of brush stamps, each turned and scaled at random, between
// StartRender and the finger's lifting. It tells its target of each stretch drawn and of the end of the stroke.
#pragma once

#include "Engine/base/Ref.h"
#include "Engine/nodes/Layer.h"

#include <functional>

namespace engine
{
class RenderTexture;
class Sprite;
} // namespace engine

class PathRender : public engine::Layer
{
public:
    static constexpr float kNoPoint = -99999;
    // A finger must go further than this from the last stamp before the trail grows.
    static constexpr float kMinStretch = 20;

    PathRender();
    ~PathRender() override;

    void StartRender() { m_rendering = true; }
    // The drawing stays.
    void PauseRender() { m_rendering = false; }
    // Also wipes the drawing.
    void StopRender();
    bool IsRending() const { return m_rendering; }

    // The events are called only while a target is set.
    void SetTarge(void* target) { m_target = target; }
    void SetRendMoveEvent(std::function<void(float x, float y)> event) { m_moveEvent = std::move(event); }
    void SetRendMoveEndEvent(std::function<void()> event) { m_moveEndEvent = std::move(event); }

    void onEnter() override;
    void onExit() override;
    // Claims every touch, without swallowing it.
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;

    engine::RenderTexture* canvas() const { return m_canvas; }
    const engine::Point& lastPoint() const { return m_lastPoint; }

private:
    engine::Ref<engine::RenderTexture> m_canvas;
    engine::Ref<engine::Sprite> m_brush;
    engine::Point m_lastPoint{kNoPoint, 0};
    bool m_rendering = false;
    void* m_target = nullptr;
    std::function<void(float, float)> m_moveEvent;
    std::function<void()> m_moveEndEvent;
};
