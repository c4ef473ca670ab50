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

enum class Turn
{
    Passed,  // Nothing here wants it: it goes on to what lies below.
    Taken,   // A list or a dialog has it.
    Released // A view that zooms by the wheel lies here: the turn goes on to the wheel's delegates.
};

Turn routeTurn(engine::Node& root, engine::Point location, bool up, int notches)
{
    if (!root.isVisible())
        return Turn::Passed;
    engine::Node::Children children = root.getChildren();
    std::ranges::reverse(children); // topmost first, as a touch is offered
    for (engine::Node* child : children)
    {
        if (const Turn turn = routeTurn(*child, location, up, notches); turn != Turn::Passed)
            return turn;
    }

    auto* layer = dynamic_cast<CUILayer*>(&root);
    if (!layer || !root.getParent())
        return Turn::Passed;
    if (auto* list = dynamic_cast<CUIScrollView*>(layer);
        list && list->isTouchEnabled() && list->getViewRect().contains(location))
    {
        if (list->isZoomedByWheel())
            return Turn::Released;
        scroll(*list, up, notches);
        return Turn::Taken;
    }
    // An opaque layer claims every touch, inside its box or not, and so the turn: the map under a dialog stays still.
    return layer->isTouchTransparent() ? Turn::Passed : Turn::Taken;
}
} // namespace

bool RouteWheel(engine::Node& root, engine::Point location, bool up, int notches)
{
    return routeTurn(root, location, up, notches) == Turn::Taken;
}
