// The fixture for tests of maps and scenes: UITest with a second finger, and with map files of the test's own.
#pragma once

#include "scene/map/NormalMap.h"
#include "support/UITest.h"

class MapTest : public UITest
{
protected:
    static constexpr int kArenaMap = 6;
    static constexpr int kHomeMap = 7;
    static constexpr int kBattleMap = 8;

    // A map of the sample content, on the stage.
    NormalMap* showMap(int id);
    // Loads a map file with these elements under its root, without putting it on the stage.
    engine::Ref<NormalMap> loadMap(MapType type, const std::string& elements, bool drawNow = true) const;
    // Adds elements to the file of a sample map.
    void extendMap(const std::string& name, const std::string& elements) const;

    static const engine::Node::Children& groundOf(const NormalMap& map);
    // Where on the screen the middle of a cell is.
    static engine::Point screenPointOf(const NormalMap& map, int cellX, int cellY);

    static void setWindow(float width, float height);
    static void fingerDown(int finger, engine::Point location);
    static void fingerTo(int finger, engine::Point location);
    static void fingerUp(int finger, engine::Point location);
};

testing::AssertionResult isNear(engine::Point actual, engine::Point expected, float tolerance = 1);
