// One finger, from its landing to its lifting. It is the same object throughout, so receivers may compare and retain
// it.
#pragma once

#include "Engine/base/Geometry.h"
#include "Engine/base/Object.h"

namespace engine
{

class Touch : public Object
{
public:
    Touch(int id, const Point& location) : m_id(id), m_start(location), m_previous(location), m_location(location) {}

    int getId() const { return m_id; }

    // In design points, y up.
    const Point& getLocation() const { return m_location; }
    const Point& getPreviousLocation() const { return m_previous; }
    const Point& getStartLocation() const { return m_start; }
    Point getDelta() const { return m_location - m_previous; }
    // In design points, y down from the top of the window.
    Point getLocationInView() const;

    void moveTo(const Point& location) { m_previous = std::exchange(m_location, location); }

private:
    int m_id;
    Point m_start;
    Point m_previous;
    Point m_location;
};

// Anything that takes touches, from the dispatcher or from a parent that routes them.
class TouchDelegate
{
public:
    // Leaves the dispatcher.
    virtual ~TouchDelegate();

    // True claims the touch: only then do the other three follow.
    virtual bool onTouchBegan(Touch* /*touch*/) { return false; }
    virtual void onTouchMoved(Touch* /*touch*/) {}
    virtual void onTouchEnded(Touch* /*touch*/) {}
    virtual void onTouchCancelled(Touch* /*touch*/) {}
};

} // namespace engine
