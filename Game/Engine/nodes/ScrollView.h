// A clipped viewport onto a larger container, which one finger drags and two zoom. It registers itself for touches
// without swallowing them. The view's content size is the container's; its own is the view size.
#pragma once

#include "Engine/actions/Actions.h"
#include "Engine/nodes/Layer.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace engine
{

class ScrollView;

// Told of every change, also of those that it makes itself from inside these calls.
class ScrollViewDelegate
{
public:
    virtual ~ScrollViewDelegate() = default;

    virtual void scrollViewDidScroll(ScrollView* view) = 0;
    virtual void scrollViewDidZoom(ScrollView* view) = 0;
};

class ScrollView : public Layer, public TweenDelegate
{
public:
    enum class Direction
    {
        Horizontal,
        Vertical,
        Both
    };

    // How long the animated forms of setContentOffset and setZoomScale take, in seconds.
    static constexpr float kAnimationDuration = 0.15f;

    // Without a container it makes an empty layer.
    static ScrollView* create(const Size& viewSize, Node* container = nullptr);
    bool init() override;
    bool initWithViewSize(const Size& viewSize, Node* container = nullptr);

    void setViewSize(const Size& size) { Layer::setContentSize(size); }
    const Size& getViewSize() const { return m_contentSize; }
    // In world space.
    Rect getViewRect() const { return worldBoundingBox(); }
    void setContentSize(const Size& size) override;
    const Size& getContentSize() const override;

    void setContainer(Node* container);
    Node* getContainer() const { return m_container; }
    // Children go into the container.
    using Layer::addChild;
    void addChild(Node* child, int zOrder, int tag) override;

    // The offset is the container's position. Unless the view bounces, it is kept within the limits.
    void setContentOffset(const Point& offset, bool animated = false);
    void setContentOffsetInDuration(const Point& offset, float seconds);
    Point getContentOffset() const { return m_container->getPosition(); }
    Point minContainerOffset() const;
    Point maxContainerOffset() const { return {}; }

    // Zooms about the pinch, or else the centre of the view. A glide under way still ends on the offset that it was
    // given. A scale that changes nothing is not reported.
    virtual void setZoomScale(float scale);
    virtual void setZoomScale(float scale, bool animated);
    void setZoomScaleInDuration(float scale, float seconds);
    float getZoomScale() const { return m_container->getScale(); }
    void setMinScale(float scale) { m_minScale = scale; }
    void setMaxScale(float scale) { m_maxScale = scale; }
    float getMinScale() const { return m_minScale; }
    float getMaxScale() const { return m_maxScale; }
    void updateTweenAction(float value, const char* key) override;

    void setDelegate(ScrollViewDelegate* delegate) { m_delegate = delegate; }
    ScrollViewDelegate* getDelegate() const { return m_delegate; }
    void setDirection(Direction direction) { m_direction = direction; }
    Direction getDirection() const { return m_direction; }
    void setBounceable(bool bounceable) { m_bounceable = bounceable; }
    bool isBounceable() const { return m_bounceable; }
    void setClippingToBounds(bool clipping) { m_clippingToBounds = clipping; }
    bool isClippingToBounds() const { return m_clippingToBounds; }
    bool isDragging() const { return m_dragging; }
    bool isTouchMoved() const { return m_touchMoved; }

    void setTouchEnabled(bool enabled) override;
    void registerWithTouchDispatcher() override;
    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;
    void onExit() override;

protected:
    void visitContent() override;

    bool isTracking(const Touch* touch) const;
    // Also ends the drag when it was the last one.
    void forgetTouch(const Touch* touch);
    // Makes `touch` the one finger that drags, from where it is now.
    void beginDrag(const Touch* touch);
    // Takes the midpoint and the distance of the two tracked touches as the start of a pinch.
    void beginPinch();
    // Follows the one finger, once it has travelled so many inches.
    void drag(const Touch* touch, float thresholdInches);
    // Of the two tracked touches: the midpoint in the view's space, the distance in the container's.
    Point pinchCentre() const;
    float pinchLength() const;

    std::vector<Ref<Touch>> m_touches;
    bool m_dragging = false;
    bool m_touchMoved = false;
    // The last step of the drag; after a release, the speed of the coasting, in points per frame.
    Point m_scrollDistance;
    // The drag's recent steps, by the frame they came in.
    std::vector<std::pair<std::uint64_t, Point>> m_recentMoves;
    // The finger, or the centre of the pinch, in the view's space.
    Point m_touchPoint;
    // The length of the pinch at its start; 0 without one.
    float m_touchLength = 0;

private:
    Point clampOffset(Point offset, Point slack = {}) const;
    Point alongDirection(Point move) const;
    void forgetAllTouches();
    void coast();
    // Of the last tenth of a second of the drag, in points per frame; zero unless it was a flick.
    Point releaseSpeed() const;
    void reportScroll();

    Ref<Node> m_container;
    ScrollViewDelegate* m_delegate = nullptr;
    Direction m_direction = Direction::Both;
    float m_minScale = 1;
    float m_maxScale = 1;
    bool m_bounceable = true;
    bool m_clippingToBounds = true;
};

} // namespace engine
