/*
 * Searches the tree of nodes for what is visible, and judges whether a touch at a node's centre
 * would reach it. Searches go through visibleNodes, which drops hidden branches and sorts by
 * place; labels, member paths and texts build on it. A MemberQuery takes its words from a script
 * line and looks its dialog up afresh on each call, so it keeps no nodes between frames. The
 * touchSpot functions join the search with the check for obstacles, and answer with a point or
 * with the reason why there is none.
 */
#include "Desktop/script/Screen.h"

#include "Engine/base/Director.h"
#include "Engine/graphics/Image.h"
#include "Engine/nodes/Scene.h"
#include "Engine/nodes/labels/Label.h"
#include "data/text/TextConfigManager.h"
#include "scene/models/CBuildMenuBar.h"
#include "screens/tutorial/TutorialArrow.h"
#include "ui/dialog/CUIDialogManager.h"
#include "ui/dialog/SimpleUINode.h"
#include "ui/widgets/CUILayer.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace desktop
{
namespace
{
using engine::Node;

const std::string* labelText(const Node& node)
{
    const auto* label = dynamic_cast<const engine::Label*>(&node);
    return label ? &label->getString() : nullptr;
}

engine::Point centreOf(const Node& node)
{
    return node.worldBoundingBox().centre();
}

// World y grows upwards, so it is negated to put the top first. Rounding lets nodes of one row
// differ by a fraction: heights of 300.2 and 299.8 both become -300, and x decides.
std::pair<float, float> readingPosition(const Node* node)
{
    const engine::Point centre = centreOf(*node);
    return {-std::round(centre.y), centre.x};
}

// A hidden node ends the walk for its whole branch, whatever its children say of themselves. A
// node that passes is still searched, so both a group and its parts can be found.
void collect(Node& node, const std::function<bool(Node&)>& test, Nodes& found)
{
    if (!node.isVisible())
        return;
    if (test(node))
        found.push_back(&node);
    for (Node* child : node.getChildren())
        collect(*child, test, found);
}

// The name of the open dialog whose root this is, or null.
const std::string* dialogName(const Node& node)
{
    for (const auto& [name, dialog] : CUIDialogManager::openDialogs())
    {
        if (dialog->getRootNode() == &node)
            return &name;
    }
    return nullptr;
}

// A step is "name" or "name[N]", the N-th visible member of that name from 1.
Nodes followStep(const Nodes& parents, const std::string& step)
{
    const std::size_t bracket = step.find('[');
    const std::string name = step.substr(0, bracket);
    Nodes found;
    // Each parent adds its own sorted finds, so the joined list follows the order of the parents
    // first. If one parent lies within another, a node below both appears twice, and a place in
    // brackets counts it twice.
    for (Node* parent : parents)
        std::ranges::copy(visibleNodes(parent, [&](Node& node) { return node.getMemberName() == name; }),
                          std::back_inserter(found));
    if (bracket == std::string::npos)
        return found;

    // For "row[2]" the bracket is at 3 and its end at 5, which leaves the one character "2" and
    // picks found[1]. A place of 0, or one beyond the finds, gives an empty list rather than a
    // failure.
    const std::size_t place = Arguments(step.substr(bracket + 1, step.find(']') - bracket - 1)).count("a place in [ ]");
    return place >= 1 && place <= found.size() ? Nodes{found[place - 1]} : Nodes{};
}

// Of the dialogs in front of this one, the first that takes every touch.
const Node* coveringDialog(const Node& root)
{
    const Node::Children& siblings = root.getParent()->getChildren();
    const auto covers = [](const engine::Ref<Node>& sibling) {
        const auto* layer = dynamic_cast<const CUILayer*>(sibling.get());
        return layer && layer->isVisible() && !layer->isTouchTransparent();
    };
    // Later siblings are drawn in front, so the search starts just behind the node itself. The
    // caller has made sure that there is a parent.
    const auto self = std::ranges::find(siblings, &root, &engine::Ref<Node>::get);
    const auto cover = std::find_if(std::next(self), siblings.end(), covers);
    return cover == siblings.end() ? nullptr : cover->get();
}

// A layer without a size keeps touches from its controls, but hides nothing from a list that takes them itself.
bool cutsOff(const CUILayer& layer, const Node& node)
{
    if (dynamic_cast<const SimpleUINode*>(&layer))
        return false;
    const engine::Rect box = layer.worldBoundingBox();
    // The size decides for ordinary controls. A node that is itself a touch delegate is held to
    // the box even of a layer without a size.
    const bool matters = box.size != engine::Size() || dynamic_cast<const engine::TouchDelegate*>(&node);
    return matters && !box.contains(centreOf(node));
}

const CBuildMenuBar* menuHolding(const Node& node)
{
    for (const Node* ancestor = node.getParent(); ancestor; ancestor = ancestor->getParent())
    {
        if (const auto* menu = dynamic_cast<const CBuildMenuBar*>(ancestor))
            return menu;
    }
    return nullptr;
}

// Judges a single ancestor; obstacleTo climbs through them. Ancestors that are no layers, or that
// hang on no parent, never object. The parent is needed further down, where the dialogs in front
// are looked for among the siblings. Only a dialog's root is checked for taking touches and for
// being covered.
std::string obstacleAt(const Node& ancestor, const Node& node)
{
    const auto* layer = dynamic_cast<const CUILayer*>(&ancestor);
    if (!layer || !layer->getParent())
        return {};
    if (cutsOff(*layer, node))
        return "it lies outside the layer or list that holds it";

    const std::string* name = dialogName(ancestor);
    if (name && !layer->isTouchEnabled())
        return "the dialog " + *name + " takes no touches";
    if (const Node* cover = name ? coveringDialog(ancestor) : nullptr)
        return "it is covered by " + (dialogName(*cover) ? "the dialog " + *dialogName(*cover) : "a layer");
    return {};
}

// Whether any pixel of the design-point box differs between the two pictures.
bool differsWithin(const engine::Image& one, const engine::Image& other, const engine::Rect& box)
{
    // Pictures are top row first; design points have y up.
    const float pixelsPerPoint = static_cast<float>(one.width()) / engine::Director::shared().getWinSize().width;
    // Rounding outwards takes in pixels that the box only partly fills, and the limits keep the
    // loops inside the first picture. A box wholly outside gives an empty range and so no
    // difference. The second picture is read at the same places, so it must be at least as large.
    const int left = std::max(0, static_cast<int>(std::floor(box.minX() * pixelsPerPoint)));
    const int right = std::min(one.width(), static_cast<int>(std::ceil(box.maxX() * pixelsPerPoint)));
    // In a picture 200 pixels high with 2 pixels a point, a box from y 10 to y 20 covers the rows
    // from 160 up to, but not including, 180.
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

// The depth grows only when a line is written, so containers without a name or text leave no gap
// in the indentation of what they hold.
void describe(const Node& node, int depth, std::ostream& out)
{
    if (!node.isVisible())
        return;
    const std::string* dialog = dialogName(node);
    const std::string* text = labelText(node);
    const std::string name = dialog ? "dialog " + *dialog : node.getMemberName();
    if (!name.empty() || (text && !text->empty()))
    {
        const engine::Point centre = centreOf(node);
        out << std::string(2 * ++depth, ' ') << (name.empty() ? "-" : name);
        if (!dialog)
            out << " (" << std::lround(centre.x) << ' ' << std::lround(centre.y) << ')';
        if (text)
            out << " \"" << *text << '"';
        out << '\n';
    }
    for (const Node* child : node.getChildren())
        describe(*child, depth, out);
}
} // namespace

Nodes visibleNodes(Node* root, const std::function<bool(Node&)>& test)
{
    Nodes found;
    if (root)
        collect(*root, test, found);
    // Nodes at the same place keep the order of the tree, so a place in brackets means the same
    // node from one call to the next.
    std::ranges::stable_sort(found, {}, readingPosition);
    return found;
}

Nodes visibleLabels(Node* root, const std::string& text)
{
    Nodes labels = visibleNodes(
        root, [&text](Node& node) { return labelText(node) && labelText(node)->find(text) != std::string::npos; });
    // The partition has to be stable to keep the reading order within both groups. With the text
    // "Level 1", a label "Level 1" comes before a "Level 12" that stands higher up.
    std::stable_partition(labels.begin(), labels.end(),
                          [&text](const Node* label) { return *labelText(*label) == text; });
    return labels;
}

// The node must not be null. A label answers with its own string at once, even when it is hidden;
// only other nodes are searched for visible labels.
std::string visibleText(Node* node)
{
    if (const std::string* own = labelText(*node))
        return *own;
    std::string text;
    for (const Node* label : visibleNodes(node, [](Node& part) { return labelText(part) != nullptr; }))
        text += (text.empty() ? "" : " ") + *labelText(*label);
    return text;
}

std::string changedTexts(const Nodes& labels, const engine::Image& one, const engine::Image& other)
{
    std::string changed;
    for (Node* label : labels)
    {
        const std::string text = visibleText(label);
        // The box is where the label is now, so the comparison fits only while the label has not
        // moved since the pictures were taken.
        if (!text.empty() && differsWithin(one, other, label->worldBoundingBox()))
            changed += (changed.empty() ? "\"" : ", \"") + text + '"';
    }
    return changed;
}

Node* sceneRoot()
{
    return engine::Director::shared().getRunningScene();
}

Node* dialogRoot(const std::string& name)
{
    CUIDialogManager* dialog = CUIDialogManager::getUIByName(name);
    return dialog ? dialog->getRootNode() : nullptr;
}

bool isOnScreen(const engine::Point& point)
{
    return engine::Rect({}, engine::Director::shared().getWinSize()).contains(point);
}

// The arrow node has to be in a tree and visible up to its root. The box is built from its visible
// children alone, so an arrow whose pictures are all hidden has none either.
std::optional<engine::Rect> tutorialArrowBox()
{
    const Node* arrow = TutorialArrow::node();
    if (!arrow || !arrow->getParent() || !arrow->isVisibleInTree())
        return std::nullopt;
    std::optional<engine::Rect> box;
    for (const auto& child : arrow->getChildren())
    {
        if (child->isVisible())
            box = box ? box->united(child->worldBoundingBox()) : child->worldBoundingBox();
    }
    return box;
}

std::string takeText(Arguments& arguments)
{
    const std::string word = arguments.word("a text");
    if (!word.starts_with('@'))
        return word;
    const TextInfo* info = TextConfigManager::singleton()->tryGetConfig(word.substr(1));
    if (!info)
        throw ScriptFailure("there is no text " + word);

    std::istringstream text(info->m_sText.str());
    std::string longest;
    // The loop reads in turns up to "{" and up to "}", and drops what lies between them. "Collect
    // {0} gold coins" gives stretches of 8 and 11 characters, so " gold coins" is kept with its
    // leading blank. Of two equally long stretches the first stays. The result can be found in a
    // label whatever fills the placeholder.
    for (std::string stretch, placeholder; std::getline(text, stretch, '{'); std::getline(text, placeholder, '}'))
        longest = stretch.size() > longest.size() ? stretch : longest;
    return longest;
}

// Members are initialised in the order of their declaration, so m_dialog has to stay declared
// before m_path: each takes the next word of the line.
MemberQuery::MemberQuery(Arguments& arguments)
    : m_dialog(arguments.word("a dialog's name")), m_path(arguments.word("a member's name"))
{
    if (arguments.take("beside"))
        m_neighbourText = takeText(arguments);
}

// Each step of a path such as "list/row[2]/button" searches below the finds of the step before, at
// any depth. With a null root the first step already finds nothing, so a closed dialog needs no
// check of its own.
Nodes MemberQuery::findBelow(Node* root) const
{
    Nodes found{root};
    std::istringstream steps(m_path);
    for (std::string step; std::getline(steps, step, '/');)
        found = followStep(found, step);
    return found;
}

Nodes MemberQuery::find() const
{
    Node* root = dialogRoot(m_dialog);
    if (!m_neighbourText)
        return findBelow(root);

    // The smallest group round the label that holds the member. If it holds several, it is no row but the list, and
    // the label's own row does not show the member.
    const Nodes labels = visibleLabels(root, *m_neighbourText);
    // Only the first label counts, an exact one before one that merely contains the text. The
    // climb ends at the dialog's root at the latest, so members outside the dialog are never
    // taken.
    for (Node* group = labels.empty() ? nullptr : labels.front(); group; group = group->getParent())
    {
        if (const Nodes found = findBelow(group); !found.empty() || group == root)
            return found.size() == 1 ? found : Nodes{};
    }
    return {};
}

// A closed dialog is named first, since the member cannot be shown without it. The text is made
// from the state at the time of the call, so it belongs right beside find().
std::string MemberQuery::absence() const
{
    if (!dialogRoot(m_dialog))
        return "the dialog " + m_dialog + " is not open";
    return m_dialog + " shows no " + m_path + (m_neighbourText ? " beside \"" + *m_neighbourText + '"' : "");
}

std::string obstacleTo(const Node& node)
{
    const Node* ancestor = node.getParent();
    // A building's menu, and its layout's root, have no size; the menu hands its buttons the touches within the box
    // they open to. Taken as layers without a size, they had hidden the buttons from the monkey's taps.
    if (const CBuildMenuBar* menu = menuHolding(node))
    {
        if (!menu->openedBox().contains(centreOf(node)))
            return "it lies outside the building's menu";
        // The menu has answered for everything within it, so the climb goes on above it, where an
        // outer layer or dialog can still be in the way. The innermost obstacle is the one
        // reported.
        ancestor = menu->getParent();
    }
    for (; ancestor; ancestor = ancestor->getParent())
    {
        if (std::string obstacle = obstacleAt(*ancestor, node); !obstacle.empty())
            return obstacle;
    }
    return {};
}

Spot touchSpot(Node& node)
{
    const engine::Point centre = centreOf(node);
    if (!isOnScreen(centre))
        return {std::nullopt, "it is off the screen"};
    if (std::string obstacle = obstacleTo(node); !obstacle.empty())
        return {std::nullopt, std::move(obstacle)};
    return {centre};
}

Spot touchSpot(const Nodes& nodes, const std::string& absence)
{
    for (Node* node : nodes)
    {
        if (const Spot spot = touchSpot(*node); spot.point)
            return spot;
    }
    // No node can be touched here, so the first one is asked again for its reason. The text for
    // absence is used only when there was no node at all.
    return nodes.empty() ? Spot{std::nullopt, absence} : touchSpot(*nodes.front());
}

Spot touchSpot(const MemberQuery& query)
{
    return touchSpot(query.find(), query.absence());
}

std::string describeScreen()
{
    std::ostringstream out;
    out << "On the screen:\n";
    if (const Node* scene = sceneRoot())
        describe(*scene, 0, out);
    return out.str();
}
} // namespace desktop
