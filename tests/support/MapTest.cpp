/*
 * Gives tests their maps, from the sample content or from elements of their own, and plays fingers
 * on them. Map files are written to the scratch content, so the samples stay as they are. Touches
 * go straight to the dispatcher, and a gesture is a down, any moves and an up with the same finger
 * number.
 */
#include "support/MapTest.h"

#include "Engine/base/View.h"
#include "Engine/input/TouchDispatcher.h"
#include "scene/map/CMapInfoManager.h"

#include <fstream>
#include <sstream>

using engine::Point;

NormalMap* MapTest::showMap(int id)
{
    // Only the home map is opened as one that can be modified.
    const MapKind kind = id == kHomeMap ? MapKind::Modifyable : MapKind::Normal;
    return m_scene.add(CMapInfoManager::GetInstance()->GetMap(id, kind, true).get());
}

engine::Ref<NormalMap> MapTest::loadMap(MapType type, const std::string& elements, bool drawNow) const
{
    MapInfo entry;
    entry.type = type;
    entry.fileName = m_content.write("map.xml", "<Map>" + elements + "</Map>");

    const engine::Ref<NormalMap> map = engine::create<NormalMap>();
    map->SetMap(&entry, drawNow);
    return map;
}

void MapTest::extendMap(const std::string& name, const std::string& elements) const
{
    const std::string path = "resource/xml/map/" + name + ".xml";
    std::ostringstream sample;
    sample << std::ifstream(sampleContentFolder() + path).rdbuf();

    // Of two elements with one name the first counts.
    std::string text = sample.str();
    // The test's elements go in ahead of "<Areas>", and so before any later element of the same
    // name. The sample must contain that tag, or the insertion throws.
    m_content.write(path, text.insert(text.find("<Areas>"), elements));
}

const engine::Node::Children& MapTest::groundOf(const NormalMap& map)
{
    // The ground is the content node's first child, so the map must have been drawn.
    return map.GetContentNode()->getChildren().front()->getChildren();
}

Point MapTest::screenPointOf(const NormalMap& map, int cellX, int cellY)
{
    // Half a cell is added on each axis: cell 3, 4 is asked for at 3.5, 4.5.
    return map.GetContentNode()->convertToWorldSpace(map.GetMapPositionByCell(0, cellX + 0.5f, cellY + 0.5f, false));
}

void MapTest::setWindow(float width, float height)
{
    // Frame and design resolution get the same size, so one design unit is one pixel of the
    // window.
    engine::View::shared().setFrameSize({width, height});
    engine::View::shared().setDesignResolutionSize({width, height}, engine::ResolutionPolicy::FixedHeight);
}

void MapTest::fingerDown(int finger, Point location)
{
    engine::TouchDispatcher::shared().touchBegan(finger, location);
}

void MapTest::fingerTo(int finger, Point location)
{
    engine::TouchDispatcher::shared().touchMoved(finger, location);
}

void MapTest::fingerUp(int finger, Point location)
{
    engine::TouchDispatcher::shared().touchEnded(finger, location);
}

testing::AssertionResult isNear(Point actual, Point expected, float tolerance)
{
    // The straight distance counts, not each axis: a point off by 1 on both is about 1.41 away and
    // fails the default tolerance.
    if (actual.distanceTo(expected) <= tolerance)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ") is not near (" << expected.x << ", "
                                       << expected.y << ")";
}
