// The way from a node to the child that took the running touch. Only the UI's root layer is known to the touch
// dispatcher; every widget below it gets its touches along a chain of these. A child that leaves its parent in the
// middle of a touch hears no more of it, and one that is being called is kept alive until it returns.
#pragma once

#include "Engine/base/WeakRef.h"
#include "Engine/input/Touch.h"
#include "Engine/nodes/Node.h"

// Whether the touch lies in the node's bounding box. False for a node without a parent.
bool IsTouchInside(const engine::Touch* touch, const engine::Node* node);

class TouchRoute
{
public:
    enum class Order
    {
        TopmostFirst,
        LowestFirst
    };

    explicit TouchRoute(const engine::Node& owner) : m_owner(owner) {}

    // Offers a new touch to those of the owner's own children that take touches. True when one took it.
    bool begin(engine::Touch* touch, Order order = Order::TopmostFirst);
    void move(engine::Touch* touch) const;
    // These two forget the child, and tell whether there was one.
    bool end(engine::Touch* touch);
    bool cancel();

    bool isOpen() const { return _target() != nullptr; }

private:
    using Callback = void (engine::TouchDelegate::*)(engine::Touch*);

    engine::Node* _target() const;
    bool _close(Callback callback, engine::Touch* touch);

    const engine::Node& m_owner;
    engine::WeakRef<engine::Node> m_target;
    engine::Ref<engine::Touch> m_touch;
};
