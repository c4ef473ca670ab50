// The mouse wheel, which stands in for a pinch on the desktop. A delegate leaves the dispatcher when it dies.
#pragma once

#include "Engine/input/DelegateList.h"

#include <functional>

namespace engine
{

class MouseWheelDelegate
{
public:
    virtual ~MouseWheelDelegate();

    // The pointer is in design points, y up; `notches` is positive whichever way the wheel turned.
    virtual void onMouseWheel(int x, int y, bool up, int notches) = 0;
};

class MouseWheelDispatcher : public DelegateList<MouseWheelDelegate>
{
public:
    static MouseWheelDispatcher& shared();

    void dispatch(int x, int y, bool up, int notches);

    // Asked first, with the same arguments: the UI, which lies over everything else that hears the wheel, takes the
    // turns that reach it by returning true, and the delegates hear no more of them.
    using Interceptor = std::function<bool(int x, int y, bool up, int notches)>;
    void setInterceptor(Interceptor interceptor) { m_interceptor = std::move(interceptor); }

private:
    Interceptor m_interceptor;
};

} // namespace engine
