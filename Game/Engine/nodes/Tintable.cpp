/*
 * Works out the tint that a node takes from its parent, and hands a changed colour or opacity to
 * the direct children, whose own updates pass it on where they cascade.
 */
#include "Engine/nodes/Tintable.h"

namespace engine
{

namespace
{
const Tintable* tintableParent(const Node& node)
{
    Node* parent = node.getParent();
    return parent ? parent->asTintable() : nullptr;
}
} // namespace

Color3 Tintable::inheritedColor(const Node& node)
{
    const Tintable* parent = tintableParent(node);
    return parent && parent->isCascadeColorEnabled() ? parent->getDisplayedColor() : kWhite;
}

std::uint8_t Tintable::inheritedOpacity(const Node& node)
{
    const Tintable* parent = tintableParent(node);
    return parent && parent->isCascadeOpacityEnabled() ? parent->getDisplayedOpacity() : kOpaque;
}

void Tintable::cascadeColor(const Node& parent, Color3 color)
{
    for (Node* child : parent.getChildren())
    {
        // A child without a tint is skipped together with everything below it, so the cascade ends
        // there.
        if (Tintable* tintable = child->asTintable())
            tintable->updateDisplayedColor(color);
    }
}

void Tintable::cascadeOpacity(const Node& parent, std::uint8_t opacity)
{
    for (Node* child : parent.getChildren())
    {
        if (Tintable* tintable = child->asTintable())
            tintable->updateDisplayedOpacity(opacity);
    }
}

} // namespace engine
