// The tutorial's arrow: where it points, as a target; whether it is shown, and whether it leaves the texts around its
// target readable, as conditions.

#include "Desktop/Host.h"
#include "Desktop/script/Screen.h"
#include "Desktop/script/Script.h"
#include "Engine/graphics/Image.h"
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

// The texts on the screen that the arrow lies over, those of the control that it points at included, found as the
// labels whose pixels it changes: a caption or a count under the arrow could not be read.
Finding isArrowClear(Script& script, Arguments&)
{
    if (!arrowTip())
        return {false, "the tutorial shows no arrow"};
    engine::Node* arrow = TutorialArrow::node();
    const engine::Image shown = script.host().drawPicture();
    arrow->setVisible(false);
    const engine::Image hidden = script.host().drawPicture();
    arrow->setVisible(true);

    const std::string covered = changedTexts(visibleLabels(sceneRoot(), ""), shown, hidden);
    if (!covered.empty())
        return {false, "it covers " + covered};
    return {true, "it covers no text"};
}

const ScriptTarget kArrow("arrow", findArrow);
const ScriptCondition kArrowClear("arrow clear", isArrowClear);
const ScriptCondition kArrowShown("arrow", isArrowShown);
} // namespace
} // namespace desktop
