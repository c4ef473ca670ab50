// The tutorial's arrow: where it points, as a target; whether it is shown, and whether it leaves the texts around its
// target readable, as conditions.

#include "Desktop/Host.h"
#include "Desktop/script/Screen.h"
#include "Desktop/script/Script.h"
#include "Engine/base/Director.h"
#include "Engine/graphics/Image.h"
#include "Engine/nodes/Control.h"
#include "Engine/nodes/Node.h"
#include "screens/tutorial/TutorialArrow.h"

#include <algorithm>
#include <cmath>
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

// Whether any pixel of the design-point box differs between the two pictures of the screen.
bool differsWithin(const engine::Image& one, const engine::Image& other, const engine::Rect& box)
{
    // Pictures are top row first; design points have y up.
    const float pixelsPerPoint = static_cast<float>(one.width()) / engine::Director::shared().getWinSize().width;
    const int left = std::max(0, static_cast<int>(std::floor(box.minX() * pixelsPerPoint)));
    const int right = std::min(one.width(), static_cast<int>(std::ceil(box.maxX() * pixelsPerPoint)));
    const int top = std::max(0, one.height() - static_cast<int>(std::ceil(box.maxY() * pixelsPerPoint)));
    const int bottom = std::min(one.height(), one.height() - static_cast<int>(std::floor(box.minY() * pixelsPerPoint)));
    for (int y = top; y < bottom; ++y)
    {
        for (int x = left; x < right; ++x)
        {
            if (one.at(x, y) != other.at(x, y))
                return true;
        }
    }
    return false;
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

    std::string covered;
    for (engine::Node* label : visibleLabels(sceneRoot(), ""))
    {
        if (!visibleText(label).empty() && differsWithin(shown, hidden, label->worldBoundingBox()))
            covered += (covered.empty() ? "it covers \"" : "\", \"") + visibleText(label);
    }
    if (!covered.empty())
        return {false, covered + '"'};
    return {true, "it covers no text"};
}

const ScriptTarget kArrow("arrow", findArrow);
const ScriptCondition kArrowClear("arrow clear", isArrowClear);
const ScriptCondition kArrowShown("arrow", isArrowShown);
} // namespace
} // namespace desktop
