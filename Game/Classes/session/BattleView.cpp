/*
 * Points the camera at the deployment strip and tears the battle scene down.
 */
#include "session/BattleView.h"

#include "battle/world/CMapManager.h"
#include "core/app/Stage.h"
#include "scene/BattleScene.h"
#include "scene/SceneManager.h"

void playOpeningCamera()
{
    const Rangle& strip = CMapManager::singleton()->getPushArena();
    // The target is the strip's middle: y 10 and h 6 give 13.
    if (BattleScene* scene = SceneManager::GetInstance()->GetBattleScene())
        scene->runCameraAndZoom(0, strip.y + strip.h / 2);
}

void closeBattleScene()
{
    if (BattleScene* scene = SceneManager::GetInstance()->GetBattleScene())
        scene->ResetAll();
    Stage::singleton()->removeAllChildren();
    SceneManager::GetInstance()->DeleteBattleScene();
}
