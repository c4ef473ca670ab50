// What a scene does for the data-driven nodes on its map.

#include "scene/BaseScene.h"
#include "scene/nodes/INode.h"
#include "scene/nodes/NodeManager.h"

namespace act = engine::act;

namespace
{

constexpr float kSelectSwell = 1.3f;
constexpr float kSelectSeconds = 0.3f;
constexpr float kSelectJumpHeight = 30;

} // namespace

void BaseScene::SetSelectedStatus(INode* node, bool selected)
{
    if (!selected)
        return _deselect();
    if (!node)
        return;

    const float scale = NodeManager::GetInstance()->GetScaleBase();
    m_selectedNode = node;
    m_selectedPosition = node->getPosition();
    auto* swell = act::sequence(
        {act::scaleTo(kSelectSeconds / 2, scale * kSelectSwell), act::scaleTo(kSelectSeconds / 2, scale)});
    node->runAction(act::spawn({swell, act::jumpTo(kSelectSeconds, m_selectedPosition, kSelectJumpHeight, 1)}));
    node->RunFlashing();
}

void BaseScene::_deselect()
{
    INode* node = std::exchange(m_selectedNode, nullptr);
    if (!node)
        return;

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
    RemovePoint();
    INode* marker = NodeManager::GetInstance()->GetNode(nodeId, 1);
    if (!marker)
        return;

    const AreaInfo* area = m_map->GetAreaInfo(0);
    const bool centred = x < 0 && y < 0;
    marker->setPosition(centred ? area->cellToPoint(area->halfCellX, area->halfCellY, false) : engine::Point(x, y));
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
    if (!node)
        return {};
    const NodePlacement& place = node->placement;
    return m_map->GetMapPositionByCell(place.area, place.cellX, place.cellY, true);
}

engine::Point BaseScene::GetNodeEnterPointByData(NodeData* data) const
{
    return GetNodeEnterPoint(m_map->GetNodeByData(data));
}
