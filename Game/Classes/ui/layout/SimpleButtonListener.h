// Ties functions to the taps of controls. The controls hold the functions, so a binding can outlive its listener.
#pragma once

#include "Engine/base/WeakRef.h"

#include <functional>
#include <vector>

namespace engine
{
class Control;
}

class SimpleButtonListener
{
public:
    // A control keeps its first function. From here on it gets touches only from the layer that holds it.
    void bindEvent(engine::Control* control, const std::function<void()>& onTap);
    void unbindEvent(engine::Control* control);
    void clear();

private:
    std::vector<engine::WeakRef<engine::Control>> m_controls;
};
