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
#include "Engine/nodes/sprites/Sprite.h"
#include "screens/tutorial/TutorialArrow.h"
#include "ui/dialog/CUIDialogManager.h"
#include "ui/lists/CUIScrollView.h"
#include "ui/widgets/CUILayer.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>
#include <vector>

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

// Where the arrow's picture draws its point, in the picture's own points from its lower left: the middle of the lowest
// row that it covers by a quarter or more, where the eye sees its point end, as its art may leave a margin below it.
// Found once for each picture by drawing it alone; the arrow's layouts hold a picture or two.
std::optional<engine::Point> pointWithin(Script& script, engine::Sprite& picture)
{
    struct Known
    {
        engine::Ref<engine::Texture> texture;
        engine::Rect rect;
        engine::Point point;
    };
    static auto* const known = new std::vector<Known>;
    engine::SpriteFrame* frame = picture.displayFrame();
    if (!frame)
        return std::nullopt;
    for (const Known& seen : *known)
    {
        if (seen.texture.get() == frame->getTexture() && seen.rect == frame->getRect())
            return seen.point;
    }
    const engine::Ref<engine::Sprite> alone = engine::Sprite::createWithSpriteFrame(frame);
    alone->setAnchorPoint({0, 0});
    alone->setPosition({0, 0});
    const engine::Size size = alone->getContentSize();
    const engine::Image drawn = script.host().drawNode(*alone, static_cast<int>(std::ceil(size.width)),
                                                       static_cast<int>(std::ceil(size.height)));
    constexpr std::uint8_t kQuarterCovered = 64;
    // Top row first: the lowest row is the last.
    for (int row = drawn.height() - 1; row >= 0; --row)
    {
        float sum = 0;
        int count = 0;
        for (int column = 0; column < drawn.width(); ++column)
        {
            if (drawn.at(column, row).a >= kQuarterCovered)
            {
                sum += static_cast<float>(column) + 0.5f;
                ++count;
            }
        }
        if (count > 0)
        {
            const engine::Point point(sum / static_cast<float>(count), static_cast<float>(drawn.height() - row) - 0.5f);
            known->push_back({frame->getTexture(), frame->getRect(), point});
            return point;
        }
    }
    // Nothing drawn, as without GL: the middle of its foot.
    return engine::Point(size.width / 2, 0);
}

// Where the point of the arrow's picture stands now, as it bobs, which is where a player taps.
std::optional<engine::Point> drawnTip(Script& script)
{
    if (!arrowTip())
        return std::nullopt;
    const Nodes pictures = visibleNodes(
        TutorialArrow::node(), [](engine::Node& node) { return node.getMemberName() == "m_pImgTutorialArrow"; });
    auto* picture = pictures.empty() ? nullptr : dynamic_cast<engine::Sprite*>(pictures.front());
    const std::optional<engine::Point> within = picture ? pointWithin(script, *picture) : std::nullopt;
    if (!within)
        return arrowTip();
    return picture->convertToWorldSpace(*within);
}

Spot findArrow(Script& script, Arguments&)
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
    return {.point = drawnTip(script), .rest = tip};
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

bool isWithin(const engine::Node& node, const engine::Node& ancestor)
{
    for (const engine::Node* at = &node; at; at = at->getParent())
    {
        if (at == &ancestor)
            return true;
    }
    return false;
}

// The root of the open dialog that holds the arrow's target; the map's arrows stand in none.
std::optional<engine::Node*> arrowDialog()
{
    const engine::Node* target = TutorialArrow::node()->getParent();
    std::optional<engine::Node*> dialog;
    for (const auto& [name, open] : CUIDialogManager::openDialogs())
    {
        if (open->getRootNode() && isWithin(*target, *open->getRootNode()))
            dialog = open->getRootNode();
    }
    return dialog;
}

// The cards, layers and controls on the screen under that spot, the arrow's own excepted, smallest first. A layer as
// large as half the screen or more, as the map's or a dialog's, is no card.
Nodes holdersAt(const engine::Point& spot)
{
    const auto area = [](const engine::Node* node) {
        const engine::Size size = node->worldBoundingBox().size;
        return size.width * size.height;
    };
    const engine::Size screen = engine::Director::shared().getWinSize();
    const engine::Node* arrow = TutorialArrow::node();
    Nodes holders = visibleNodes(arrowDialog().value_or(sceneRoot()), [&](engine::Node& node) {
        const bool holds = dynamic_cast<CUILayer*>(&node) || dynamic_cast<engine::Control*>(&node);
        return holds && !isWithin(node, *arrow) && node.getContentSize().width > 0 &&
               node.worldBoundingBox().contains(spot) && 2 * area(&node) < screen.width * screen.height;
    });
    std::ranges::stable_sort(holders, {}, area);
    return holders;
}

