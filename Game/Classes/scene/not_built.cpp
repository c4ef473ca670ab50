// The older city view's wall rows.

#include "core/NotBuilt.h"
#include "scene/SelfScene.h"

std::vector<Building*> SelfScene::GetWallArray()
{
    NOT_BUILT();
    return {};
}

void SelfScene::RotateSelected()
{
    NOT_BUILT();
}

// Wait for the older widget set's pictures and bars.
void SelfScene::InitBuildForm()
{
    NOT_BUILT();
}

void SelfScene::_onBuildFormClick(D_Control*)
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

void SelfScene::_onImgCollectClick(D_Control*)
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

void SelfScene::_showSpace(Building*, int, int)
{
    NOT_BUILT();
}
