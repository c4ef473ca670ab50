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
    // Whether a bound control goes on taking touches from the dispatcher itself, or only from the layer that holds it.
    enum class OwnTouch
    {
        SwitchedOff,
        Kept
    };

    explicit SimpleButtonListener(OwnTouch ownTouch = OwnTouch::SwitchedOff) : m_ownTouch(ownTouch) {}

    // A control keeps its first function.
    void bindEvent(engine::Control* control, const std::function<void()>& onTap);
    void unbindEvent(engine::Control* control);
    void clear();

private:
    OwnTouch m_ownTouch;
    std::vector<engine::WeakRef<engine::Control>> m_controls;
};
