#include "player/OtherPlayers.h"

#include "scene/BattleScene.h"
#include "scene/SceneManager.h"

ChoosePlayer* GetChoosePlayer()
{
    static auto* player = new ChoosePlayer();
    return player;
}

DungePlayer* GetDungePlayer()
{
    static auto* player = new DungePlayer();
    return player;
}

void ChoosePlayer::ResetAll()
{
    if (BattleScene* scene = SceneManager::GetInstance()->GetBattleScene())
        scene->ResetAll();
    PlayerBase::ResetAll();
}

void DungePlayer::ResetAll()
{
    SceneManager::GetInstance()->DeleteBattleScene();
    PlayerBase::ResetAll();
}
