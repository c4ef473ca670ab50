/*
 * Scrolls and zooms by moving and scaling one container node behind a fixed view; the container's
 * position is the content offset. A touch that begins in the view rect becomes the finger, and
 * _drag turns its moves into offsets. Its release after a real drag starts a timer that runs
 * _coast until the speed is low or a limit is reached, and relocateContainer then brings the
 * content back. The delegate hears of movement through _reportScroll, from setContentOffset or
 * from the animated scroll's timer. Nearly everything here uses m_container unchecked, so the
 * constructor sets it before anything else needs it.
 */
#include "ui/lists/CUIScrollView.h"

#include "Engine/base/View.h"
#include "Engine/graphics/Renderer.h"

#include <algorithm>

using engine::Node;
using engine::Point;
using engine::Touch;

namespace
{

constexpr float kAnimationSeconds = 0.15f;
constexpr float kDragThresholdInches = 0.0625f;
constexpr float kTapTolerancePoints = 0.25f;
constexpr float kCoastingDecay = 0.95f;
constexpr float kSlowestCoasting = 1;
constexpr float kBounceShareOfView = 0.2f;

// Each timer has its own key, so stopping the coasting leaves an animated scroll's reports
// running, and the other way round.
constexpr std::string_view kCoastingTimer = "coast";
constexpr std::string_view kAnimatedScrollTimer = "animatedScroll";

} // namespace

CUIScrollView::CUIScrollView(const engine::Size& viewSize, Node* container)
{
    // This works before there is a container because it sets the layer's own size; setContentSize
    // would go through m_container, which is still null.
    setViewSize(viewSize);
    setContainer(container ? container : CUILayer::create());
    m_container->setPosition(0, 0);
}

CUIScrollView* CUIScrollView::create(const engine::Size& viewSize, Node* container)
{
    return engine::make<CUIScrollView>(viewSize, container);
}

void CUIScrollView::setContainer(Node* container)
{
    if (!container)
        return;
    // Must come before addChild, which compares the child with m_container to decide whether it
    // goes into the view itself or into the container.
    m_container = container;
    removeAllChildren();
    container->removeFromParentAndCleanup(false);
    addChild(container);
}

void CUIScrollView::addChild(Node* child, int zOrder, int tag)
{
    if (!child)
        return;
    child->ignoreAnchorPointForPosition(false);
    child->setAnchorPoint({0, 0});
    if (child == m_container)
        CUILayer::addChild(child, zOrder, tag);
    else
        m_container->addChild(child, zOrder, tag);
}

bool CUIScrollView::isNodeVisible(const Node* node) const
{
    // The view is mapped into the container's space. With a view of 200 by 200 and an offset of
    // (0, -300), zoom 1 tests the square from (0, 300) with sides of 200, and zoom 2 the one from
    // (0, 150) with sides of 100.
    const float zoom = getZoomScale();
    return node && engine::Rect(-getContentOffset() / zoom, getViewSize() * (1 / zoom)).intersects(node->boundingBox());
}

Point CUIScrollView::minContainerOffset() const
{
    // At this offset the content's upper right corner meets the view's. Content 500 high in a view
    // of 200 gives -300, so y runs from -300 to 0. Content 120 high gives 80, a minimum above the
    // maximum of 0.
    return {getViewSize().width - getContentSize().width * m_container->getScaleX(),
            getViewSize().height - getContentSize().height * m_container->getScaleY()};
}

void CUIScrollView::setContentOffset(const Point& offset, bool animated)
{
    if (animated)
    {
        setContentOffsetInDuration(offset, kAnimationSeconds);
        return;
    }
    const Point min = minContainerOffset();
    const Point max = maxContainerOffset();
    const Point limited(std::max(min.x, std::min(max.x, offset.x)), std::max(min.y, std::min(max.y, offset.y)));
    m_container->setPosition(m_bounceable ? offset : limited);
    _reportScroll();
}

