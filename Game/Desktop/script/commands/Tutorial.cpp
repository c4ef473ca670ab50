// The tutorial's arrow: where it points, as a target; whether it is shown, and whether it leaves the texts around its
// target readable, as conditions.

#include "Desktop/Host.h"
#include "Desktop/script/Screen.h"
#include "Desktop/script/Script.h"
#include "Engine/base/Director.h"
#include "Engine/graphics/Image.h"
#include "Engine/nodes/Control.h"
#include "Engine/nodes/Node.h"
#include "Engine/nodes/ScrollView.h"
#include "Engine/nodes/sprites/Scale9Sprite.h"
#include "screens/tutorial/TutorialArrow.h"
#include "ui/dialog/CUIDialogManager.h"
#include "ui/lists/CUIScrollView.h"
#include "ui/widgets/CUILayer.h"

#include <optional>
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

// Where the point of the arrow's picture stands now, as it bobs: the middle of its foot, which is where a player taps.
std::optional<engine::Point> drawnTip()
{
    const Nodes pictures = visibleNodes(
        TutorialArrow::node(), [](engine::Node& node) { return node.getMemberName() == "m_pImgTutorialArrow"; });
    if (pictures.empty())
        return arrowTip();
    const engine::Node& picture = *pictures.front();
    return picture.convertToWorldSpace({picture.getContentSize().width / 2, 0});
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
    return {.point = drawnTip(), .rest = tip};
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
// labels whose pixels it changes: a caption or a count under the arrow could not be read. A label that a dialog hides
// already, as the city's signs under a screen, is none of them: hidden itself, it changes no pixel.
Finding isArrowClear(Script& script, Arguments&)
{
    if (!arrowTip())
        return {false, "the tutorial shows no arrow"};
    engine::Node* arrow = TutorialArrow::node();
    const engine::Image shown = script.host().drawPicture();
    arrow->setVisible(false);
    const engine::Image hidden = script.host().drawPicture();
    arrow->setVisible(true);

    Nodes under;
    for (engine::Node* label : visibleLabels(sceneRoot(), ""))
    {
        if (changedTexts({label}, shown, hidden).empty())
            continue;
        arrow->setVisible(false);
        label->setVisible(false);
        const engine::Image bare = script.host().drawPicture();
        label->setVisible(true);
        arrow->setVisible(true);
        if (!changedTexts({label}, hidden, bare).empty())
            under.push_back(label);
    }
    if (const std::string covered = changedTexts(under, shown, hidden); !covered.empty())
        return {false, "it covers " + covered};
    return {true, "it covers no text"};
}

// The box that the arrow's pictures fill on the screen.
std::optional<engine::Rect> arrowBox()
{
    std::optional<engine::Rect> box;
    for (const auto& child : TutorialArrow::node()->getChildren())
    {
        if (child->isVisible())
            box = box ? box->united(child->worldBoundingBox()) : child->worldBoundingBox();
    }
    return box;
}

bool isWithin(const engine::Node& node, const engine::Node& ancestor)
{
    for (const engine::Node* at = &node; at; at = at->getParent())
    {
        if (at == &ancestor)
            return true;
    }
    return false;
}

// Whether the arrow stays within the frames of the dialog that holds its target: it lies wholly inside or wholly
// outside each of its panels, cards, wells and buttons, the target's own excepted, where one that pokes past a frame's
// edge reads as lying across two places.
Finding isArrowFramed(Script&, Arguments&)
{
    if (!arrowTip())
        return {false, "the tutorial shows no arrow"};
    const std::optional<engine::Rect> box = arrowBox();
    if (!box)
        return {false, "the arrow draws nothing"};
    engine::Node* target = TutorialArrow::node()->getParent();
    // The map's arrows stand in no dialog.
    engine::Node* dialog = nullptr;
    for (const auto& [name, open] : CUIDialogManager::openDialogs())
    {
        if (open->getRootNode() && isWithin(*target, *open->getRootNode()))
            dialog = open->getRootNode();
    }
    if (!dialog)
        return {true, "the arrow points into no dialog"};
    const Nodes frames = visibleNodes(dialog, [&](engine::Node& node) {
        return dynamic_cast<engine::Scale9Sprite*>(&node) && !isWithin(node, *target) && node.isVisibleInTree();
    });
    for (const engine::Node* frame : frames)
    {
        const engine::Rect edge = frame->worldBoundingBox();
        if (edge.intersection(*box).size.width > 1 && edge.intersection(*box).size.height > 1 &&
            edge.intersection(*box) != *box)
        {
            std::ostringstream seen;
            seen << "it pokes past the edge of the frame at " << edge.minX() << ' ' << edge.minY() << ", "
                 << edge.size.width << " by " << edge.size.height;
            return {false, seen.str()};
        }
    }
    return {true, "it lies within the frames around it"};
}

// Whether the whole arrow can be seen: on the screen, and within every list that holds the control that it points at,
// whose edges would cut it off.
Finding isArrowWhole(Script&, Arguments&)
{
    if (!arrowTip())
        return {false, "the tutorial shows no arrow"};
    const engine::Node* arrow = TutorialArrow::node();
    const std::optional<engine::Rect> box = arrowBox();
    if (!box)
        return {false, "the arrow draws nothing"};
    const engine::Rect screen({}, engine::Director::shared().getWinSize());
    if (box->intersection(screen) != *box)
        return {false, "the screen's edge cuts the arrow off"};
    for (const engine::Node* node = arrow->getParent(); node; node = node->getParent())
    {
        const auto* list = dynamic_cast<const CUIScrollView*>(node);
        const auto* view = dynamic_cast<const engine::ScrollView*>(node);
        const bool cuts = (list && list->isClippingToBounds() && box->intersection(list->getViewRect()) != *box) ||
                          (view && view->isClippingToBounds() && box->intersection(view->getViewRect()) != *box);
        if (cuts)
            return {false, "the edge of the list that holds its target cuts the arrow off"};
    }
    return {true, "the arrow shows whole"};
}

// Whether the arrow stands beside what it points at: it reaches out of the smallest card, layer or control under its
// point, where one wholly within a card reads as a part of the card's picture.
Finding isArrowBeside(Script&, Arguments&)
{
    const std::optional<engine::Point> point = drawnTip();
    const std::optional<engine::Rect> box = arrowBox();
    if (!point || !box)
        return {false, "the tutorial shows no arrow"};
    const engine::Node* arrow = TutorialArrow::node();
    const Nodes holders = visibleNodes(sceneRoot(), [&](engine::Node& node) {
        const bool holds = dynamic_cast<CUILayer*>(&node) || dynamic_cast<engine::Control*>(&node);
        return holds && !isWithin(node, *arrow) && node.getContentSize().width > 0 &&
               node.worldBoundingBox().contains(*point);
    });
    const auto area = [](const engine::Node* node) {
        const engine::Size size = node->worldBoundingBox().size;
        return size.width * size.height;
    };
    const auto smallest = std::ranges::min_element(holders, {}, area);
    if (smallest == holders.end())
        return {true, "nothing lies under its point"};
    const engine::Rect held = (*smallest)->worldBoundingBox();
    return {held.intersection(*box) != *box, held.intersection(*box) != *box
                                                 ? "it reaches out of what it points at"
                                                 : "it lies wholly within what it points at"};
}

// Whether the arrow's point stands on the control or layer that it hangs on, where a tap does what the lesson asks. An
// arrow on a list's cells, a building or the ground hangs on a holder without a size of its own, and holds.
Finding isArrowOnTarget(Script&, Arguments&)
{
    const std::optional<engine::Point> point = drawnTip();
    if (!point)
        return {false, "the tutorial shows no arrow"};
    const engine::Node* target = TutorialArrow::node()->getParent();
    const bool sized = (dynamic_cast<const CUILayer*>(target) || dynamic_cast<const engine::Control*>(target)) &&
                       target->getContentSize().width > 0;
    if (!sized)
        return {true, "it hangs on no control"};
    const engine::Rect box = target->worldBoundingBox();
    std::ostringstream seen;
    seen << "its point stands at " << point->x << ' ' << point->y << (box.contains(*point) ? ", on " : ", off ")
         << "its control at " << box.minX() << ' ' << box.minY() << ", " << box.size.width << " by " << box.size.height;
    return {box.contains(*point), seen.str()};
}

const ScriptTarget kArrow("arrow", findArrow);
const ScriptCondition kArrowClear("arrow clear", isArrowClear);
const ScriptCondition kArrowWhole("arrow whole", isArrowWhole);
const ScriptCondition kArrowFramed("arrow framed", isArrowFramed);
const ScriptCondition kArrowBeside("arrow beside", isArrowBeside);
const ScriptCondition kArrowOnTarget("arrow on target", isArrowOnTarget);
const ScriptCondition kArrowShown("arrow", isArrowShown);
} // namespace
} // namespace desktop
