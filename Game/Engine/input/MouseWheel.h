// The mouse wheel, which stands in for a pinch on the desktop. A delegate leaves the dispatcher when it dies.
#pragma once

#include "Engine/input/DelegateList.h"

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
};

} // namespace engine
