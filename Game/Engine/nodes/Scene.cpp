/*
 * Sizes a scene to the window and centres its anchor, while its position places the corner.
 */
#include "Engine/nodes/Scene.h"

#include "Engine/base/Director.h"

namespace engine
{

Scene::Scene()
{
    ignoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::shared().getWinSize());
}

} // namespace engine
