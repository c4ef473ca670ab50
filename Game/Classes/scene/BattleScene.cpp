/*
 * Sets up the map of a battle, passes taps on as deployments and moves the camera. Init makes the
 * map and binds its touch events to the scene, so it has to run before the camera and effect
 * methods, which use the map unchecked. Both zooms go through one helper that starts from a
 * centred view.
 */
#include "scene/BattleScene.h"

#include "core/CellPos.h"
#include "data/settings/ClientGlobalManager.h"
#include "scene/EffectPlayer.h"
#include "scene/nodes/INode.h"
#include "scene/nodes/NodeManager.h"
#include "session/raid/CBattleManager.h"

using engine::Point;

namespace
{

constexpr float kRunZoomSeconds = 0.5f;
constexpr int kSendSoldierNodeId = 20141;

const BattleZoom& battleZoom()
{
    return *ClientGlobalManager::singleton()->getBattleZoom();
}

} // namespace

void BattleScene::Init(int mapId)
{
    // Comes first because it fills m_map, on which the following steps work.
    _takeMap(mapId, MapKind::Normal, /*drawNow*/ true, eSceneType::Battle);
    m_map->SetTouchEvent(std::bind_front(&BattleScene::MapTouched, this));
    m_map->SetTouchDownEvent(std::bind_front(&BattleScene::MapTouchDown, this));
    _showOverview();
    LoadSceneEffect();
}

void BattleScene::MapTouched(int /*area*/, int x, int y, INode* /*node*/)
{
    CBattleManager* battle = CBattleManager::singleton();
    if (battle->isBattleEnd() || !m_map)
        return;

    const Point cell = m_map->GetCellPosition(x, y);
    // The first taker ends the chain: a skill is offered only when no hero was placed, and the
    // flag only when both calls gave false.
    if (!battle->pushHero(cell) && !battle->pushStragySkill(cell))
        battle->pushConsortiaFlag(cell);
}

void BattleScene::runCameraAndZoom(int cellX, int cellY)
{
    const Point target = _cameraTargetToward(cellX, cellY);
    _zoomFromCentre(battleZoom().fromScale, battleZoom().toScale, battleZoom().time);
    // The slide must follow the zoom helper, which sends the camera to the centre and would
    // otherwise undo it.
    m_map->CameraMoveTo(static_cast<int>(target.x), static_cast<int>(target.y), battleZoom().time);
}

void BattleScene::runZoom(float fromScale, float toScale)
{
    _zoomFromCentre(fromScale, toScale, kRunZoomSeconds);
}

void BattleScene::_zoomFromCentre(float fromScale, float toScale, float seconds)
{
    // The starting scale is set with no duration, so only the second change of scale is seen as a
    // zoom.
    m_map->SetZoomScale(fromScale, 0);
    m_map->CameraMoveToCentre();
    m_map->SetZoomScale(toScale, seconds);
}

// A map point on the way from the centre of the grid to the middle of the side that faces the cell's quarter of the
// map.
Point BattleScene::_cameraTargetToward(int cellX, int cellY) const
{
    constexpr int kCentre = kGridSize / 2;
    const Point point = m_map->GetMapPositionByCell(0, cellX, cellY, false);
    const bool right = point.x > m_map->GetMapWidth() / 2;
    const bool above = point.y > m_map->GetMapHeight() / 2;

    // On a grid of 40 with 25 percent, the distance is 10 and the centre 20. A cell to the upper
    // right then gives (30, 20), the lower right (20, 10), the lower left (10, 20) and the upper
    // left (20, 30). A point exactly on a middle line counts as left or below.
    const int distance = battleZoom().movePercent * kGridSize / 100;
    const int moved = above ? kCentre + distance : kCentre - distance;
    // The x axis runs from the lower left to the upper right.
    const CellPos target = right == above ? CellPos{moved, kCentre} : CellPos{kCentre, moved};
    return m_map->GetMapPositionByCell(0, target.x, target.y, false);
}

float BattleScene::getRunMinZoomScale() const
{
    return battleZoom().minScale;
}

void BattleScene::PlaySendSoldierEffect(int x, int y)
{
    if (INode* node = NodeManager::GetInstance()->GetNode(kSendSoldierNodeId, 1))
    {
        node->setPosition(x, y + 1);
        EffectPlayer::PlayOnce(*node, *m_map->GetContainer(eMapContentLevel::Effect));
    }
}
