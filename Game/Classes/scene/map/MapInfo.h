// What the map files say of a map, and the isometric geometry of its areas. Cells are the squares of an area, map
// points are pixels of the map before zoom and scroll, and scene points are places on the screen.
#pragma once

#include "Engine/base/Geometry.h"

#include <cstdint>
#include <map>
#include <string>

class AreaBase;
class TableRow;

// The stacked layers of a map; a later one draws above an earlier one.
enum class eMapContentLevel
{
    PlaceOutline = 0,
    BuildBatch = 1,
    FocusCircle = 2,
    Model = 3, // Also ground effects and the defender overlay.
    MovingBatch = 4,
    MovingModel = 5,
    Effect = 6,  // Scene lines, projectiles and the scene effects of the map file.
    Overlay = 7, // Its children are offered a touch before the home map.
    Info = 8,    // Bars, raised texts, menu bars and the tutorial arrow.
};
inline constexpr int kMapContentLevels = 9;

// Cell (0, 0) is the lowest corner of an area; x grows to the upper right and y to the upper left.
struct AreaInfo
{
    static AreaInfo read(const TableRow& row);

    // `lower` gives the point half a cell further down.
    engine::Point cellToPoint(float x, float y, bool lower) const;
    // The fractional cell.
    engine::Point pointToCell(int x, int y) const;
    engine::Point centre() const { return engine::Point(positionX, positionY); }

    std::int16_t id = 0;
    std::int16_t mapBaseType = 0;
    float mapBaseScale = 0;
    std::int16_t cellWidth = 0;
    std::int16_t cellHeight = 0;
    // The number of cells along each axis.
    std::int16_t cellX = 0;
    std::int16_t cellY = 0;
    std::int16_t positionX = 0;
    std::int16_t positionY = 0;

    float halfCellX = 0;
    float halfCellY = 0;
    float originX = 0;
    float originY = 0;
    float halfCellWidth = 0;
    float halfCellHeight = 0;
    float eighthCellWidth = 0;
    float eighthCellHeight = 0;

    // Owned by the map.
    AreaBase* areaBase = nullptr;
};

// How the ground is drawn.
enum class MapType
{
    Images = 0,
    Blocks = 1,
    Tiles = 2,
};

struct MapInfo
{
    int id = 0;
    MapType type = MapType::Images;
    std::string name;
    std::string fileName;
    std::map<int, AreaInfo> areas;
};

// What others need to know of a loaded ground: effects that are painted to match its blocks take their scale.
struct MapLoadData
{
    float scaleX = 1;
    float scaleY = 1;
};
