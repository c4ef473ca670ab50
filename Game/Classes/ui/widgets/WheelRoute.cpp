#include "ui/widgets/WheelRoute.h"

#include "ui/lists/CUIScrollView.h"
#include "ui/widgets/CUILayer.h"

#include <algorithm>

namespace
{
// How far one notch scrolls a list.
constexpr float kPointsPerNotch = 40;

// Towards the start of the list for a turn up: its top, or its left end. A list that its view holds whole stays.
void scroll(CUIScrollView& list, bool up, int notches)
{
    const float distance = kPointsPerNotch * static_cast<float>(notches);
    const engine::Point lowest = list.minContainerOffset();
    engine::Point offset = list.getContentOffset();
    if (list.getDirection() == CUIScrollView::Direction::Horizontal)
    {
        if (lowest.x >= 0)
            return;
        offset.x = std::clamp(offset.x + (up ? distance : -distance), lowest.x, 0.0f);
    }
    else
    {
        if (lowest.y >= 0)
            return;
        offset.y = std::clamp(offset.y + (up ? -distance : distance), lowest.y, 0.0f);
    }
    if (offset != list.getContentOffset())
        list.setContentOffset(offset);
}
} // namespace

bool RouteWheel(engine::Node& root, engine::Point location, bool up, int notches)
{
    if (!root.isVisible())
        return false;
    engine::Node::Children children = root.getChildren();
    std::ranges::reverse(children); // topmost first, as a touch is offered
    for (engine::Node* child : children)
    {
        if (RouteWheel(*child, location, up, notches))
            return true;
    }

    auto* layer = dynamic_cast<CUILayer*>(&root);
    if (!layer || !root.getParent())
        return false;
    if (auto* list = dynamic_cast<CUIScrollView*>(layer);
        list && list->isTouchEnabled() && list->getViewRect().contains(location))
    {
        scroll(*list, up, notches);
        return true;
    }
    // An opaque layer claims every touch, inside its box or not.
    return !layer->isTouchTransparent();
}
