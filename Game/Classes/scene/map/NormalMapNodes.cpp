// How a map places data-driven nodes on its cells, and books the cells that they cover.

#include "scene/map/GroundBases.h"
#include "scene/map/NormalMap.h"
#include "scene/nodes/INode.h"
#include "scene/nodes/NodeManager.h"

#include <algorithm>
#include <cstdlib>

using engine::Point;

namespace
{

// Keys of neighbouring areas start this far apart, so an area must stay below a million cells or
// its keys would run into those of the next.
constexpr int kKeysPerArea = 1'000'000;
// How far the z-orders of the other placement kinds lie beyond those that follow the position.
constexpr int kOrderMargin = 100;
// The lowest cell that a footprint may start on.
constexpr int kFirstBaseCell = 2;

// The limit must be above 0, as it is the divisor. lrand48 is never negative, so the result runs
// from 0 to limit - 1.
int randomBelow(int limit)
{
    return static_cast<int>(lrand48() % limit);
}

engine::Size pictureSize(const INode& node)
{
    return node.getContentSize() * NodeManager::GetInstance()->GetScaleBase();
}

} // namespace

void NormalMap::AddNode(INode* node, NodeData* data, int kind, float speed)
{
    NodePlacement& place = node->placement;
    if (kind == kPlaceOnTop)
        place.mapZOrder = m_width * m_height + kOrderMargin;
    else if (kind == kPlaceByPosition)
        place.mapZOrder = static_cast<int>((m_height - node->getPositionY()) * m_width + node->getPositionX());
    else if (kind != kKeepOrder)
        place.mapZOrder = place.kind - kOrderMargin;
    place.kind = static_cast<std::int8_t>(kind);
    node->SetData(data);

    // A speed of 0 or less makes no move record and leaves one that is already there unchanged.
    if (speed > 0)
    {
        if (!node->move)
            node->move = NodeMoveRecord();
        node->move->speed = speed;
    }
}

// Booking cells

bool NormalMap::AddNodeToCell(int area, int x, int y, INode* node, NodeData* data)
{
    if (!_AddNodeToCell(area, x, y, node))
        return false;
    // The data is bound only after the booking succeeds, so a refusal leaves the node's data
    // alone.
    node->SetData(data);
    return true;
}

// A node that is refused still moves to the cell, but claims nothing.
bool NormalMap::_AddNodeToCell2(int area, int x, int y, INode* node, bool noClaim)
{
    NodePlacement& place = node->placement;
    node->setPosition(GetMapPositionByBase(area, x, y, *node->GetNodeInfo(), &place.mapZOrder));
    place.area = static_cast<std::int8_t>(area);
    place.cellX = static_cast<std::int8_t>(x);
    place.cellY = static_cast<std::int8_t>(y);
    // Reads the area and cell stored just above, so it has to follow them. The check, the earth
    // and the keys below all rest on the base cell that it works out.
    SetNodeBaseInfo(node);
    if (!CheckNodeBase(node, GetAreaInfo(area)->cellX, GetAreaInfo(area)->cellY))
        return false;

    // With noClaim the node must still pass the check and may still get its patch of earth, but
    // its cells stay free for others.
    AddNodeBase(node);
    if (noClaim)
        return true;
    for (const int key : _footprintKeys(node, area, place.baseCellKey))
        m_nodesByCell[key] = node;
    return true;
}

bool NormalMap::ReplaceNode(INode* node, int x, int y)
{
    if (!node)
        return false;
    // The old area and key are needed here, and the last call overwrites them. If that call
    // refuses the new place, the old cells have already been given up.
    RemoveNodeCell(node, node->placement.area, node->placement.baseCellKey);
    // A node keeps its one patch of earth, so the old one would stay behind at the old place.
    RemoveNodeBase(node);
    return _AddNodeToCell(node->placement.area, x, y, node);
}

bool NormalMap::ReplaceNodeByData(NodeData* data, int x, int y)
{
    return ReplaceNode(GetNodeByData(data), x, y);
}

Point NormalMap::GetMapPositionByBase(int area, int x, int y, const NodeInfo& info, int* zOrder) const
{
    const Point point = GetMapPositionByCell(area, x, y, false);
    const int cellHeight = GetAreaInfo(area)->cellHeight;
    // A lower sortY gives a greater order, and x decides between nodes on the same row. With a
    // width of 3, cells 20 high and a point at (300, 500), sortY is 470; on a map of 2000 x 1000
    // the order is (1000 - 470) * 2000 + 300 = 1060300. The picture's offset moves only the
    // returned point, never the order.
    const float sortY = info.width > 0 ? point.y - info.width * cellHeight * 0.5f : point.y + info.roadY * cellHeight;
    *zOrder = static_cast<int>((m_height - static_cast<int>(sortY)) * m_width + point.x);
    return point + Point(info.offsetX, info.offsetY);
}

