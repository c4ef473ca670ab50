/*
 * Keeps a flat list of handlers keyed by owner and event, and calls the matching ones when an
 * event is sent.
 */
#include "Engine/nodes/Control.h"

namespace engine
{

Control::Control()
{
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
}

void Control::addTarget(const void* owner, ControlEvent event, Handler handler)
{
    // Replacing a handler in place keeps the target's position in the calling order.
    if (Target* target = findTarget(owner, event))
        target->handler = std::move(handler);
    else
        m_targets.push_back({owner, event, std::move(handler)});
}

void Control::removeTarget(const void* owner, ControlEvent event)
{
    std::erase_if(m_targets, [=](const Target& target) { return target.owner == owner && target.event == event; });
}

void Control::removeAllTargets(ControlEvent event)
{
    std::erase_if(m_targets, [event](const Target& target) { return target.event == event; });
}

void Control::sendActionsForControlEvents(ControlEvent event)
{
    // Keeps the control alive until the loop ends, even if a handler removes it.
    const Ref self(this);
    // Handlers may change m_targets, so the loop runs over a copy. Targets added meanwhile wait
    // for the next event, and findTarget() skips those removed meanwhile.
    for (const Target& target : std::vector(m_targets))
    {
        if (target.event == event && target.handler && findTarget(target.owner, event))
            target.handler(this, event);
    }
}

bool Control::isTouchInside(Touch* touch)
{
    return containsWorldPoint(touch->getLocation());
}

Control::Target* Control::findTarget(const void* owner, ControlEvent event)
{
    for (Target& target : m_targets)
    {
        if (target.owner == owner && target.event == event)
            return &target;
    }
    return nullptr;
}

} // namespace engine
