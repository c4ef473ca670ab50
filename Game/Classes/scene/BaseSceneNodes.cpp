// What a scene does for the data-driven nodes on its map.

#include "scene/BaseScene.h"

#include "data/legacy/StaticDB.h"
#include "player/legacy/GameObject.h"
#include "scene/nodes/INode.h"
#include "scene/nodes/NodeManager.h"

#include <algorithm>

namespace act = engine::act;

namespace
{

// The node grows to 1.3 times the base scale in the first half of the 0.3 seconds and shrinks back
// in the second, so the swell ends together with the jump.
constexpr float kSelectSwell = 1.3f;
constexpr float kSelectSeconds = 0.3f;
constexpr float kSelectJumpHeight = 30;

constexpr int kAdvancedStatusTag = 6000;

// A wall's key among the special walls.
constexpr int kWallKeyPerInfo = 1000000;
// With values from 0 to 99 and tags from 0 to 9999, the parts of a key keep to digits of their
// own: id 12, value 3 and tag 7 give 12030007.
constexpr int kWallKeyPerValue = 10000;

// How full a store looks: the lowest percentage of each frame, from the fullest.
constexpr int kFillFrames[][2] = {{80, 3}, {50, 2}, {20, 1}};

int wallValue(const INode* wall)
{
    // A wall without data counts as 0, and so ranks behind walls with a positive value.
    return wall->GetData() ? wall->GetData()->value : 0;
}

} // namespace

void BaseScene::SetSelectedStatus(INode* node, bool selected)
{
    if (!selected)
        return _deselect();
    if (!node)
        return;

    const float scale = NodeManager::GetInstance()->GetScaleBase();
    m_selectedNode = node;
    // Noted before the jump starts, because _deselect may cut the jump short and needs the resting
    // place, not a point in mid-air.
    m_selectedPosition = node->getPosition();
    auto* swell = act::sequence(
        {act::scaleTo(kSelectSeconds / 2, scale * kSelectSwell), act::scaleTo(kSelectSeconds / 2, scale)});
    node->runAction(act::spawn({swell, act::jumpTo(kSelectSeconds, m_selectedPosition, kSelectJumpHeight, 1)}));
    node->RunFlashing();
}

void BaseScene::_deselect()
{
    // Emptying the member first makes a second call without a new selection do nothing.
    INode* node = std::exchange(m_selectedNode, nullptr);
    if (!node)
        return;

    // This ends every action on the node, not just the swell and the jump, which may be stopped
    // halfway; hence scale and position are set again below.
    node->stopAllActions();
    // A node that is not on the map yet has no place to go back to.
    if (m_selectedPosition.x > 0)
    {
        node->setScale(NodeManager::GetInstance()->GetScaleBase());
        node->setPosition(m_selectedPosition);
    }
    node->StopFlashing();
}

void BaseScene::AddPointAction(int nodeId, int x, int y, float scale)
{
    // The old marker goes before the new node is looked up, so an id that gives no node still
    // clears the map of its marker.
    RemovePoint();
    INode* marker = NodeManager::GetInstance()->GetNode(nodeId, 1);
    if (!marker)
        return;

    const AreaInfo* area = m_map->GetAreaInfo(0);
    // Both coordinates have to be negative: (-5, 20) is taken as a map point.
    const bool centred = x < 0 && y < 0;
    marker->setPosition(centred ? area->cellToPoint(area->halfCellX, area->halfCellY, false) : engine::Point(x, y));
    // Multiplies the scale that the node came with: 0.8 with a factor of 0.5 becomes 0.4.
    marker->setScale(marker->getScale() * scale);
    m_map->GetContainer(eMapContentLevel::Effect)->addChild(marker);
    m_pointMarker = marker;
}

void BaseScene::RemovePoint()
{
    if (INode* marker = std::exchange(m_pointMarker, nullptr))
        marker->removeFromParent();
}

engine::Point BaseScene::GetNodeEnterPoint(INode* node) const
{
    // GetNodeEnterPointByData relies on this as well: data for which the map gives no node ends up
    // here as null and yields the origin.
    if (!node)
        return {};
    const NodePlacement& place = node->placement;
    return m_map->GetMapPositionByCell(place.area, place.cellX, place.cellY, true);
}

engine::Point BaseScene::GetNodeEnterPointByData(NodeData* data) const
{
    return GetNodeEnterPoint(m_map->GetNodeByData(data));
}

bool BaseScene::IsSpecialWall(INode* wall) const
{
    if (!wall || !wall->GetNodeInfo())
        return false;
    const int key = wall->GetNodeInfo()->id * kWallKeyPerInfo + wallValue(wall) * kWallKeyPerValue + wall->getTag();
    return m_specialWallKeys.contains(key);
}

void BaseScene::AddSpecialWall(INode* wall)
{
    if (!wall || std::find(m_specialWalls.begin(), m_specialWalls.end(), wall) != m_specialWalls.end())
        return;
    // Finds the first wall of lower value, so equals stay in order of arrival: adding a 7 to walls
    // of 9, 7 and 5 puts it between the old 7 and the 5.
    const auto place = std::find_if(m_specialWalls.begin(), m_specialWalls.end(),
                                    [wall](INode* listed) { return !listed || wallValue(listed) < wallValue(wall); });
    m_specialWalls.insert(place, wall);
    ++m_leadingWallCount;
}

void BaseScene::RemoveSpecialWall(INode* wall)
{
    const auto listed = std::find(m_specialWalls.begin(), m_specialWalls.end(), wall);
    // Null is refused even if the search found something, since it can match an entry whose wall
    // is gone, and the count would then drop for it.
    if (!wall || listed == m_specialWalls.end())
        return;
    m_specialWalls.erase(listed);
    --m_leadingWallCount;
}

void BaseScene::UdataBuildingCapacity(Building* building)
{
    const T_BuildInfo* info = building ? building->GetInfo() : nullptr;
    const T_BuildLvlInfo* level = building ? building->GetLvlInfo() : nullptr;
    if (!info || !level || info->kind != T_BuildInfo::kProduction)
        return;
    if (info->subType != E_Building_GoldStore && info->subType != E_Building_ElixirStore &&
        info->subType != E_Building_ElixirPump)
        return;
    INode* node = GetBuildingNode(building);
    // A store without capacity shows as empty rather than dividing by zero.
    const int percent = level->capacity > 0 ? static_cast<int>(building->GetStore()) * 100 / level->capacity : 0;
    int frame = 0;
    // The first match wins, so the table must run from the fullest down. 450 of 1000 is 45
    // percent, which fails 80 and 50 and gives frame 1; below 20 percent the frame stays 0.
    for (const auto& [lowest, fillFrame] : kFillFrames)
    {
        if (percent >= lowest)
        {
            frame = fillFrame;
            break;
        }
    }
    if (node)
        node->stopAt(frame);
}

INode* BaseScene::GetBuildingNode(Building* building) const
{
    if (!building || !m_map)
        return nullptr;
    INode* node = m_map->GetNodeByCell(0, building->GetX(), building->GetY());
    const NodeData* data = node ? node->GetData() : nullptr;
    // Some other node may stand on the cell. The type is tested before the value, because the
    // value is an instance id only for buildings; wallValue reads the same field as a wall's rank.
    return data && data->type == NodeData::kBuilding && data->value == building->GetID() ? node : nullptr;
}

void BaseScene::SetAdvancedStatus(INode* node, int /*count*/, int /*a*/, int /*b*/, int /*c*/)
{
    if (node)
        node->removeChildByTag(kAdvancedStatusTag);
}