// The node's cell lies inside its ring of road, so the base is that cell less the road: cell 10
// with a road of 1 gives base 9. Needs the placement's area and cell to be set.
void NormalMap::SetNodeBaseInfo(INode* node) const
{
    NodePlacement& place = node->placement;
    place.baseCellX = static_cast<std::int8_t>(place.cellX - node->GetNodeInfo()->roadX);
    place.baseCellY = static_cast<std::int8_t>(place.cellY - node->GetNodeInfo()->roadY);
    place.baseCellKey = _cellKey(place.area, place.baseCellX, place.baseCellY);
}

bool NormalMap::CheckNodeBase(INode* node, int cellsX, int cellsY) const
{
    const NodePlacement& place = node->placement;
    // With 40 cells and a size of 3, the base may be 2 to 36. At 36 the footprint ends on cell 38,
    // so the last cell stays clear.
    const auto fits = [](int base, int size, int cells) { return base >= kFirstBaseCell && base + size < cells; };
    // The bounds come before the keys, because a column past the end of a row would give the key
    // of a cell in the next row.
    if (!fits(place.baseCellX, node->GetNodeInfo()->fullWidth, cellsX) ||
        !fits(place.baseCellY, node->GetNodeInfo()->fullHeight, cellsY))
        return false;

    // Cells that the node holds itself count as free.
    return std::ranges::all_of(_footprintKeys(node, place.area, place.baseCellKey), [&](int key) {
        const INode* holder = GetNodeByCell(key);
        return !holder || holder == node;
    });
}

void NormalMap::RemoveNodeCell(INode* node, int area, int baseKey)
{
    // A node in no area has no cells booked.
    if (area < 0)
        return;
    for (const int key : _footprintKeys(node, area, baseKey))
    {
        const INode* holder = GetNodeByCell(key);
        // A footprint is booked whole or not at all.
        if (!holder)
            return;
        // Cells held by another node are left to it.
        if (holder == node)
            m_nodesByCell.erase(key);
    }
}

void NormalMap::AddNodeBase(INode* node)
{
    // Only nodes with a road get a patch of earth, and only in areas that keep an AreaBase.
    AreaBase* base = GetAreaInfo(node->placement.area)->areaBase;
    if (base && node->GetNodeInfo()->roadX > 0)
        base->AddBase(node);
}

void NormalMap::RemoveNodeBase(INode* node)
{
    if (AreaBase* base = GetAreaInfo(node->placement.area)->areaBase)
        base->RemoveBase(node);
}

int NormalMap::_cellKey(int area, int x, int y) const
{
    // In AreaInfo, cellX is the number of cells in a row, not a position. In area 1 with 40 to a
    // row, cell (5, 3) has the key 1000000 + 3 * 40 + 5 = 1000125.
    return area * kKeysPerArea + y * GetAreaInfo(area)->cellX + x;
}

// Row by row, the road included.
std::vector<int> NormalMap::_footprintKeys(INode* node, int area, int baseKey) const
{
    // A 2 x 2 footprint from key 125, with 40 cells to a row, gives 125, 126, 165 and 166. A size
    // of 0 gives no keys.
    std::vector<int> keys;
    for (int row = 0; row < node->GetNodeInfo()->fullHeight; ++row)
    {
        for (int column = 0; column < node->GetNodeInfo()->fullWidth; ++column)
            keys.push_back(baseKey + row * GetAreaInfo(area)->cellX + column);
    }
    return keys;
}

// Finding nodes

bool NormalMap::IsOccupied(int area, int x, int y) const
{
    // A node placed with noClaim does not show up here.
    return GetNodeByCell(area, x, y) != nullptr;
}

INode* NormalMap::GetNodeByData(NodeData* data) const
{
    return data ? data->node : nullptr;
}

INode* NormalMap::GetNodeByCell(int key) const
{
    const auto found = m_nodesByCell.find(key);
    return found == m_nodesByCell.end() ? nullptr : found->second.get();
}

INode* NormalMap::GetNodeByCell(int area, int x, int y) const
{
    return GetNodeByCell(_cellKey(area, x, y));
}

