// The older city view, which needs the player's building records and the XML frames.

#include "core/NotBuilt.h"
#include "scene/SelfScene.h"

bool BaseScene::IsSpecialWall(INode*) const
{
    NOT_BUILT();
    return false;
}

std::vector<Building*> SelfScene::GetWallArray()
{
    NOT_BUILT();
    return {};
}

void BaseScene::AddSpecialWall(INode*)
{
    NOT_BUILT();
}

void BaseScene::RemoveSpecialWall(INode*)
{
    NOT_BUILT();
}

void BaseScene::UdataBuildingCapacity(Building*)
{
    NOT_BUILT();
}

void BaseScene::SetAdvancedStatus(INode*, int, int, int, int)
{
    NOT_BUILT();
}

void SelfScene::CreateBuilding(Building*)
{
    NOT_BUILT();
}

void SelfScene::ReplaceBuilding(Building*, INode*)
{
    NOT_BUILT();
}

void SelfScene::RotateSelected()
{
    NOT_BUILT();
}

void SelfScene::InitBuildForm()
{
    NOT_BUILT();
}

void SelfScene::SetEllipseBase(INode*, Building*)
{
    NOT_BUILT();
}

void SelfScene::RefreshSelectedStatus(Building*)
{
    NOT_BUILT();
}

void SelfScene::PlayMoveEndAction(INode*)
{
    NOT_BUILT();
}

void SelfScene::PlayUpdateAction(INode*)
{
    NOT_BUILT();
}

void SelfScene::UpdateSoldierLevel(int, int)
{
    NOT_BUILT();
}

void SelfScene::UpdateBuildingProgress(Building*)
{
    NOT_BUILT();
}

void SelfScene::SetBuildingGainres(Building*)
{
    NOT_BUILT();
}

void SelfScene::UpdateBarrackSpace(Building*)
{
    NOT_BUILT();
}

void SelfScene::UpdateHeroSiteSpace(Building*)
{
    NOT_BUILT();
}

void SelfScene::_pickUpBuilding(INode*)
{
    NOT_BUILT();
}

INode* BaseScene::GetBuildingNode(Building*) const
{
    NOT_BUILT();
    return nullptr;
}

void SelfScene::UpdatePropRoomSpace()
{
    NOT_BUILT();
}

void SelfScene::UpdateRacingFight()
{
    NOT_BUILT();
}
