/*
 * Draws a touch trail by stamping a faint sprite into an off-screen canvas held as a child of the
 * layer. The layer receives touches only between onEnter and onExit. While rendering is on, each
 * long enough move draws a stretch and then reports it; lifting the finger wipes the canvas and
 * reports the end.
 */
#include "legacy/PathRender.h"

#include "Engine/base/Director.h"
#include "Engine/input/TouchDispatcher.h"
#include "Engine/nodes/sprites/RenderTexture.h"
#include "Engine/nodes/sprites/Sprite.h"

#include <cmath>
#include <cstdlib>

namespace
{
constexpr const char* kBrushFile = "resource/scene/fire.png";
constexpr int kTouchPriority = -1;
constexpr int kCanvasZOrder = -1;
constexpr std::uint8_t kBrushOpacity = 20;
} // namespace

PathRender::PathRender()
{
    init();
    const engine::Size window = engine::Director::shared().getWinSize();
    m_canvas = engine::RenderTexture::create(static_cast<int>(window.width), static_cast<int>(window.height));
    if (m_canvas)
    {
        m_canvas->setPosition(engine::Point(window.width / 2, window.height / 2));
        addChild(m_canvas, kCanvasZOrder);
    }
    m_brush = engine::Sprite::create(kBrushFile);
    if (m_brush)
    {
        m_brush->setColor(engine::Color3{255, 0, 0});
        m_brush->setOpacity(kBrushOpacity);
    }
}

PathRender::~PathRender() = default;

void PathRender::StopRender()
{
    m_rendering = false;
    // Resetting x is enough, since onTouchMoved tests only x for an unset point.
    m_lastPoint.x = kNoPoint;
    if (m_canvas)
        m_canvas->clear(0, 0, 0, 0);
}

void PathRender::onEnter()
{
    Layer::onEnter();
    engine::TouchDispatcher::shared().addDelegate(this, kTouchPriority, /*swallows*/ false);
}

void PathRender::onExit()
{
    engine::TouchDispatcher::shared().removeDelegate(this);
    Layer::onExit();
}

bool PathRender::onTouchBegan(engine::Touch* touch)
{
    if (m_rendering)
        m_lastPoint = touch->getLocation();
    return true;
}

void PathRender::onTouchMoved(engine::Touch* touch)
{
    if (!m_rendering)
        return;
    const engine::Point location = touch->getLocation();
    // Reached when rendering was switched on after the finger went down; this move only sets the
    // start.
    if (m_lastPoint.x == kNoPoint)
    {
        m_lastPoint = location;
        return;
    }
    const engine::Point from = m_lastPoint;
    const float distance = std::hypot(location.x - from.x, location.y - from.y);
    // The last point is kept here, so short moves add up: 15 points and 10 more in line make 25,
    // which draws.
    if (distance <= kMinStretch)
        return;

    m_lastPoint = location;
    if (m_canvas && m_brush)
    {
        m_canvas->begin();
        // A stretch of 25.6 gets 25 stamps, none on its end point, which is where the next stretch
        // begins.
        for (int stamp = 0; stamp < static_cast<int>(distance); ++stamp)
        {
            const float along = static_cast<float>(stamp) / distance;
            m_brush->setPosition(from + (location - from) * along);
            m_brush->setRotation(static_cast<float>(lrand48() % 360));
            m_brush->setScale(0.25f + static_cast<float>(lrand48() % 50) / 50);
            m_brush->setColor(engine::Color3{static_cast<std::uint8_t>(128 + lrand48() % 127), 255, 255});
            m_brush->visit();
        }
        m_canvas->end();
    }
    if (m_target && m_moveEvent)
        m_moveEvent(location.x, location.y);
}

void PathRender::onTouchEnded(engine::Touch*)
{
    // Stopping comes first, so a handler that calls StartRender is not undone.
    StopRender();
    if (m_target && m_moveEndEvent)
        m_moveEndEvent();
}