INode* NormalMap::GetNodeByPoint(const Point& point, Point* cell, int* area) const
{
    // The area is an output too, so it can be tested only after this call. Outside every area, the
    // cell output receives the point unchanged.
    const Point found = _cellAt(point, area);
    *cell = *area == kNoArea ? point : found;
    return *area == kNoArea ? nullptr : GetNodeByCell(*area, static_cast<int>(found.x), static_cast<int>(found.y));
}

Point NormalMap::GetNodeCellPostion(INode* node) const
{
    if (node->placement.area >= 0)
        return Point(node->placement.cellX, node->placement.cellY);
    // A node in mid-jump counts as being where it will land.
    if (node->move && node->move->jumpHeight != 0)
        return GetCellPosition(node->move->targetX, node->move->targetY);
    return _cellAt(node->getPosition());
}

// Not symmetric: it asks whether b has booked the cell under a's position, so a node b without
// booked cells is never overlapped.
bool NormalMap::NodesIsOverlapped(INode* a, INode* b) const
{
    const Point cell = _cellAt(a->getPosition());
    return GetNodeByCell(b->placement.area, static_cast<int>(cell.x), static_cast<int>(cell.y)) == b;
}

bool NormalMap::NodeTouched(INode* node, const Point& point) const
{
    if (node->GetNodeInfo()->type == eNodeType::Mix)
        return node->NodeTouched(point);
    // The box is centred on the node's position, and its edge is outside: with a reach of 40, a
    // distance of 39.9 is a hit and 40 is not.
    const Point distance = point - node->getPosition();
    const Point reach = pictureSize(*node).centre();
    return std::abs(std::trunc(distance.x)) < reach.x && std::abs(std::trunc(distance.y)) < reach.y;
}

bool NormalMap::IsInScene(INode* node) const
{
    const engine::Size size = pictureSize(*node);
    // Twice the picture's size around the position, so the picture lies inside wherever its anchor
    // is. A node of zero width always counts as in the scene.
    const engine::Rect surroundings(node->getPosition() - Point(size.width, size.height),
                                    {2 * std::trunc(size.width), 2 * std::trunc(size.height)});
    return node->getContentSize().width == 0 || surroundings.intersects(GetVisibleRect());
}

// Places to walk to

Point NormalMap::GetRandomCellByNode(INode* node) const
{
    // Only the width is read, so the footprint is taken as square. With a full width of 5 and a
    // road of 1, each strip has 4 cells; the strips start at (0, 0), (4, 0), (1, 4) and (0, 1),
    // and cover the 16 cells of the ring once each.
    const Point base(node->placement.baseCellX, node->placement.baseCellY);
    const int road = node->GetNodeInfo()->roadX;
    const int length = node->GetNodeInfo()->fullWidth - road;
    if (road == 0 || length <= 0)
        return base;

    // The ring of road is four equal strips, laid like the sails of a windmill.
    const int cell = randomBelow(length * road);
    const Point alongX(cell % length, cell / length);
    const Point alongY(cell % road, cell / road);
    const Point onStrip[] = {alongX, Point(length, 0) + alongY, Point(road, length) + alongX, Point(0, road) + alongY};
    return base + onStrip[randomBelow(std::ssize(onStrip))];
}

// One of the 4 x 4 points of a lattice in the diamond below the cell's own point.
Point NormalMap::GetRandomPositionByCell(int area, int x, int y) const
{
    // A negative x is answered by the mirrored cell, with the result mirrored back.
    if (x < 0)
        return -GetRandomPositionByCell(area, -x, -y);

    constexpr int kLattice = 4;
    const AreaInfo& info = *GetAreaInfo(area);
    // right is 2 to 5 and left is -2 to 1, so both offsets from the corner run from 1 to 7 eighths
    // and never touch the diamond's edge. The pair 2 and -2 gives 4 across and 1 down, just below
    // the cell's point.
    const int right = randomBelow(kLattice) + kLattice / 2;
    const int left = randomBelow(kLattice) - kLattice / 2;
    const Point corner = info.cellToPoint(x, y, false) - Point(info.halfCellWidth, 0);
    return corner + Point((right - left) * info.eighthCellWidth, -(right + left + 1) * info.eighthCellHeight);
}

Point NormalMap::GetRandomPositionByNode(INode* node) const
{
    const Point cell = GetRandomCellByNode(node);
    return GetRandomPositionByCell(node->placement.area, static_cast<int>(cell.x), static_cast<int>(cell.y));
}