void CUIScrollView::setContentOffsetInDuration(const Point& offset, float seconds)
{
    // The action runs on the container, which others may keep alive longer than the view, hence
    // the weak reference.
    const auto onArrival = [self = engine::WeakRef(this)] {
        if (!self)
            return;
        self->unschedule(kAnimatedScrollTimer);
        self->_reportScroll();
    };
    m_container->runAction(engine::act::sequence({engine::act::moveTo(seconds, offset), engine::act::call(onArrival)}));
    // The move action sets the container's position without passing through setContentOffset, so
    // this timer reports the scrolling meanwhile. Once a finger drags, the drag makes its own
    // reports.
    schedule(kAnimatedScrollTimer, 0, [this](float) {
        if (isDragging())
            unschedule(kAnimatedScrollTimer);
        else
            _reportScroll();
    });
}

void CUIScrollView::relocateContainer(bool animated)
{
    const Point min = minContainerOffset();
    const Point max = maxContainerOffset();
    Point offset = getContentOffset();
    // The order of the limits matters when the content is smaller than the view. With 120 in a
    // view of 200 the minimum is 80 and the maximum 0: x applies the maximum last and ends at 0,
    // the left, while y applies the minimum last and ends at 80, the top.
    if (m_direction != Direction::Vertical)
        offset.x = std::min(std::max(offset.x, min.x), max.x);
    if (m_direction != Direction::Horizontal)
        offset.y = std::max(std::min(offset.y, max.y), min.y);
    if (offset != getContentOffset())
        setContentOffset(offset, animated);
}

void CUIScrollView::_reportScroll()
{
    if (m_delegate)
        m_delegate->scrollViewDidScroll(this);
}

void CUIScrollView::setZoomScale(float scale, bool animated)
{
    if (animated)
    {
        setZoomScaleInDuration(scale, kAnimationSeconds);
        return;
    }
    if (scale == getZoomScale())
        return;
    // The content point under the centre is noted before scaling, and the offset then shifts by as
    // much as that point has moved. For an unscaled view of 200 by 200 at offset (0, 0), going
    // from zoom 1 to 2 moves the point (100, 100) to (200, 200), so the offset becomes (-100,
    // -100).
    const Point centre = convertToWorldSpace(getViewSize().centre());
    const Point contentAtCentre = m_container->convertToNodeSpace(centre);
    m_container->setScale(std::max(m_minScale, std::min(m_maxScale, scale)));
    const Point offset = getContentOffset() + centre - m_container->convertToWorldSpace(contentAtCentre);
    if (m_delegate)
        m_delegate->scrollViewDidZoom(this);
    setContentOffset(offset);
}

void CUIScrollView::setZoomScaleInDuration(float scale, float seconds)
{
    if (seconds <= 0)
        setZoomScale(scale);
    else if (scale != getZoomScale())
        runAction(engine::act::tweenProperty(seconds, "zoomScale", getZoomScale(), scale));
}

void CUIScrollView::updateTweenAction(float value, const char*)
{
    setZoomScale(value);
}

void CUIScrollView::pause()
{
    m_container->pauseSchedulerAndActions();
    for (Node* child : m_container->getChildren())
        child->pauseSchedulerAndActions();
}

void CUIScrollView::resume()
{
    for (Node* child : m_container->getChildren())
        child->resumeSchedulerAndActions();
    m_container->resumeSchedulerAndActions();
}

void CUIScrollView::setTouchEnabled(bool enabled)
{
    CUILayer::setTouchEnabled(enabled);
    if (!enabled)
        _endDrag();
}

// A touch inside the view but outside its view rect is claimed without starting a drag, so callers
// need isDragging to tell the two apart. The local Ref keeps the earlier touch alive while
// _endDrag lets go of m_finger.
bool CUIScrollView::onTouchBegan(Touch* touch)
{
    if (!isVisible() || !IsTouchInside(touch, this))
        return false;
    // A second finger takes over from the first.
    if (const engine::Ref<Touch> earlier = m_finger)
        onTouchCancelled(earlier);
    if (!getViewRect().contains(touch->getLocation()))
        return true;

    m_finger = touch;
    m_touchPoint = convertToNodeSpace(touch->getLocation());
    m_offsetAtTouchStart = getContentOffset();
    // Otherwise the speed of an earlier drag could carry over, as when this finger leaves the view
    // rect before a step of its own is stored.
    m_scrollDistance = {};
    m_route.begin(touch, TouchRoute::Order::LowestFirst);
    return true;
}

void CUIScrollView::onTouchMoved(Touch* touch)
{
    if (!isVisible())
        return;
    if (touch == m_finger)
        _drag(touch->getLocation());
    else
        m_route.move(touch);
}

