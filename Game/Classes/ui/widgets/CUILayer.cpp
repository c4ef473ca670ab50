#include "ui/widgets/CUILayer.h"

#include "Engine/input/TouchDispatcher.h"

using engine::Touch;
using engine::TouchDispatcher;

CUILayer::CUILayer()
{
    m_touchEnabled = true;
}

void CUILayer::setTouchPriority(int priority)
{
    m_touchPriority = priority;
    if (m_registered)
    {
        TouchDispatcher::shared().removeDelegate(this);
        registerTouchDispatcher();
    }
}

void CUILayer::registerTouchDispatcher()
{
    TouchDispatcher::shared().addDelegate(this, m_touchPriority, /*swallows*/ true);
    m_registered = true;
}

void CUILayer::onExit()
{
    if (std::exchange(m_registered, false))
        TouchDispatcher::shared().removeDelegate(this);
    Layer::onExit();
}

bool CUILayer::onTouchBegan(Touch* touch)
{
    if (!isVisible())
        return false;
    if (!m_touchEnabled)
        return m_blocksTouches;
    if (IsTouchInside(touch, this) && offerTouch(touch))
        return true;
    // A touch that no child takes ends the route of an earlier finger's, whose child would hear this one's end.
    m_route.cancel();
    return m_blocksTouches;
}

bool CUILayer::offerTouch(Touch* touch)
{
    if (m_route.begin(touch))
        return true;
    // A child still holding an earlier finger's touch would otherwise be sent the end of this one.
    m_route.cancel();
    // A copy, as the delegate may replace itself.
    if (const auto delegate = m_touchDownDelegate)
    {
        delegate();
        return true;
    }
    return m_touchUpDelegate != nullptr;
}

void CUILayer::onTouchMoved(Touch* touch)
{
    m_route.move(touch);
}

void CUILayer::onTouchEnded(Touch* touch)
{
    if (m_route.end(touch))
        return;
    if (const auto delegate = m_touchUpDelegate; delegate && IsTouchInside(touch, this))
        delegate();
}

void CUILayer::onTouchCancelled(Touch*)
{
    m_route.cancel();
}
