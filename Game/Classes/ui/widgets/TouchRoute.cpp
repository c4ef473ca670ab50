/*
 * Offers a new touch to the owner's children one by one, then passes the rest of that touch to the
 * child that took it. A successful begin() stores the pair, and the later calls reach the child
 * through _target(), which gives null once the child has another parent or none.
 */
#include "ui/widgets/TouchRoute.h"

#include <algorithm>

using engine::Node;
using engine::Touch;
using engine::TouchDelegate;

bool IsTouchInside(const Touch* touch, const Node* node)
{
    const Node* parent = node ? node->getParent() : nullptr;
    if (!parent)
        return false;
    // The box is in the parent's coordinates, so the touch is converted by the parent and not by
    // the node itself.
    return node->boundingBox().contains(parent->convertToNodeSpace(touch->getLocation()));
}

bool TouchRoute::begin(Touch* touch, Order order)
{
    Node::Children children = m_owner.getChildren();
    if (order == Order::TopmostFirst)
        std::ranges::reverse(children);

    for (Node* child : children)
    {
        auto* receiver = dynamic_cast<TouchDelegate*>(child);
        if (!receiver || child->getParent() != &m_owner || !receiver->onTouchBegan(touch))
            continue;
        // A second finger has taken the route, so the first one's child would never hear the end of its touch.
        if (child != m_target)
            cancel();
        m_target = child;
        m_touch = touch;
        return true;
    }
    return false;
}

void TouchRoute::move(Touch* touch) const
{
    if (const engine::Ref<Node> target = _target())
        dynamic_cast<TouchDelegate&>(*target).onTouchMoved(touch);
}

bool TouchRoute::end(Touch* touch)
{
    return _close(&TouchDelegate::onTouchEnded, touch);
}

bool TouchRoute::cancel()
{
    // _close() resets m_touch before it calls the child, so this reference keeps the touch alive
    // until then.
    const engine::Ref<Touch> touch = m_touch;
    return _close(&TouchDelegate::onTouchCancelled, touch);
}

Node* TouchRoute::_target() const
{
    return m_target && m_target->getParent() == &m_owner ? m_target.get() : nullptr;
}

bool TouchRoute::_close(Callback callback, Touch* touch)
{
    const engine::Ref<Node> target = _target();
    m_target.reset();
    m_touch.reset();
    if (target)
        (dynamic_cast<TouchDelegate&>(*target).*callback)(touch);
    return target != nullptr;
}
