// The older building list that every player record keeps, and what it answers.
#include "player/PlayerBase.h"

#include "data/legacy/StaticDB.h"
#include "player/legacy/GameObject.h"
#include "player/legacy/GameObjectManager.h"
#include "scene/BattleScene.h"
#include "scene/SceneManager.h"
#include "scene/SelfScene.h"

#include <algorithm>

namespace
{
constexpr int kAdvancedStatusOfHeroes = 3;
constexpr uint8_t kHeroSubTypes[] = {2, 3, 5};

// The kind is tested before the subtype, so a building of another kind with the same subtype
// number does not count.
bool holdsResource(const Building& building)
{
    const T_BuildInfo* info = building.GetInfo();
    if (!info || info->kind != T_BuildInfo::kProduction)
        return false;
    const uint8_t sub = info->subType;
    return sub == E_Building_GoldStore || sub == E_Building_ElixirStore || sub == E_Building_GoldMine ||
           sub == E_Building_ElixirPump;
}

// A missing row and a type that the row does not list both mean that none are allowed.
int allowedBy(const T_BuildLvlInfo* record, unsigned short type)
{
    if (!record)
        return 0;
    const auto allowed = record->allowedNumbers.find(type);
    return allowed == record->allowedNumbers.end() ? 0 : allowed->second;
}
} // namespace

Building* PlayerBase::GetBuilding(int id) const
{
    const auto building = m_buildings.find(id);
    return building == m_buildings.end() ? nullptr : building->second;
}

// The manager owns the buildings, so each is destroyed through it before the map forgets the
// pointers. The city centre is cleared as well, or the limits below could read a destroyed
// building.
void PlayerBase::_initBuilding()
{
    for (const auto& [id, building] : m_buildings)
        GameObjectManager::Instance()->DestoryObject(building);
    m_buildings.clear();
    m_cityCenter = nullptr;
}

void PlayerBase::PickUpGameObject(GameObject* object, bool picked)
{
    m_pickedObject = object;
    m_isPicked = picked;
}

int PlayerBase::GetBuildingNumByIdLvl(unsigned short type, unsigned char level) const
{
    if (!StaticDB::singleton()->GetBuildInfo(type))
        return 0;
    int count = 0;
    for (const auto& [id, building] : m_buildings)
    {
        const T_BuildInfo* info = building ? building->GetInfo() : nullptr;
        if (!info || building->GetLvl() < level)
            break;
        if (info->countedId() == type)
            ++count;
    }
    return count;
}

int PlayerBase::GetBuildingNumByID(unsigned short type) const
{
    // No level is below 0, so the level test excludes nothing here.
    return GetBuildingNumByIdLvl(type, 0);
}

int PlayerBase::GetBuildingMaxNumByID(unsigned short type) const
{
    // The allowance follows the present level of the city centre, so it can change when the centre
    // is upgraded.
    return m_cityCenter ? allowedBy(m_cityCenter->GetLvlInfo(), type) : 0;
}

int PlayerBase::GetBuildingLimitNumByID(unsigned short type) const
{
    if (!m_cityCenter)
        return 0;
    const StaticDB* tables = StaticDB::singleton();
    // The same lookup as above, but in the row for the level that the tables give instead of the
    // centre's present one. If the present row allows 2 of a type and that row allows 5, the
    // maximum is 2 and the limit 5.
    return allowedBy(tables->GetBuildLvlInfo(m_cityCenter->GetBaseID(), tables->GetCityCenterLevel()), type);
}

int PlayerBase::GetBuildingStorage(int id) const
{
    const Building* building = GetBuilding(id);
    // The fraction is dropped, so a store of 99.8 reads as 99. An unknown id or a building that
    // holds no resource reads as 0, not as the -1 that a store starts with.
    return building && holdsResource(*building) ? static_cast<int>(building->GetStore()) : 0;
}

void PlayerBase::GetBuildingBindHerosValue(Building*, int& first, int& second, int& third) const
{
    first = second = third = 0;
}

void PlayerBase::_reFlashBuildingBindHerosNode(Building* building)
{
    const T_BuildInfo* info = building ? building->GetInfo() : nullptr;
    if (!info || info->kind != T_BuildInfo::kHeroBound ||
        std::find(std::begin(kHeroSubTypes), std::end(kHeroSubTypes), info->subType) == std::end(kHeroSubTypes))
        return;
    SceneManager* scenes = SceneManager::GetInstance();
    // The main player's buildings are looked up in the player's own scene, those of any other kind
    // of player in the battle scene. The casts give both branches one type, and the scene may be
    // null.
    BaseScene* scene = GetKind() == Kind::Main ? static_cast<BaseScene*>(scenes->GetSelfScene())
                                               : static_cast<BaseScene*>(scenes->GetBattleScene());
    if (!scene)
        return;
    if (INode* node = scene->GetBuildingNode(building))
        scene->SetAdvancedStatus(node, kAdvancedStatusOfHeroes, 0, 0, 0);
}

// Adds a store's capacity to the player's limits, or takes it back. The amount comes from the
// present level row, so a level change needs a call with false before it and one with true after
// it. If a store went from 1000 to 1500 first, taking back 1500 and adding 1500 would leave the
// limit 500 short.
void PlayerBase::ApplyBuildingAttri(int id, bool apply)
{
    const Building* building = GetBuilding(id);
    const T_BuildInfo* info = building ? building->GetInfo() : nullptr;
    if (!info || info->kind != T_BuildInfo::kProduction || !building->GetLvlInfo())
        return;
    const int capacity = apply ? building->GetLvlInfo()->capacity : -building->GetLvlInfo()->capacity;
    // Mines and pumps pass the kind test too, but their capacity leaves the player's limits alone.
    if (info->subType == E_Building_GoldStore)
        ModifyMaxMoney(capacity);
    else if (info->subType == E_Building_ElixirStore)
        ModifyMaxCrystal(capacity);
}
