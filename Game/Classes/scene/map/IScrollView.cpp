#include "scene/map/IScrollView.h"

#include "scene/loaders/CIgnoreScaleNode.h"

namespace
{

constexpr float kDragThresholdInches = 0.0125f;
constexpr float kSpringBackSeconds = 0.5f;

} // namespace

void IScrollView::setZoomScale(float scale)
{
    ScrollView::setZoomScale(scale);
    CIgnoreScaleNode::refreshAll();
}

void IScrollView::SotpScroll()
{
    // The map hears of a lifted finger after this view, which by then has begun to coast at this speed. A flag left
    // for the next touch would let a dragged building or a held finger fling the map as it is lifted.
    if (m_touches.empty())
        m_scrollDistance = {};
    else
        m_skipsCoasting = true;
}

void IScrollView::lockDragging(bool lock)
{
    m_dragLocked = lock;
    _applyDragLock();
}

void IScrollView::_applyDragLock()
{
    if (TouchedCount() == 1)
        m_dragging = !m_dragLocked;
}

void IScrollView::GetTouchePoint(engine::Point* point) const
{
    *point = (*point - getContentOffset()) / getZoomScale();
}

void IScrollView::setTouchEnabled(bool enabled)
{
    ScrollView::setTouchEnabled(enabled);
    if (!enabled)
        unscheduleAll();
}

bool IScrollView::onTouchBegan(engine::Touch* touch)
{
    if (!m_acceptsTouches || !ScrollView::onTouchBegan(touch))
        return false;
    m_dragging = true;
    _applyDragLock();
    return true;
}

void IScrollView::onTouchMoved(engine::Touch* touch)
{
    if (!isVisible() || !isTracking(touch))
        return;
    if (TouchedCount() > 1)
        _pinch();
    else if (m_dragging)
        drag(touch, kDragThresholdInches);
}

void IScrollView::_pinch()
{
    // The lengths are in the container's space, so the ratio is what remains to be zoomed.
    if (m_touchLength > 0)
        setZoomScale(pinchLength() / m_touchLength * getZoomScale());

    const engine::Point centre = pinchCentre();
    m_scrollDistance = centre - m_touchPoint;
    m_touchPoint = centre;
    setContentOffset(getContentOffset() + m_scrollDistance);
}

void IScrollView::onTouchEnded(engine::Touch* touch)
{
    if (getZoomScale() > m_maxZoom)
        setZoomScaleInDuration(m_maxZoom, kSpringBackSeconds);

    if (std::exchange(m_skipsCoasting, false))
        forgetTouch(touch);
    else
        ScrollView::onTouchEnded(touch);
    _applyDragLock();
}
