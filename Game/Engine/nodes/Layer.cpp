/*
 * Keeps the touch and key registrations in step with the scene. The setters store what is wanted,
 * and onEnter() and onExit() register and unregister accordingly; while the layer is running, the
 * setters also act at once.
 */
#include "Engine/nodes/Layer.h"

#include "Engine/base/Director.h"
#include "Engine/input/TouchDispatcher.h"

namespace engine
{

Layer::Layer()
{
    ignoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
}

bool Layer::init()
{
    setContentSize(Director::shared().getWinSize());
    return true;
}

void Layer::onEnter()
{
    // Before the children, so that those of equal priority come ahead of their parent.
    if (m_touchEnabled)
        registerWithTouchDispatcher();
    if (m_keypadEnabled)
        KeypadDispatcher::shared().addDelegate(this);
    Node::onEnter();
}

void Layer::onExit()
{
    // Mirrors onEnter(), so that a layer outside the scene gets no touches or keys.
    if (m_touchEnabled)
        TouchDispatcher::shared().removeDelegate(this);
    if (m_keypadEnabled)
        KeypadDispatcher::shared().removeDelegate(this);
    Node::onExit();
}

void Layer::setTouchEnabled(bool enabled)
{
    // The exchange stores the flag even on an early return, so outside the scene it waits for
    // onEnter(). An unchanged flag must not register the layer twice.
    if (std::exchange(m_touchEnabled, enabled) == enabled || !m_running)
        return;
    if (enabled)
        registerWithTouchDispatcher();
    else
        TouchDispatcher::shared().removeDelegate(this);
}

void Layer::setTouchPriority(int priority)
{
    if (std::exchange(m_touchPriority, priority) == priority || !m_running || !m_touchEnabled)
        return;
    // The priority is handed over on registering, so a new one takes effect only by registering
    // again.
    TouchDispatcher::shared().removeDelegate(this);
    registerWithTouchDispatcher();
}

void Layer::registerWithTouchDispatcher()
{
    TouchDispatcher::shared().addDelegate(this, getTouchPriority(), /*swallows*/ true);
}

void Layer::setKeypadEnabled(bool enabled)
{
    m_keypadEnabled = enabled;
    if (enabled && m_running)
        KeypadDispatcher::shared().addDelegate(this);
    else
        KeypadDispatcher::shared().removeDelegate(this);
}

} // namespace engine