void CUIScrollView::_drag(const Point& location)
{
    const Point point = convertToNodeSpace(location);
    Point move = _alongDirection(point - m_touchPoint);
    if (!m_touchMoved)
    {
        // Below the threshold m_touchPoint stays put, so small moves add up: at 0.03, 0.06 and
        // 0.09 inches from the start, the third begins the drag. Movement across the view's
        // direction does not count.
        if (engine::View::shared().pointsToInches(move.length()) < kDragThresholdInches)
            return;
        move = {}; // The content follows from here; it does not jump to catch up.
    }
    // Updated even while the finger is outside the view rect, so that the content does not jump
    // when it comes back in.
    m_touchPoint = point;
    m_touchMoved = true;
    if (!getViewRect().contains(location))
        return;

    const Point offset = getContentOffset() + move;
    if (offset.distanceTo(m_offsetAtTouchStart) >= kTapTolerancePoints)
        m_route.cancel();
    m_scrollDistance = move;
    setContentOffset(offset);
}

Point CUIScrollView::_alongDirection(Point move) const
{
    return {m_direction == Direction::Vertical ? 0 : move.x, m_direction == Direction::Horizontal ? 0 : move.y};
}

void CUIScrollView::onTouchEnded(Touch* touch)
{
    if (touch == m_finger)
    {
        // This has to precede _endDrag, which clears m_touchMoved.
        if (m_touchMoved)
            schedule(kCoastingTimer, 0, [this](float) { _coast(); });
        _endDrag();
    }
    // The child is forgotten with its touch: kept, it would hear the end of later touches that it never began.
    m_route.end(touch);
}

void CUIScrollView::onTouchCancelled(Touch* touch)
{
    if (touch == m_finger)
        _endDrag();
    m_route.cancel();
}

void CUIScrollView::_endDrag()
{
    m_finger.reset();
    m_touchMoved = false;
}

void CUIScrollView::_coast()
{
    if (isDragging())
    {
        unschedule(kCoastingTimer);
        return;
    }
    const engine::Ref<CUIScrollView> self = this; // The delegate may take the dialog down.
    // A last step of 10 points moves the content by 10, then 9.5, then 9.025, and falls to 1 or
    // less after 45 frames unless a limit comes first. A step of 1 or less coasts for one frame
    // and goes straight on to relocateContainer.
    const Point offset = getContentOffset() + m_scrollDistance;
    m_scrollDistance = m_scrollDistance * kCoastingDecay;
    setContentOffset(offset);

    const bool isSlow = std::max(std::abs(m_scrollDistance.x), std::abs(m_scrollDistance.y)) <= kSlowestCoasting;
    if (isSlow || _isAtCoastingLimit())
    {
        unschedule(kCoastingTimer);
        relocateContainer(true);
    }
}

// Both axes count, so a list that does not bounce, and always touches its limits sideways, does not coast.
bool CUIScrollView::_isAtCoastingLimit() const
{
    // A bouncing view 200 high may coast 40 points past each end: content 500 high stops at -340
    // or 40 instead of -300 or 0.
    const float share = m_bounceable ? kBounceShareOfView : 0;
    const Point slack(getViewSize().width * share, getViewSize().height * share);
    const Point min = minContainerOffset() - slack;
    const Point max = maxContainerOffset() + slack;
    const Point offset = getContentOffset();
    return offset.x <= min.x || offset.x >= max.x || offset.y <= min.y || offset.y >= max.y;
}

void CUIScrollView::visitContent()
{
    if (!m_clippingToBounds)
    {
        CUILayer::visitContent();
        return;
    }
    engine::Renderer& renderer = engine::Renderer::shared();
    // The box of an enclosing view is read first and put back after drawing, or its later children
    // would be clipped to this view. Where the boxes overlap, both apply: x from 0 to 200 outside
    // and 150 to 350 here leaves 150 to 200.
    const bool isNested = renderer.isScissorEnabled();
    const engine::Rect outerBox = renderer.getScissor();
    if (!isNested)
        renderer.setScissor(getViewRect());
    else if (outerBox.intersects(getViewRect()))
        renderer.setScissor(outerBox.intersection(getViewRect()));

    CUILayer::visitContent();

    if (isNested)
        renderer.setScissor(outerBox);
    else
        renderer.disableScissor();
}
