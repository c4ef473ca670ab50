// The view that pans and zooms a map. Unlike the engine's it pans during a pinch, springs back from too close a zoom,
// and can be told to refuse touches or to drop the coasting of a drag.
#pragma once

#include "Engine/nodes/ScrollView.h"

class IScrollView : public engine::ScrollView
{
public:
    static IScrollView* create() { return engine::create<IScrollView>(); }

    // The limits of a pinch.
    void SetMaxScale(float scale) { setMaxScale(scale); }
    void SetMinScale(float scale) { setMinScale(scale); }
    // A touch that ends above this zoom eases back to it.
    void setMaxZoom(float zoom) { m_maxZoom = zoom; }

    using ScrollView::setZoomScale;
    void setZoomScale(float scale) override;

    // Whether new touches are accepted.
    void MultiTouchEnable(bool enabled) { m_acceptsTouches = enabled; }
    // The present drag, or the one that has just ended, does not coast.
    void SotpScroll();
    void lockDragging(bool lock);
    int TouchedCount() const { return static_cast<int>(m_touches.size()); }
    int getTouchCount() const { return TouchedCount(); }
    // Turns a scene point into a point of the container.
    void GetTouchePoint(engine::Point* point) const;

    void setTouchEnabled(bool enabled) override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;

private:
    void _pinch();
    void _applyDragLock();

    float m_maxZoom = 0.7f;
    bool m_skipsCoasting = false;
    bool m_acceptsTouches = true;
    bool m_dragLocked = false;
};
