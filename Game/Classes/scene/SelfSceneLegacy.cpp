// The older city view's half of the home scene: what it shows on and over the nodes of buildings of the older building
// list. That list stays empty in the game, so none of this runs there.

#include "Engine/actions/Actions.h"
#include "core/Helpers.h"
#include "core/app/GameLogic.h"
#include "data/legacy/StaticDB.h"
#include "net/CoreRequests.h"
#include "player/Player.h"
#include "player/legacy/GameObject.h"
#include "scene/EffectPlayer.h"
#include "scene/SelfScene.h"
#include "scene/map/EllipseBase.h"
#include "scene/nodes/GameAIManager.h"
#include "scene/nodes/INode.h"
#include "scene/nodes/NodeManager.h"
#include "ui/controls/D_Label.h"

#include <cmath>
#include <cstdlib>

namespace act = engine::act;

namespace
{

// The tips that a building node carries.
constexpr int kProgressTipTag = 10001;
constexpr int kCollectTipTag = 10002;
constexpr int kSpaceTipTag = 10004;

constexpr int kMoveDustNode = 1084;
constexpr int kUpgradeDustNode = 20157;
// Soldier nodes are numbered apart from the soldiers' own ids.
constexpr int kSoldierNodeOffset = 5000;

constexpr float kEllipseStartScale = 0.9f;
constexpr float kEllipseSwellSeconds = 0.06f;

constexpr engine::Size kBuildFormSize{492, 204};
constexpr engine::Size kBuildFormButtonSize{186, 204};
constexpr float kBuildFormOkX = 306;
constexpr int kBuildFormCancelTag = 1;
constexpr int kBuildFormOkTag = 2;

constexpr engine::Size kProgressSize{166, 22};
constexpr float kLabelHeight = 24;
constexpr engine::Size kCollectBubbleSize{72, 80};
constexpr engine::Size kCollectIconSize{44, 44};
constexpr float kBubbleSwingDegrees = 8;
constexpr float kBubbleSwingSeconds = 0.6f;

constexpr uint8_t kBarracksSubType = 3;
constexpr uint8_t kHeroSiteSubTypes[] = {2, 3, 5};

// Whatever stands on the map's levels, nodes of composites left out.
template <class Visit>
void forEachMapNode(NormalMap* map, Visit visit)
{
    if (!map)
        return;
    for (int level = 0; level < kMapContentLevels; ++level)
    {
        engine::Node* container = map->GetContainer(static_cast<eMapContentLevel>(level));
        if (!container)
            continue;
        // A copy, as a visit may change the level's children.
        const auto children = container->getChildren();
        for (engine::Node* child : children)
        {
            if (auto* node = dynamic_cast<INode*>(child))
                visit(node);
        }
    }
}

void playDust(NormalMap* map, INode* at, int dustNode, float rotation)
{
    INode* dust = NodeManager::GetInstance()->GetNode(dustNode, 1);
    engine::Node* effects = map ? map->GetContainer(eMapContentLevel::Effect) : nullptr;
    if (!dust || !effects)
        return;
    dust->setPosition(at->getPosition());
    dust->setRotation(rotation);
    EffectPlayer::PlayOnce(*dust, *effects);
}

} // namespace

void SelfScene::CreateBuilding(Building* building)
{
    if (building)
        RequestCreateBuilding(building->GetBaseID(), building->GetX(), building->GetY(), 0);
}

void SelfScene::ReplaceBuilding(Building* building, INode* node)
{
    if (building && node)
        NodeManager::GetInstance()->UpdateNodeLevel(node, building->GetLvl());
}

void SelfScene::SetEllipseBase(INode* node, Building* building)
{
    if (!m_map)
        return;
    EllipseBase* ellipse = building ? EllipseBase::GetEllipseBase(building) : nullptr;
    m_map->SetAdditionalBase(node, ellipse);
    if (!ellipse)
        return;
    ellipse->setScale(kEllipseStartScale);
    ellipse->runAction(act::scaleTo(kEllipseSwellSeconds, 1.0f));
}

void SelfScene::RefreshSelectedStatus(Building* building)
{
    INode* node = GetBuildingNode(building);
    if (!node)
        return;
    SetSelectedStatus(nullptr, false);
    SetSelectedStatus(node, true);
    SetEllipseBase(node, building);
}

void SelfScene::PlayMoveEndAction(INode* node)
{
    if (!node)
        return;
    // One puff for every two cells of the footprint's side.
    const int puffs = std::max(1, node->GetNodeInfo() ? node->GetNodeInfo()->width / 2 : 1);
    for (int puff = 0; puff < puffs; ++puff)
        playDust(m_map, node, kMoveDustNode, static_cast<float>(lrand48() % 360));
}

void SelfScene::PlayUpdateAction(INode* node)
{
    if (node)
        playDust(m_map, node, kUpgradeDustNode, 0);
}

void SelfScene::UpdateSoldierLevel(int id, int level)
{
    forEachMapNode(m_map, [id, level](INode* node) {
        if (node->GetNodeInfo() && node->GetNodeInfo()->id == id + kSoldierNodeOffset)
            NodeManager::GetInstance()->UpdateNodeLevel(node, level);
    });
}

void SelfScene::_pickUpBuilding(INode* node)
{
    Player* player = GetMainPlayer();
    Building* building = player->GetBuilding(node->GetData()->value);
    if (!building)
        return;
    player->GainresBuilding(building, false);
    if (!player->CheckBuildMove(building))
        return;
    m_isMoving = true;
    m_map->MoveNodeBegin(node);
    if (building->GetInfo()->kind == T_BuildInfo::kProduction)
        GameAIManager::Instance()->barrackTouched(building);
    SetEllipseBase(node, building);
}
