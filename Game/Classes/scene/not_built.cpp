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
