#include "Engine/nodes/Tintable.h"

namespace engine
{

Color3 Tintable::inheritedColor(const Node& node)
{
    const auto* parent = dynamic_cast<const Tintable*>(node.getParent());
    return parent && parent->isCascadeColorEnabled() ? parent->getDisplayedColor() : kWhite;
}

std::uint8_t Tintable::inheritedOpacity(const Node& node)
{
    const auto* parent = dynamic_cast<const Tintable*>(node.getParent());
    return parent && parent->isCascadeOpacityEnabled() ? parent->getDisplayedOpacity() : kOpaque;
}

void Tintable::cascadeColor(const Node& parent, Color3 color)
{
    for (Node* child : parent.getChildren())
    {
        if (auto* tintable = dynamic_cast<Tintable*>(child))
            tintable->updateDisplayedColor(color);
    }
}

void Tintable::cascadeOpacity(const Node& parent, std::uint8_t opacity)
{
    for (Node* child : parent.getChildren())
    {
        if (auto* tintable = dynamic_cast<Tintable*>(child))
            tintable->updateDisplayedOpacity(opacity);
    }
}

} // namespace engine