// Whether the arrow stays within the frames of the dialog that holds its target: it lies wholly inside or wholly
// outside each of its panels, cards, wells and buttons, the target's own excepted, where one that pokes past a frame's
// edge reads as lying across two places. An arrow that hangs on the dialog's root, at a control that the dialog
// answers with its root and the control's middle, has for its target the smallest card or control under its point.
Finding isArrowFramed(Script&, Arguments&)
{
    const std::optional<engine::Point> tip = arrowTip();
    if (!tip)
        return {false, "the tutorial shows no arrow"};
    const std::optional<engine::Rect> box = tutorialArrowBox();
    if (!box)
        return {false, "the arrow draws nothing"};
    engine::Node* target = TutorialArrow::node()->getParent();
    const std::optional<engine::Node*> dialog = arrowDialog();
    if (!dialog)
        return {true, "the arrow points into no dialog"};
    if (target == *dialog)
    {
        const Nodes holders = holdersAt(*tip);
        if (!holders.empty())
            target = holders.front();
    }
    const Nodes frames = visibleNodes(*dialog, [&](engine::Node& node) {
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
    const std::optional<engine::Rect> box = tutorialArrowBox();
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

// The member name of the node, or of the nearest named node that holds it.
std::string nameOf(const engine::Node& node)
{
    for (const engine::Node* at = &node; at; at = at->getParent())
    {
        if (!at->getMemberName().empty())
            return (at == &node ? "" : "a part of ") + at->getMemberName();
    }
    return "a nameless node";
}

std::string describeBox(const engine::Node& node)
{
    const engine::Rect box = node.worldBoundingBox();
    std::ostringstream seen;
    seen << nameOf(node) << " at " << box.minX() << ' ' << box.minY() << ", " << box.size.width << " by "
         << box.size.height;
    return seen.str();
}

// Whether the arrow stands beside what it points at: half of it or more reaches out of the smallest card, layer or
// control under its point, where one that lies within a card, or pokes a little past its edge, reads as a part of the
// card's picture.
Finding isArrowBeside(Script& script, Arguments&)
{
    const std::optional<engine::Point> point = drawnTip(script);
    const std::optional<engine::Rect> box = tutorialArrowBox();
    if (!point || !box)
        return {false, "the tutorial shows no arrow"};
    const Nodes holders = holdersAt(*point);
    if (holders.empty())
        return {true, "nothing lies under its point"};
    const engine::Rect inside = holders.front()->worldBoundingBox().intersection(*box);
    const bool reaches = 2 * inside.size.width * inside.size.height <= box->size.width * box->size.height;
    return {reaches, (reaches ? "half of it or more reaches out of " : "half of it or more lies within ") +
                         describeBox(*holders.front())};
}

// Whether the arrow's point stands on the control or layer that it hangs on, where a tap does what the lesson asks:
// some points within its edges, as a finger lands around the point that it aims at. An arrow on a list's cells, a
// building's menu, a building or the ground hangs on a holder without a size of its own, and holds.
Finding isArrowOnTarget(Script& script, Arguments&)
{
    const std::optional<engine::Point> point = drawnTip(script);
    if (!point)
        return {false, "the tutorial shows no arrow"};
    const engine::Node* target = TutorialArrow::node()->getParent();
    const bool sized = (dynamic_cast<const CUILayer*>(target) || dynamic_cast<const engine::Control*>(target)) &&
                       target->getContentSize().width > 0;
    if (!sized)
        return {true, "it hangs on no control"};
    constexpr float kFingerSlack = 3;
    const engine::Rect box = target->worldBoundingBox();
    const engine::Rect inner(box.minX() + kFingerSlack, box.minY() + kFingerSlack, box.size.width - 2 * kFingerSlack,
                             box.size.height - 2 * kFingerSlack);
    const bool on = inner.contains(*point);
    std::ostringstream seen;
    seen << "its point stands at " << point->x << ' ' << point->y << (on ? ", well within " : ", not well within ")
         << describeBox(*target);
    return {on, seen.str()};
}

// "watch arrow CONDITION": from this line on, at every frame that shows the arrow at rest, its target standing still as
// a player would tap it, the arrow's condition holds, through each moment of its bob.
void watchArrow(Script& script, Arguments& arguments)
{
    Arguments operands = arguments;
    const ScriptCondition::Handler condition = ScriptCondition::take(operands);
    if (!condition || !arguments.take("arrow"))
        throw ScriptFailure("watch takes one of the arrow's conditions");
    // The arrow's conditions take no words of their own.
    operands.expectEnd();
    arguments.rest();
    script.watch([&script, condition, operands, last = std::optional<engine::Point>()]() mutable -> std::string {
        const std::optional<engine::Point> rest = arrowTip();
        const bool still = rest && last && *rest == *last;
        last = rest;
        if (!still)
            return {};
        Arguments unread = operands;
        const Finding finding = condition(script, unread);
        return finding.holds ? std::string() : "the arrow at rest: " + finding.seen;
    });
}

const ScriptCommand kWatch("watch", watchArrow);
const ScriptTarget kArrow("arrow", findArrow);
const ScriptCondition kArrowClear("arrow clear", isArrowClear);
const ScriptCondition kArrowWhole("arrow whole", isArrowWhole);
const ScriptCondition kArrowFramed("arrow framed", isArrowFramed);
const ScriptCondition kArrowBeside("arrow beside", isArrowBeside);
const ScriptCondition kArrowOnTarget("arrow on target", isArrowOnTarget);
const ScriptCondition kArrowShown("arrow", isArrowShown);
} // namespace
} // namespace desktop
