/*
 * Adds a target for touch-up-inside to a control and remembers the control by weak reference. The
 * list serves to refuse a second binding and to find what unbindEvent and clear must remove.
 */
#include "ui/layout/SimpleButtonListener.h"

#include "Engine/nodes/Control.h"

#include <algorithm>

using engine::Control;
using engine::ControlEvent;

void SimpleButtonListener::bindEvent(Control* control, const std::function<void()>& onTap)
{
    // Controls that have died read as null; dropping them here keeps the list from growing as
    // layouts are rebuilt.
    std::erase(m_controls, nullptr);
    if (!control || std::ranges::count(m_controls, control, &engine::WeakRef<Control>::get) > 0)
        return;
    m_controls.push_back(control);
    control->addTarget(this, ControlEvent::TouchUpInside, [onTap](Control*, ControlEvent) {
        // A copy, as the function may take down the dialog, and this binding with it.
        if (const auto function = onTap)
            function();
    });
    if (m_ownTouch == OwnTouch::SwitchedOff)
        control->setTouchEnabled(false);
}

void SimpleButtonListener::unbindEvent(Control* control)
{
    // The erase count guards the removal: a control that this listener did not bind is left alone.
    if (std::erase(m_controls, control) > 0 && control)
        control->removeTarget(this, ControlEvent::TouchUpInside);
}

void SimpleButtonListener::clear()
{
    for (Control* control : std::exchange(m_controls, {}))
    {
        if (control)
            control->removeTarget(this, ControlEvent::TouchUpInside);
    }
}
