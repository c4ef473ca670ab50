// The tutorial's arrow: where it points, as a target, and whether it is shown, as a condition.

#include "Desktop/script/Screen.h"
#include "Desktop/script/Script.h"
#include "Engine/nodes/Control.h"
#include "Engine/nodes/Node.h"
#include "screens/tutorial/TutorialArrow.h"

#include <sstream>

namespace desktop
{
namespace
{
// The arrow's own position is the spot it points at, in its parent's space.
std::optional<engine::Point> arrowTip()
{
    const engine::Node* arrow = TutorialArrow::node();
    const engine::Node* parent = arrow ? arrow->getParent() : nullptr;
    if (!parent || !arrow->isVisibleInTree())
        return std::nullopt;
    return parent->convertToWorldSpace(arrow->getPosition());
}

Spot findArrow(Script&, Arguments&)
{
    const std::optional<engine::Point> tip = arrowTip();
    if (!tip)
        return {std::nullopt, "the tutorial shows no arrow"};
    if (!isOnScreen(*tip))
        return {std::nullopt, "the arrow points off the screen"};
    if (std::string obstacle = obstacleTo(*TutorialArrow::node()); !obstacle.empty())
        return {std::nullopt, "the arrow's target cannot be touched: " + obstacle};
    // The arrow hangs on the control that it points at; one that is switched off waits, as a player would.
    const auto* control = dynamic_cast<const engine::Control*>(TutorialArrow::node()->getParent());
    if (control && !control->isEnabled())
        return {std::nullopt, "the arrow points at a control that is switched off"};
    return {tip};
}

Finding isArrowShown(Script&, Arguments&)
{
    const std::optional<engine::Point> tip = arrowTip();
    if (!tip)
        return {false, "the tutorial shows no arrow"};
    std::ostringstream seen;
    seen << "it points at " << tip->x << ' ' << tip->y;
    return {true, seen.str()};
}

const ScriptTarget kArrow("arrow", findArrow);
const ScriptCondition kArrowShown("arrow", isArrowShown);
} // namespace
} // namespace desktop
