// The base of buttons: a layer that tells its targets about events. Its colour and opacity cascade to its children.
#pragma once

#include "Engine/nodes/Layer.h"
#include "Engine/nodes/Tintable.h"

namespace engine
{

enum class ControlEvent
{
    TouchDown = 1,
    TouchDragInside = 2,
    TouchDragOutside = 4,
    TouchDragEnter = 8,
    TouchDragExit = 16,
    TouchUpInside = 32,
    TouchUpOutside = 64,
    TouchCancel = 128,
    ValueChanged = 256
};

class Control : public Tinted<Layer>
{
public:
    using Handler = std::function<void(Control* sender, ControlEvent event)>;

    Control();

    // Targets are called in the order they were added. The owner is only a key: it is not retained, and has one handler
    // per event, the latest. Targets, and the control itself, may be removed from inside a handler.
    void addTarget(const void* owner, ControlEvent event, Handler handler);
    void removeTarget(const void* owner, ControlEvent event);
    void removeAllTargets(ControlEvent event);
    virtual void sendActionsForControlEvents(ControlEvent event);

    virtual void setEnabled(bool enabled) { m_enabled = enabled; }
    virtual bool isEnabled() const { return m_enabled; }
    virtual void setSelected(bool selected) { m_selected = selected; }
    virtual bool isSelected() const { return m_selected; }
    virtual void setHighlighted(bool highlighted) { m_highlighted = highlighted; }
    virtual bool isHighlighted() const { return m_highlighted; }

    virtual bool isTouchInside(Touch* touch);

private:
    struct Target
    {
        const void* owner;
        ControlEvent event;
        Handler handler;
    };

    Target* findTarget(const void* owner, ControlEvent event);

    std::vector<Target> m_targets;
    bool m_enabled = true;
    bool m_selected = false;
    bool m_highlighted = false;
};

} // namespace engine
