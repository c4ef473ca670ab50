// The stock button: a control that registers itself for touches and grows a little while it is pressed. Its children
// are its looks.
#pragma once

#include "Engine/nodes/Control.h"

namespace engine
{

class ControlButton : public Control
{
public:
    ControlButton();

    static ControlButton* create() { return engine::create<ControlButton>(); }
    // Unlike other layers it starts without a size.
    bool init() override { return true; }

    void setHighlighted(bool highlighted) override;

    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;

private:
    Point m_restingScale{1, 1};
};

} // namespace engine
