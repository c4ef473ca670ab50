// The layer of layouts: it routes touches to its children. It starts transparent and without a size. Its children get
// only touches that begin inside it, and none at all if a plain node stands between.
#pragma once

#include "Engine/nodes/Layer.h"
#include "ui/widgets/CUIParameterContainer.h"
#include "ui/widgets/TouchRoute.h"

#include <functional>

class CUILayer : public engine::Layer, public CUIParameterContainer
{
public:
    CUILayer();

    static CUILayer* create() { return engine::make<CUILayer>(); }
    // Undoes the engine's habit of making a layer as large as the window.
    bool init() override { return true; }

    // An opaque layer claims every touch that reaches it while it is visible, inside its box or not.
    void setTouchTransparent(bool transparent) { m_blocksTouches = !transparent; }
    bool isTouchTransparent() const { return !m_blocksTouches; }
    bool claimsEveryTouch() const override { return m_blocksTouches; }
    // For touches that no child takes: the first is called when one begins, the second when it ends inside.
    void setTouchDownDelegate(const std::function<void()>& delegate) { m_touchDownDelegate = delegate; }
    void setTouchUpDelegate(const std::function<void()>& delegate) { m_touchUpDelegate = delegate; }

    // Only a switch: the layer meets the dispatcher through registerTouchDispatcher alone.
    void setTouchEnabled(bool enabled) override { m_touchEnabled = enabled; }
    void setTouchPriority(int priority) override;
    void registerWithTouchDispatcher() override {}
    virtual void registerTouchDispatcher();
    void onExit() override;

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;

protected:
    // Offers a touch to the children, then to the delegates. True when any of them takes it.
    bool offerTouch(engine::Touch* touch);

    TouchRoute m_route{*this};

private:
    bool m_blocksTouches = false;
    bool m_registered = false;
    std::function<void()> m_touchDownDelegate;
    std::function<void()> m_touchUpDelegate;
};
