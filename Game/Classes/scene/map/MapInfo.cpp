/*
 * Reads an area's grid from a table row and converts between its cells and map points. The derived
 * fields are computed once in read, and both conversions rely on them, so they must be renewed if
 * a size or position changes.
 */
#include "scene/map/MapInfo.h"

#include "data/TableReader.h"

AreaInfo AreaInfo::read(const TableRow& row)
{
    const auto int16 = [&row](const char* attribute) { return static_cast<std::int16_t>(row.integer(attribute)); };

    AreaInfo area;
    area.id = int16("Id");
    area.mapBaseType = int16("MapBaseType");
    area.mapBaseScale = row.single("MapBaseScale");
    area.cellWidth = int16("CellWidth");
    area.cellHeight = int16("CellHeight");
    area.cellX = int16("CellX");
    area.cellY = int16("CellY");
    area.positionX = int16("PositionX");
    area.positionY = int16("PositionY");

    area.halfCellX = area.cellX * 0.5f;
    area.halfCellY = area.cellY * 0.5f;
    // Chosen so that the middle cell, (halfCellX, halfCellY), falls exactly on the area's
    // position.
    area.originX = area.positionX - area.halfCellY * area.cellWidth;
    area.originY = area.positionY + area.halfCellX * area.cellHeight;
    area.halfCellWidth = area.cellWidth * 0.5f;
    area.halfCellHeight = area.cellHeight * 0.5f;
    area.eighthCellWidth = area.cellWidth * 0.125f;
    area.eighthCellHeight = area.cellHeight * 0.125f;
    return area;
}

// Both conversions keep these single-precision steps: their rounding decides which cell a tap on a border deploys to.
engine::Point AreaInfo::cellToPoint(float x, float y, bool lower) const
{
    const float alongY = (cellY - y) + halfCellX;
    const float alongX = (cellX - x) - halfCellY;
    const engine::Point point((alongY - alongX) * halfCellWidth + originX,
                              originY - (alongY + alongX) * halfCellHeight);
    // Half a cell height down is the point of (x - 0.5, y - 0.5).
    return lower ? engine::Point(point.x, point.y - halfCellHeight) : point;
}

engine::Point AreaInfo::pointToCell(int x, int y) const
{
    // For 4 x 4 cells of 32 x 24 at position (0, 0) the origin is (-64, 48), so point (0, 0) gives
    // across 2, down 2 and cell (2, 2). Nothing is clamped: points outside the area give cells
    // outside the grid.
    const float across = (static_cast<float>(x) - originX) / cellWidth;
    const float down = (originY - static_cast<float>(y)) / cellHeight;
    const float fromTopY = (across + down) - halfCellX;
    const float fromTopX = (down - across) + halfCellY;
    return {cellX - fromTopX, cellY - fromTopY};
}
