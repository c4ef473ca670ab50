// A coloured layer that routes touches to its children. It is the mask behind dialogs.
#pragma once

#include "Engine/nodes/layers/LayerColor.h"
#include "ui/widgets/TouchRoute.h"

class CUILayerColor : public engine::LayerColor
{
public:
    // As large as the window.
    static CUILayerColor* create(const engine::Color4& color);

    void setColorAndOpacity(const engine::Color4& color);
    // An opaque layer claims every touch that reaches it, even while it is invisible.
    void setTouchTransparent(bool transparent) { m_blocksTouches = !transparent; }

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override { m_route.move(touch); }
    void onTouchEnded(engine::Touch* touch) override { m_route.end(touch); }
    void onTouchCancelled(engine::Touch*) override { m_route.cancel(); }

private:
    TouchRoute m_route{*this};
    bool m_blocksTouches = false;
};
