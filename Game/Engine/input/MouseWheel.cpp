/*
 * Offers a wheel turn to the interceptor and, unless it takes the turn, to the registered
 * delegates.
 */
#include "Engine/input/MouseWheel.h"

namespace engine
{

MouseWheelDelegate::~MouseWheelDelegate()
{
    MouseWheelDispatcher::shared().removeDelegate(this);
}

MouseWheelDispatcher& MouseWheelDispatcher::shared()
{
    static auto* dispatcher = new MouseWheelDispatcher;
    return *dispatcher;
}

void MouseWheelDispatcher::dispatch(int x, int y, bool up, int notches)
{
    // The copy keeps the callable alive even if it replaces the interceptor while running.
    if (const Interceptor interceptor = m_interceptor; interceptor && interceptor(x, y, up, notches))
        return;
    forEach([=](MouseWheelDelegate& delegate) { delegate.onMouseWheel(x, y, up, notches); });
}

} // namespace engine
