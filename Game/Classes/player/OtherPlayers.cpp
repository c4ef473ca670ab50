/*
 * Keeps the opponents' records, each a single object behind its getter. Both resets deal with the
 * battle scene first and then let PlayerBase clear the shared values.
 */
#include "player/OtherPlayers.h"

#include "data/legacy/StaticDB.h"
#include "player/legacy/GameObject.h"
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

void ChoosePlayer::PickUpGameObject(GameObject* object)
{
    if (m_entranceMode == 0)
        PlayerBase::PickUpGameObject(object, false);
}

// Adds its totals to the stored amounts, which ResetAll puts back to 0; a second call without a
// reset adds to the first.
void ChoosePlayer::SetPlunderSacle(float scale)
{
    int gold = 0;
    int elixir = 0;
    for (const auto& [id, building] : GetBuildingList())
    {
        const T_BuildInfo* info = building->GetInfo();
        if (!info)
            break;
        if (info->kind != T_BuildInfo::kProduction)
            continue;
        // Contents are cut to whole units before scaling, and the sum is cut again after each
        // building: gold stores of 105 and 33 at scale 0.1 give 10, then 13.
        const float share = static_cast<float>(static_cast<int>(building->GetStore())) * scale;
        if (info->subType == E_Building_GoldStore || info->subType == E_Building_GoldMine)
            gold = static_cast<int>(static_cast<float>(gold) + share);
        else if (info->subType == E_Building_ElixirStore || info->subType == E_Building_ElixirPump)
            elixir = static_cast<int>(static_cast<float>(elixir) + share);
    }
    ModifyStorageMoney(gold);
    ModifyStorageCrystal(elixir);
}
