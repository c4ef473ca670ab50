/*
 * Moves and scales a container node behind a fixed-size view, by touch or by call. One tracked
 * touch drags and two pinch; a quick release turns the latest drag steps into a speed, which a
 * per-frame timer spends before it glides the content back inside its limits. Drag and coasting
 * share m_scrollDistance, and a positive m_touchLength marks a pinch. The offset and zoom methods
 * use the container unchecked, so one must be set before they are called.
 */
#include "Engine/nodes/ScrollView.h"

#include "Engine/base/Director.h"
#include "Engine/base/View.h"
#include "Engine/graphics/Renderer.h"
#include "Engine/input/TouchDispatcher.h"

#include <algorithm>
#include <cmath>

namespace engine
{
namespace
{

constexpr Size kDefaultViewSize{200, 200};
// The pinch methods index exactly two touches, and a full list is what selects the pinch in
// onTouchMoved.
constexpr std::size_t kMaxTouches = 2;
constexpr float kDragThresholdInches = 0.04f;
// How far coasting may carry a bouncing view past its limits, as a share of its size.
constexpr float kBounceShare = 0.2f;
// What is left of the coasting speed after each frame, and the speed in points per frame at which it stops.
constexpr float kCoastDecay = 0.95f;
constexpr float kCoastStopSpeed = 1;
// A release coasts at the finger's speed over its last tenth of a second, and only when that is a flick: a finger
// that rested, or moved slowly, leaves the content where it lifted.
constexpr double kReleaseSpeedSeconds = 0.1;
constexpr float kFlickInchesPerSecond = 2;

constexpr std::string_view kCoastTimer = "coast";
constexpr std::string_view kGlideTimer = "glide";
// The glide runs on the container and the zoom on the view; the tags let each be stopped without
// ending other actions there.
constexpr int kGlideActionTag = -0x5c01;
constexpr int kZoomActionTag = -0x5c02;

} // namespace

ScrollView* ScrollView::create(const Size& viewSize, Node* container)
{
    auto* view = make<ScrollView>();
    return view->initWithViewSize(viewSize, container) ? view : nullptr;
}

bool ScrollView::init()
{
    return initWithViewSize(kDefaultViewSize);
}

bool ScrollView::initWithViewSize(const Size& viewSize, Node* container)
{
    setViewSize(viewSize);
    setContainer(container ? container : Layer::create());
    setTouchEnabled(true);
    return true;
}

void ScrollView::setContentSize(const Size& size)
{
    // Before there is a container the size is dropped; it never changes the view's own size.
    if (m_container)
        m_container->setContentSize(size);
}

const Size& ScrollView::getContentSize() const
{
    return m_container ? m_container->getContentSize() : m_contentSize;
}

void ScrollView::setContainer(Node* container)
{
    if (!container || container == m_container)
        return;
    m_container = container;
    removeAllChildren();
    container->ignoreAnchorPointForPosition(false);
    // With its anchor at the origin, the container's position is its lower left corner and scaling
    // leaves that corner in place. The limits and the zoom arithmetic rely on this.
    container->setAnchorPoint({});
    Layer::addChild(container, container->getZOrder(), container->getTag());
}

void ScrollView::addChild(Node* child, int zOrder, int tag)
{
    // The container itself must become a child of the view, hence the second test.
    if (m_container && child != m_container)
        m_container->addChild(child, zOrder, tag);
    else
        Layer::addChild(child, zOrder, tag);
}

void ScrollView::setContentOffset(const Point& offset, bool animated)
{
    if (animated)
    {
        setContentOffsetInDuration(offset, kAnimationDuration);
        return;
    }
    m_container->setPosition(m_bounceable ? offset : clampOffset(offset));
    reportScroll();
}

void ScrollView::setContentOffsetInDuration(const Point& offset, float seconds)
{
    // Coasting would move the container against the glide, and so would an earlier glide.
    unschedule(kCoastTimer);
    m_container->stopActionByTag(kGlideActionTag);
    m_container->runAction(act::moveTo(seconds, offset))->setTag(kGlideActionTag);

    // Watching the action also notices when somebody stops it on the container.
    schedule(kGlideTimer, 0, [this](float) {
        if (!m_container->getActionByTag(kGlideActionTag))
            unschedule(kGlideTimer);
        // The tick that finds the action gone still reports, so the delegate hears of the final
        // position.
        reportScroll();
    });
}

Point ScrollView::minContainerOffset() const
{
    // A view 200 wide over content 500 wide gives -300 at scale 1 and -800 at scale 2. Content
    // narrower than the view gives a positive value, above the maximum of 0.
    const Size& content = m_container->getContentSize();
    return {getViewSize().width - content.width * m_container->getScaleX(),
            getViewSize().height - content.height * m_container->getScaleY()};
}

// Content smaller than the view rests at its top left.
Point ScrollView::clampOffset(Point offset, Point slack) const
{
    const Point low = minContainerOffset() - slack;
    const Point high = maxContainerOffset() + slack;
    // The two axes nest min and max in opposite order, which matters only when low exceeds high.
    // For content of 100 in a view of 200, low is 100 and high 0: x takes high, 0, the left edge,
    // and y takes low, 100, the top.
    return {std::min(std::max(offset.x, low.x), high.x), std::max(std::min(offset.y, high.y), low.y)};
}

void ScrollView::reportScroll()
{
    if (m_delegate)
        m_delegate->scrollViewDidScroll(this);
}

void ScrollView::setZoomScale(float scale)
{
    // Both limits start at 1, so no zoom has an effect until they are changed.
    scale = std::max(m_minScale, std::min(m_maxScale, scale));
    const float oldScale = getZoomScale();
    if (scale == oldScale)
        return;

    const Point centre = m_touchLength > 0 ? m_touchPoint : getViewSize().centre();
    m_container->setScale(scale);
    // Keeps the content under the centre where it is. With the centre at 100, an offset of -50 and
    // a scale going from 1 to 2, the offset becomes 100 - 150 * 2 = -200, and content point 150
    // still shows at 100.
    if (oldScale != 0)
        m_container->setPosition(centre - (centre - getContentOffset()) * (scale / oldScale));

    // The delegate may zoom or scroll again, so the offset is read afresh.
    if (m_delegate)
        m_delegate->scrollViewDidZoom(this);
    // The position was set directly above; this applies the limits of a view that does not bounce,
    // and reports the scroll.
    setContentOffset(getContentOffset());
}

void ScrollView::setZoomScale(float scale, bool animated)
{
    setZoomScaleInDuration(scale, animated ? kAnimationDuration : 0);
}

void ScrollView::setZoomScaleInDuration(float scale, float seconds)
{
    // Stopped even when the new scale equals the current one, or the old tween would carry on to
    // its own target.
    stopActionByTag(kZoomActionTag);
    if (seconds <= 0)
        setZoomScale(scale);
    else if (scale != getZoomScale())
        runAction(act::tweenProperty(seconds, "zoomScale", getZoomScale(), scale))->setTag(kZoomActionTag);
}

void ScrollView::updateTweenAction(float value, const char*)
{
    setZoomScale(value);
}

void ScrollView::setTouchEnabled(bool enabled)
{
    Layer::setTouchEnabled(enabled);
    if (!enabled)
        forgetAllTouches();
}

void ScrollView::registerWithTouchDispatcher()
{
    TouchDispatcher::shared().addDelegate(this, getTouchPriority(), /*swallows*/ false);
}

void ScrollView::onExit()
{
    // A touch whose end does not arrive would otherwise still count towards the limit when the
    // view is entered again.
    forgetAllTouches();
    Layer::onExit();
}

bool ScrollView::onTouchBegan(Touch* touch)
{
    if (!isVisibleInTree() || m_touches.size() >= kMaxTouches || !getViewRect().contains(touch->getLocation()))
        return false;

    // A touch listed twice would pass for a pinch with itself.
    if (!isTracking(touch))
        m_touches.emplace_back(touch);
    if (m_touches.size() == 1)
        beginDrag(touch);
    else
        beginPinch();
    return true;
}

void ScrollView::onTouchMoved(Touch* touch)
{
    if (!isVisible() || !isTracking(touch))
        return;
    if (m_touches.size() == 1 && m_dragging)
        drag(touch, kDragThresholdInches);
    else if (m_touches.size() == kMaxTouches && m_touchLength > 0)
        setZoomScale(getZoomScale() * pinchLength() / m_touchLength);
}

void ScrollView::onTouchEnded(Touch* touch)
{
    if (isTracking(touch) && m_touches.size() == 1 && m_touchMoved)
    {
        // Replaces the last drag step with the averaged speed, so a single jerky step does not
        // decide the coasting.
        m_scrollDistance = releaseSpeed();
        if (m_scrollDistance != Point())
            schedule(kCoastTimer, 0, [this](float) { coast(); });
    }
    // Comes after the speed is taken, because forgetting the last touch clears m_touchMoved. It
    // must still happen before the timer ticks, since coast() gives up while a touch is tracked.
    forgetTouch(touch);
}

Point ScrollView::releaseSpeed() const
{
    const double interval = Director::shared().getAnimationInterval();
    // The window in whole frames: an interval of 0.04 seconds gives 2.5, rounded up to 3.
    const auto window = static_cast<std::uint64_t>(std::max(1.0, std::ceil(kReleaseSpeedSeconds / interval)));
    const std::uint64_t now = Director::shared().getTotalFrames();
    Point travelled;
    std::uint64_t oldest = now;
    for (const auto& [frame, move] : m_recentMoves)
    {
        if (now - frame >= window)
            continue;
        travelled = travelled + move;
        oldest = std::min(oldest, frame);
    }
    // Frames without a step since the oldest one count too: 12 points moved since frame 98 and
    // released in frame 100 make 4 per frame. Without recent steps this is zero divided by 1.
    const Point perFrame = travelled / static_cast<float>(now - oldest + 1);
    const float inchesPerSecond = View::shared().pointsToInches(perFrame.length()) / static_cast<float>(interval);
    return inchesPerSecond >= kFlickInchesPerSecond ? perFrame : Point();
}

void ScrollView::onTouchCancelled(Touch* touch)
{
    forgetTouch(touch);
}

bool ScrollView::isTracking(const Touch* touch) const
{
    return std::find(m_touches.begin(), m_touches.end(), touch) != m_touches.end();
}

void ScrollView::forgetTouch(const Touch* touch)
{
    // When one finger of a pinch lifts, the other begins a new drag from its own place; continuing
    // from the pinch centre would make the content jump.
    std::erase(m_touches, touch);
    if (m_touches.empty())
        forgetAllTouches();
    else if (m_touchLength > 0)
        beginDrag(m_touches.front());
}

void ScrollView::forgetAllTouches()
{
    // m_scrollDistance is left alone, as the coasting that follows a release still needs it.
    m_touches.clear();
    m_dragging = false;
    m_touchMoved = false;
    m_touchLength = 0;
}

void ScrollView::beginDrag(const Touch* touch)
{
    m_touchPoint = convertToNodeSpace(touch->getLocation());
    m_touchMoved = false;
    m_dragging = true;
    // Takes the speed out of any coasting still under way, and keeps steps from before this drag
    // out of its release speed.
    m_scrollDistance = {};
    m_recentMoves.clear();
    m_touchLength = 0;
}

void ScrollView::beginPinch()
{
    m_touchPoint = pinchCentre();
    m_touchLength = pinchLength();
}

Point ScrollView::pinchCentre() const
{
    return convertToNodeSpace(midpoint(m_touches[0]->getLocation(), m_touches[1]->getLocation()));
}

float ScrollView::pinchLength() const
{
    // Measured in the container's space, the length shrinks as the content grows. Fingers going
    // from 100 to 150 apart at scale 1 give 1.5; at that scale they measure 100 again, so the next
    // move does not multiply the zoom twice.
    const AffineTransform toContainer = m_container->worldToNodeTransform();
    return toContainer.apply(m_touches[0]->getLocation()).distanceTo(toContainer.apply(m_touches[1]->getLocation()));
}

Point ScrollView::alongDirection(Point move) const
{
    return {m_direction == Direction::Vertical ? 0 : move.x, m_direction == Direction::Horizontal ? 0 : move.y};
}

void ScrollView::drag(const Touch* touch, float thresholdInches)
{
    const Point point = convertToNodeSpace(touch->getLocation());
    Point move = alongDirection(point - m_touchPoint);
    if (!m_touchMoved)
    {
        // m_touchPoint stays put until the threshold is met, so slow travel adds up. Only travel
        // along the scroll direction counts.
        if (View::shared().pointsToInches(move.length()) < thresholdInches)
            return;
        // The content starts from rest, without a jump by the threshold.
        move = {};
    }

    // Updated even while the finger is outside the view, so that its return does not scroll by the
    // distance covered there.
    m_touchPoint = point;
    m_touchMoved = true;
    if (!getViewRect().contains(touch->getLocation()))
        return;
    m_scrollDistance = move;
    // Enough for the release speed, at any frame rate the host keeps.
    constexpr std::size_t kKeptMoves = 64;
    if (m_recentMoves.size() == kKeptMoves)
        m_recentMoves.erase(m_recentMoves.begin());
    m_recentMoves.emplace_back(Director::shared().getTotalFrames(), move);
    setContentOffset(getContentOffset() + move);
}

void ScrollView::coast()
{
    if (!m_touches.empty())
    {
        unschedule(kCoastTimer);
        return;
    }

    const Point slack = m_bounceable ? Point(getViewSize().width, getViewSize().height) * kBounceShare : Point();
    const Point wanted = getContentOffset() + m_scrollDistance;
    const Point allowed = clampOffset(wanted, slack);
    // An axis that has met its limit is spent; the other slides on.
    m_scrollDistance =
        Point(allowed.x == wanted.x ? m_scrollDistance.x : 0, allowed.y == wanted.y ? m_scrollDistance.y : 0);
    // A bouncing view stays where it is on a spent axis instead of snapping to the limit. With a
    // slack of 40, an offset of 30 and a speed of 20, the wanted 50 is refused and the offset
    // stays 30.
    setContentOffset(m_bounceable ? getContentOffset() + m_scrollDistance : allowed);
    m_scrollDistance = m_scrollDistance * kCoastDecay;
    // A speed of 10 falls below 1 after 45 frames.
    if (m_scrollDistance.length() > kCoastStopSpeed)
        return;

    unschedule(kCoastTimer);
    const Point offset = getContentOffset();
    // Only scrollable axes spring back, and content already within its limits starts no glide.
    if (const Point springBack = alongDirection(clampOffset(offset) - offset); springBack != Point())
        setContentOffset(offset + springBack, /*animated*/ true);
}

void ScrollView::visitContent()
{
    if (!m_clippingToBounds)
    {
        Layer::visitContent();
        return;
    }

    Renderer& renderer = Renderer::shared();
    const bool nested = renderer.isScissorEnabled();
    const Rect outerBox = renderer.getScissor();
    // Inside another clipped area only the overlap may be drawn, and the outer box is restored
    // afterwards for the siblings that follow.
    renderer.setScissor(nested ? getViewRect().intersection(outerBox) : getViewRect());
    Layer::visitContent();
    if (nested)
        renderer.setScissor(outerBox);
    else
        renderer.disableScissor();
}

} // namespace engine
