#include "Engine/nodes/ControlButton.h"

namespace engine
{
namespace
{

constexpr float kPressedScale = 1.1f;

} // namespace

ControlButton::ControlButton()
{
    ignoreAnchorPointForPosition(false);
    setTouchEnabled(true);
}

void ControlButton::setHighlighted(bool highlighted)
{
    if (highlighted == isHighlighted())
        return;
    Control::setHighlighted(highlighted);

    if (highlighted)
        m_restingScale = {getScaleX(), getScaleY()};
    const Point scale = m_restingScale * (highlighted ? kPressedScale : 1);
    setScaleX(scale.x);
    setScaleY(scale.y);
}

bool ControlButton::onTouchBegan(Touch* touch)
{
    if (!isEnabled() || !isVisibleInTree() || !isTouchInside(touch))
        return false;
    setHighlighted(true);
    sendActionsForControlEvents(ControlEvent::TouchDown);
    return true;
}

void ControlButton::onTouchMoved(Touch* touch)
{
    const bool inside = isEnabled() && isTouchInside(touch);
    const bool crossed = inside != isHighlighted();
    setHighlighted(inside);
    if (crossed)
        sendActionsForControlEvents(inside ? ControlEvent::TouchDragEnter : ControlEvent::TouchDragExit);
    else
        sendActionsForControlEvents(inside ? ControlEvent::TouchDragInside : ControlEvent::TouchDragOutside);
}

void ControlButton::onTouchEnded(Touch* touch)
{
    const bool inside = isEnabled() && isTouchInside(touch);
    setHighlighted(false);
    sendActionsForControlEvents(inside ? ControlEvent::TouchUpInside : ControlEvent::TouchUpOutside);
}

void ControlButton::onTouchCancelled(Touch*)
{
    setHighlighted(false);
    sendActionsForControlEvents(ControlEvent::TouchCancel);
}

} // namespace engine
