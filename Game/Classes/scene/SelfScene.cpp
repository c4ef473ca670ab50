/*
 * Creates the home map once, loads its ground in steps and turns a touch on the map into a
 * selection. Init makes the map and hooks up its touch and exit events; LoadMap then adds to
 * m_loadedCount until it reaches the map's count. A touch first drops the old selection, and only
 * a node with building data is picked up and selected.
 */
#include "scene/SelfScene.h"

#include "player/Player.h"
#include "player/legacy/GameObject.h"
#include "scene/nodes/INode.h"

namespace
{

constexpr int kHomeMapId = 7;
constexpr int kPiecesPerLoadStep = 5;

} // namespace

int SelfScene::Init()
{
    if (m_map)
        return m_map->GetMapCount();

    _takeMap(kHomeMapId, MapKind::Modifyable, /*drawNow*/ false, eSceneType::Home);
    m_map->SetTouchEvent(std::bind_front(&SelfScene::MapTouched, this));
    m_map->SetExitEvent([this](IMap*) { SetSelectedStatus(nullptr, false); });
    _showOverview();
    LoadSceneEffect();
    return m_map->GetMapCount();
}

bool SelfScene::LoadMap(int* progress)
{
    if (!m_map || m_loadedCount >= m_map->GetMapCount())
        return true;

    m_map->LoadMap(kPiecesPerLoadStep);
    // The sum can pass the total, hence the test with >=: 12 pieces take three steps, counted as
    // 5, 10 and 15.
    m_loadedCount += kPiecesPerLoadStep;
    *progress = m_loadedCount;
    return m_loadedCount >= m_map->GetMapCount();
}

void SelfScene::ResetAll()
{
    if (m_buildForm)
        m_buildForm->removeFromParent();
    GetMainPlayer()->PickUpGameObject(nullptr, false);
    SetSelectedStatus(nullptr, false);
    m_movingWall.reset();
    BaseScene::ResetAll();
    LoadSceneEffect();
}

void SelfScene::MapTouched(int /*area*/, int /*x*/, int /*y*/, INode* node)
{
    SetSelectedStatus(nullptr, false);
    Building* building = nullptr;
    if (node && node->GetData() && node->GetData()->type == NodeData::kBuilding)
    {
        building = GetMainPlayer()->GetBuilding(node->GetData()->value);
        _pickUpBuilding(node);
        SetSelectedStatus(node, true);
    }
    GetMainPlayer()->PickUpGameObject(building, false);
}
