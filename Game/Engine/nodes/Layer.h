// A node that can take touches and keys, for which it is registered while it is in the scene. It is placed by its lower
// left corner but scales about its centre, and init() makes it as large as the window.
#pragma once

#include "Engine/input/Keypad.h"
#include "Engine/input/Touch.h"
#include "Engine/nodes/Node.h"

namespace engine
{

class Layer : public Node, public TouchDelegate, public KeypadDelegate
{
public:
    Layer();

    static Layer* create() { return engine::create<Layer>(); }
    bool init() override;

    void onEnter() override;
    void onExit() override;

    virtual void setTouchEnabled(bool enabled);
    virtual bool isTouchEnabled() const { return m_touchEnabled; }
    virtual void setTouchPriority(int priority);
    virtual int getTouchPriority() const { return m_touchPriority; }
    // Called when the layer is both in the scene and touch-enabled. By default it swallows, at its priority.
    virtual void registerWithTouchDispatcher();

    void setKeypadEnabled(bool enabled);
    bool isKeypadEnabled() const { return m_keypadEnabled; }

    // Acceleration is in g. A desktop has no such sensor, so there nothing calls the hook.
    void setAccelerometerEnabled(bool enabled) { m_accelerometerEnabled = enabled; }
    bool isAccelerometerEnabled() const { return m_accelerometerEnabled; }
    virtual void didAccelerate(double /*x*/, double /*y*/, double /*z*/) {}

protected:
    bool m_touchEnabled = false;
    int m_touchPriority = 0;

private:
    bool m_keypadEnabled = false;
    bool m_accelerometerEnabled = false;
};

} // namespace engine
