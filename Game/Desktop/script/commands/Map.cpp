// The map that is on the stage: its cells as targets, and its camera.

#include "Desktop/script/Screen.h"
#include "Desktop/script/Script.h"
#include "scene/map/NormalMap.h"

#include <sstream>

namespace desktop
{
namespace
{
// Lets a script aim at map cells, move the camera and check what the camera shows. The handlers
// find the map in the scene tree afresh through shownMap() and keep no pointer to it, so a change
// of scene between two script lines does no harm. Cells become map points first, and world points
// only for a target that is to be touched. Arguments are read before the map is looked for.
constexpr const char* kNoMap = "no map is on the stage";
constexpr float kZoomTolerance = 0.01f;
constexpr float kCellTolerance = 1;
// In map points, for the rounding of the camera's limits.
constexpr float kEdgeTolerance = 0.01f;

// Depth first, the node itself before its children, so the first map met wins. Null means that
// this whole branch holds none.
NormalMap* findMap(engine::Node& node)
{
    if (auto* map = dynamic_cast<NormalMap*>(&node))
        return map;
    for (engine::Node* child : node.getChildren())
    {
        if (NormalMap* map = findMap(*child))
            return map;
    }
    return nullptr;
}

NormalMap* shownMap()
{
    return sceneRoot() ? findMap(*sceneRoot()) : nullptr;
}

std::string describe(const engine::Point& point)
{
    std::ostringstream text;
    text << point.x << ' ' << point.y;
    return text.str();
}

// The middle of the cell that the arguments name.
engine::Point takeCell(Arguments& arguments)
{
    // Cell 3 4 becomes 3.5 4.5.
    const engine::Point corner{arguments.number("a cell's x"), arguments.number("a cell's y")};
    return corner + engine::Point{0.5f, 0.5f};
}

Spot findCell(Script&, Arguments& arguments)
{
    const engine::Point cell = takeCell(arguments);
    const NormalMap* map = shownMap();
    if (!map)
        return {{}, kNoMap};

    const engine::Point point = map->GetMapPositionByCell(0, cell.x, cell.y, false);
    // The visible rectangle is in map points, so the test comes before the conversion to world
    // space.
    if (!map->GetVisibleRect().contains(point))
        return {{}, "the cell is off the screen"};
    return {map->GetContentNode()->convertToWorldSpace(point)};
}

void moveCamera(Script& script, Arguments& arguments)
{
    const engine::Point cell = takeCell(arguments);
    // The lines below use shownMap() without a null check and rely on this wait.
    script.waitUntil([] { return Finding{shownMap() != nullptr, kNoMap}; });
    const engine::Point point = shownMap()->GetMapPositionByCell(0, cell.x, cell.y, false);
    shownMap()->CameraMoveTo(static_cast<int>(point.x), static_cast<int>(point.y), 0);
    script.runFrames(1);
}

Finding cameraIsOn(Script&, Arguments& arguments)
{
    const engine::Point wanted = takeCell(arguments);
    const NormalMap* map = shownMap();
    if (!map)
        return {false, kNoMap};

    const engine::Point centre = map->GetVisibleRect().centre();
    const engine::Point cell = map->GetCellPosition(static_cast<int>(centre.x), static_cast<int>(centre.y));
    // Against a wanted middle of 10.5 10.5, a camera at 10 10 is 0.71 away and holds; at 12 10 it
    // is 1.58 away and does not.
    return {cell.distanceTo(wanted) <= kCellTolerance, "the camera is on cell " + describe(cell)};
}

Finding zoomIs(Script&, Arguments& arguments)
{
    const bool above = arguments.take("above");
    const bool below = !above && arguments.take("below");
    const float wanted = arguments.number("a zoom");
    const NormalMap* map = shownMap();
    if (!map)
        return {false, kNoMap};

    const float excess = map->GetZoomScale() - wanted;
    // "above" and "below" are strict and use no tolerance; a bare number does: "zoom 1" holds at
    // 1.005 but not at 1.02.
    const bool holds = above ? excess > 0 : below ? excess < 0 : std::abs(excess) <= kZoomTolerance;
    return {holds, "the zoom is " + std::to_string(map->GetZoomScale())};
}

Finding mapFillsScreen(Script&, Arguments&)
{
    const NormalMap* map = shownMap();
    if (!map)
        return {false, kNoMap};

    const engine::Rect visible = map->GetVisibleRect();
    const engine::Point farCorner{visible.maxX(), visible.maxY()};
    const engine::Rect ground(-kEdgeTolerance, -kEdgeTolerance, map->GetMapWidth() + 2 * kEdgeTolerance,
                              map->GetMapHeight() + 2 * kEdgeTolerance);
    // Both rectangles are upright, so two opposite corners inside the ground put the whole view
    // inside it.
    return {ground.contains(visible.origin) && ground.contains(farCorner),
            "the view runs from map point " + describe(visible.origin) + " to " + describe(farCorner)};
}

const ScriptTarget kCell("cell", findCell);
const ScriptCommand kCamera("camera cell", moveCamera);
const ScriptCondition kCameraIsOn("camera cell", cameraIsOn);
const ScriptCondition kZoom("zoom", zoomIs);
const ScriptCondition kMapFillsScreen("map fills screen", mapFillsScreen);
} // namespace
} // namespace desktop
