// The city that is shown, the own or a visited one: its buildings as targets, and what state they are in.

#include "Desktop/script/CityView.h"
#include "Desktop/script/Screen.h"
#include "Desktop/script/Script.h"
#include "Engine/graphics/SpriteFrameCache.h"
#include "Engine/nodes/sprites/Sprite.h"
#include "city/CCityBuildManager.h"
#include "city/CVisitCityManager.h"
#include "city/controllers/troops/CCityHeroCampController.h"
#include "scene/models/CBuildMenuBar.h"
#include "scene/models/CBuildModel.h"
#include "ui/dialog/CUIDialogManager.h"

#include <algorithm>

namespace desktop
{
namespace
{
constexpr const char* kNoBuilding = "the city has no such building";

// Oldest first, but for what only the client has.
std::vector<CCityController*> buildingsOfType(int type)
{
    // Buildings with a negative index go to the front, each ahead of those placed before it. If
    // the indices come as -2, -1, 3, the result is -1, -2, 3, and number 1 is the building with
    // index -1.
    std::vector<CCityController*> buildings;
    for (const auto& [index, building] : shownCity().getAllBuild())
    {
        if (building->getBuildType() == type)
            buildings.insert(index < 0 ? buildings.begin() : buildings.end(), building.get());
    }
    return buildings;
}

// The words "TYPE [N]", or "ghost".
CCityController* takeBuilding(Arguments& arguments)
{
    // The word is tried first, since anything else here is read as the number of a building type.
    // The ghost is the selected building that cannot be unselected; any other selection gives
    // null.
    if (arguments.take("ghost"))
    {
        CCityController* selected = shownCity().getSelectedBuild();
        return selected && !selected->canUnselect() ? selected : nullptr;
    }
    const std::vector<CCityController*> buildings = buildingsOfType(arguments.count("a building type"));
    // Without a number the first building is meant. Numbers start at 1, so 2 picks buildings[1],
    // and one outside the list gives null rather than a failure, which lets a waiting line ask
    // again until the building exists.
    const int number = arguments.nextIsNumber() ? arguments.count("a building's number") : 1;
    return number >= 1 && number <= std::ssize(buildings) ? buildings[number - 1] : nullptr;
}

CellPos takeCell(Arguments& arguments)
{
    // Braces evaluate their elements from left to right, so x is taken off the line before y. Two
    // arguments of an ordinary function call would have no such fixed order.
    return {arguments.count("a cell's x"), arguments.count("a cell's y")};
}

// A missing building is reported as an obstacle without a point and not thrown, because targets
// are asked again every frame while a line waits.
Spot findBuilding(Script&, Arguments& arguments)
{
    const CCityController* building = takeBuilding(arguments);
    return building ? buildingSpot(*building) : Spot{{}, kNoBuilding};
}

// Finds the visible icon and text of the bubble by their member names below the info node. The
// result is empty when there is no info node or neither part is visible, and callers read that as
// no bubble.
Nodes bubbleContents(const CCityController& building)
{
    const auto isContent = [](engine::Node& node) {
        return node.getMemberName() == "m_pIcon" || node.getMemberName() == "m_pText";
    };
    engine::Node* info = building.getModel()->getInfoNode();
    return info ? visibleNodes(info, isContent) : Nodes();
}

Spot findBubble(Script&, Arguments& arguments)
{
    const CCityController* building = takeBuilding(arguments);
    return building ? touchSpot(bubbleContents(*building), "it shows no bubble") : Spot{{}, kNoBuilding};
}

void moveCamera(Script& script, Arguments& arguments)
{
    const CCityController* building = takeBuilding(arguments);
    // Unlike the targets and conditions, a command is not asked again, so a missing building fails
    // the line at once.
    if (!building)
        throw ScriptFailure(kNoBuilding);
    const engine::Point centre = building->getCentre();
    shownCity().moveCameraTo({static_cast<int>(centre.x), static_cast<int>(centre.y)}, 0);
    // One frame runs after the move, so that the script's next line does not act within the same
    // frame.
    script.runFrames(1);
}

// A building that is no hero camp counts as a patrol of 0, so the state "patrol 0" holds for it
// too.
int patrolSize(const CCityController& building)
{
    const auto* camp = dynamic_cast<const CCityHeroCampController*>(&building);
    return camp ? static_cast<int>(camp->getPatrol().size()) : 0;
}

// Gives the text that a failed condition reports, such as "it is at level 3 on cell 10 12, busy,
// with a patrol of 0".
std::string describe(const CCityController& building)
{
    return "it is at level " + std::to_string(building.getLevel()) + " on cell " +
           std::to_string(building.getCell().x) + ' ' + std::to_string(building.getCell().y) +
           (building.isBusy() ? ", busy" : "") + (building.isSelected() ? ", selected" : "") + ", with a patrol of " +
           std::to_string(patrolSize(building));
}

// No other building's open menu lies over what the building draws.
bool isClearOfMenus(const CCityController& building)
{
    CBuildModel* model = building.getModel();
    const CBuildMenuBar* own = model ? model->getMenuBar() : nullptr;
    // Only nodes with a width of their own count as drawn, which leaves out mere containers.
    const auto isDrawn = [](engine::Node& node) { return node.getContentSize().width > 0; };
    const Nodes drawn = visibleNodes(model ? model->getRootNode() : nullptr, isDrawn);
    const Nodes menus = visibleNodes(sceneRoot(), [own](engine::Node& node) {
        // The building's own menu is skipped, since it may lie over its own building.
        const auto* menu = dynamic_cast<CBuildMenuBar*>(&node);
        return menu && menu != own;
    });
    const auto covers = [&drawn](engine::Node* menu) {
        // The cast needs no check: the filter above let through only nodes that are a
        // CBuildMenuBar. Rectangles that merely share an edge overlap with a width or height of 0
        // and do not count as covered.
        const engine::Rect buttons = static_cast<CBuildMenuBar*>(menu)->openedBox();
        return std::ranges::any_of(drawn, [&buttons](engine::Node* node) {
            const engine::Rect overlap = node->worldBoundingBox().intersection(buttons);
            return overlap.size.width > 0 && overlap.size.height > 0;
        });
    };
    // A building that draws nothing, or has no model, is not clear: without this test none_of
    // would hold for it.
    return !drawn.empty() && std::ranges::none_of(menus, covers);
}

// What the building's bubble draws, with the plate that its icon and text stand on.
std::vector<engine::Rect> bubbleBoxes(const CCityController& building)
{
    constexpr int kLevels = 3;
    const engine::Node* info = building.getModel()->getInfoNode();
    std::vector<engine::Rect> boxes;
    for (engine::Node* part : bubbleContents(building))
    {
        boxes.push_back(part->worldBoundingBox());
        engine::Node* up = part->getParent();
        // From each icon or text it climbs at most three ancestors and stops below the info node,
        // adding those that have a size. A parent of both icon and text is added twice, which
        // changes nothing for the overlap tests.
        for (int level = 0; up && up != info && level < kLevels; ++level, up = up->getParent())
        {
            if (up->getContentSize().width > 0 && up->getContentSize().height > 0)
                boxes.push_back(up->worldBoundingBox());
        }
    }
    return boxes;
}

// The node itself counts as well as its ancestors, so a dialog's root is in its own dialog.
bool isInOpenDialog(const engine::Node* node)
{
    for (const auto& [name, dialog] : CUIDialogManager::openDialogs())
    {
        const engine::Node* root = dialog->getRootNode();
        for (const engine::Node* up = node; root && up; up = up->getParent())
        {
            if (up == root)
                return true;
        }
    }
    return false;
}

// The building shows a bubble, and no button of an open menu, no label of the city, such as another building's sign,
// and not the tutorial's arrow comes within the margin of it.
bool isBubbleClear(const CCityController& building, float margin)
{
    const std::vector<engine::Rect> boxes = bubbleBoxes(building);
    if (boxes.empty())
        return false;
    // The bubble's own text is also a visible label of the scene. It must be told apart here, or
    // it would overlap itself and no bubble with a text could ever be clear.
    const Nodes own = bubbleContents(building);
    const auto isOwn = [&own](const engine::Node* node) {
        for (; node; node = node->getParent())
        {
            if (std::ranges::find(own, node) != own.end())
                return true;
        }
        return false;
    };
    std::vector<engine::Rect> others;
    for (engine::Node* label : visibleLabels(sceneRoot(), ""))
    {
        // Labels in open dialogs and labels without text are no obstacles.
        if (!isOwn(label) && !isInOpenDialog(label) && !visibleText(label).empty())
            others.push_back(label->worldBoundingBox());
    }
    for (engine::Node* menu :
         visibleNodes(sceneRoot(), [](engine::Node& node) { return dynamic_cast<CBuildMenuBar*>(&node) != nullptr; }))
    {
        for (const engine::Rect& button : static_cast<CBuildMenuBar*>(menu)->openedButtons())
            others.push_back(button);
    }
    if (const std::optional<engine::Rect> arrow = tutorialArrowBox())
        others.push_back(*arrow);
    return std::ranges::none_of(others, [&](const engine::Rect& other) {
        // The obstacle grows by the margin on every side: with a margin of 10, a button from x 100
        // to 140 reaches from 90 to 150. A box that ends exactly at 90 still passes, as the
        // overlap has no width.
        const engine::Rect near(other.origin.x - margin, other.origin.y - margin, other.size.width + 2 * margin,
                                other.size.height + 2 * margin);
        return std::ranges::any_of(boxes, [&near](const engine::Rect& box) {
            const engine::Rect overlap = box.intersection(near);
            return overlap.size.width > 0 && overlap.size.height > 0;
        });
    });
}

// A visible sprite of the building's model shows the frame of that name, as its level chose it.
bool drawsFrame(const CCityController& building, const std::string& name)
{
    const engine::SpriteFrame* frame = engine::SpriteFrameCache::shared().findSpriteFrame(name);
    CBuildModel* model = building.getModel();
    const auto shows = [frame](engine::Node& node) {
        const auto* sprite = dynamic_cast<engine::Sprite*>(&node);
        return sprite && sprite->displayFrame() == frame;
    };
    // The frame is tested first, because with an unknown name it is null and would equal the null
    // frame of a sprite that has none.
    return frame && model && !visibleNodes(model->getRootNode(), shows).empty();
}

using BuildingTest = std::function<bool(const CCityController&)>;

// Takes the state's words off the line at once and returns a test that holds their values, so the
// arguments can be used up before it is known whether there is a building to test.
BuildingTest takeState(Arguments& arguments)
{
    if (arguments.take("level"))
        return [level = arguments.count("a level")](const auto& building) { return building.getLevel() == level; };
    if (arguments.take("cell"))
        return [cell = takeCell(arguments)](const auto& building) { return building.getCell() == cell; };
    if (arguments.take("patrol"))
        return [size = arguments.count("a count")](const auto& building) { return patrolSize(building) == size; };
    if (arguments.take("busy"))
        return &CCityController::isBusy;
    if (arguments.take("selected"))
        return &CCityController::isSelected;
    if (arguments.take("bubble"))
    {
        // "bubble" alone asks whether there is one; "bubble clear" asks for nothing near it, and
        // "by N" adds a margin, 0 by default.
        if (!arguments.take("clear"))
            return [](const auto& building) { return !bubbleContents(building).empty(); };
        const float margin = arguments.take("by") ? static_cast<float>(arguments.count("a margin in points")) : 0;
        return [margin](const auto& building) { return isBubbleClear(building, margin); };
    }
    if (arguments.take("clear"))
        return isClearOfMenus;
    if (arguments.take("draws"))
        return [name = arguments.word("a frame's name")](const auto& building) { return drawsFrame(building, name); };
    // Asks whether the building could be placed on the cell where it stands now.
    if (arguments.take("fits"))
        return [](const auto& building) { return building.canPlace(building.getCell().x, building.getCell().y); };
    // With no state named, it is enough that the building exists.
    return [](const auto&) { return true; };
}

Finding buildingIs(Script&, Arguments& arguments)
{
    const CCityController* building = takeBuilding(arguments);
    // The state is taken even when the building is missing, since a condition must take all its
    // arguments each time it is asked.
    const BuildingTest test = takeState(arguments);
    return building ? Finding{test(*building), describe(*building)} : Finding{false, kNoBuilding};
}

// Takes the expected count from the line itself, so callers must have taken whatever stands before
// it.
Finding countIs(Arguments& arguments, size_t count)
{
    return {static_cast<size_t>(arguments.count("a count")) == count, "there are " + std::to_string(count)};
}

Finding hasBuildings(Script&, Arguments& arguments)
{
    // The type is read in a statement of its own, before countIs reads the count that follows it.
    const size_t count = buildingsOfType(arguments.count("a building type")).size();
    return countIs(arguments, count);
}

Finding hasQueue(Script&, Arguments& arguments)
{
    return countIs(arguments, shownCity().getBuildingQueue().size());
}

Finding hasBuilders(Script&, Arguments& arguments)
{
    return countIs(arguments, shownCity().getBuilderCount());
}

Finding cellIsFree(Script&, Arguments& arguments)
{
    const CellPos cell = takeCell(arguments);
    const int index = shownCity().getBuildingID(cell.x, cell.y);
    // An index of 0 means that no building holds the cell.
    return {index == 0, "it belongs to " + std::to_string(index)};
}

void visit(Script& script, Arguments& arguments)
{
    // The id is read as a long long, where the other numbers in these commands are counts.
    const long long playerId = arguments.integer("a player's id");
    script.runFrames(1);
    CVisitCityManager::singleton()->reqVisit(playerId, /*venueId*/ 0);
}

// Constructing these constants registers the phrases. Targets, commands and conditions have
// separate tables, so "building" can be both a target and a condition, and "buildings" is tried
// before "building" because the longer phrase sorts first.
const ScriptTarget kBuilding("building", findBuilding);
const ScriptTarget kBubble("bubble", findBubble);
const ScriptCommand kCamera("camera building", moveCamera);
const ScriptCondition kBuildingIs("building", buildingIs);
const ScriptCondition kBuildings("buildings", hasBuildings);
const ScriptCondition kQueue("queue", hasQueue);
const ScriptCondition kBuilders("builders", hasBuilders);
const ScriptCondition kFreeCell("free cell", cellIsFree);
const ScriptCommand kVisit("visit", visit);
} // namespace
} // namespace desktop
