// A clipped viewport onto a larger container, which one finger drags; it coasts and springs back. A touch goes to the
// content as well, until the content moves. The view's content size is the container's; its own is the view size.
#pragma once

#include "Engine/actions/Actions.h"
#include "ui/widgets/CUILayer.h"

class CUIScrollView;

class CUIScrollViewDelegate
{
public:
    virtual ~CUIScrollViewDelegate() = default;

    virtual void scrollViewDidScroll(CUIScrollView*) {}
    virtual void scrollViewDidZoom(CUIScrollView*) {}
};

class CUIScrollView : public CUILayer, public engine::TweenDelegate
{
public:
    enum class Direction
    {
        Horizontal,
        Vertical,
        Both
    };

    // Without a container it makes an empty layer.
    explicit CUIScrollView(const engine::Size& viewSize = {200, 200}, engine::Node* container = nullptr);

    static CUIScrollView* create() { return engine::make<CUIScrollView>(); }
    static CUIScrollView* create(const engine::Size& viewSize, engine::Node* container = nullptr);

    void setViewSize(const engine::Size& size) { CUILayer::setContentSize(size); }
    const engine::Size& getViewSize() const { return m_contentSize; }
    // In world space.
    engine::Rect getViewRect() const { return worldBoundingBox(); }
    void setContentSize(const engine::Size& size) override { m_container->setContentSize(size); }
    const engine::Size& getContentSize() const override { return m_container->getContentSize(); }

    // Replaces all of the content. Null is ignored.
    void setContainer(engine::Node* container);
    engine::Node* getContainer() const { return m_container; }
    using CUILayer::addChild;
    // Children go into the container, placed by their lower left corners.
    void addChild(engine::Node* child, int zOrder, int tag) override;
    // For a child of the container.
    bool isNodeVisible(const engine::Node* node) const;

    // The offset is the container's position. Unless the view bounces, it is kept within the limits.
    void setContentOffset(const engine::Point& offset, bool animated = false);
    void setContentOffsetInDuration(const engine::Point& offset, float seconds);
    engine::Point getContentOffset() const { return m_container->getPosition(); }
    engine::Point minContainerOffset() const;
    engine::Point maxContainerOffset() const { return {}; }
    // Brings the content back within the limits. Content smaller than the view rests at the top left.
    void relocateContainer(bool animated);

    // Zooms about the centre of the view, within limits that are both 1 at first.
    void setZoomScale(float scale, bool animated = false);
    void setZoomScaleInDuration(float scale, float seconds);
    float getZoomScale() const { return m_container->getScale(); }
    void setMinScale(float scale) { m_minScale = scale; }
    void setMaxScale(float scale) { m_maxScale = scale; }
    void updateTweenAction(float value, const char* key) override;

    // The timers and actions of the container and its children.
    void pause();
    void resume();

    void setDelegate(CUIScrollViewDelegate* delegate) { m_delegate = delegate; }
    CUIScrollViewDelegate* getDelegate() const { return m_delegate; }
    virtual void setDirection(Direction direction) { m_direction = direction; }
    Direction getDirection() const { return m_direction; }
    void setBounceable(bool bounceable) { m_bounceable = bounceable; }
    bool isBounceable() const { return m_bounceable; }
    void setClippingToBounds(bool clipping) { m_clippingToBounds = clipping; }
    bool isClippingToBounds() const { return m_clippingToBounds; }
    // Such a view leaves the wheel to the wheel's delegates, one of which zooms it, instead of scrolling by it.
    void setZoomedByWheel(bool zoomed) { m_zoomedByWheel = zoomed; }
    bool isZoomedByWheel() const { return m_zoomedByWheel; }
    bool isDragging() const { return m_finger != nullptr; }
    bool isTouchMoved() const { return m_touchMoved; }

    // Switching it off ends the running drag, but does not keep the next from starting.
    void setTouchEnabled(bool enabled) override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;

protected:
    void visitContent() override;

private:
    void _drag(const engine::Point& location);
    void _endDrag();
    void _coast();
    bool _isAtCoastingLimit() const;
    engine::Point _alongDirection(engine::Point move) const;
    void _reportScroll();

    engine::Ref<engine::Node> m_container;
    CUIScrollViewDelegate* m_delegate = nullptr;
    Direction m_direction = Direction::Both;
    float m_minScale = 1;
    float m_maxScale = 1;
    bool m_bounceable = true;
    bool m_clippingToBounds = true;
    bool m_zoomedByWheel = false;

    engine::Ref<engine::Touch> m_finger;
    bool m_touchMoved = false;
    engine::Point m_touchPoint; // In the view's space.
    engine::Point m_offsetAtTouchStart;
    engine::Point m_scrollDistance; // The last step of the drag, and the speed of coasting in points per frame.
};
