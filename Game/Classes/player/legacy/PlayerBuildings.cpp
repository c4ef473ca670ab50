// The main player's older building operations and the server replies that change its building list.
#include "player/Player.h"

#include "city/CCityBuildManager.h"
#include "data/legacy/StaticDB.h"
#include "net/CoreRequests.h"
#include "net/MessageReader.h"
#include "player/OtherPlayers.h"
#include "player/legacy/GameObject.h"
#include "player/legacy/GameObjectManager.h"
#include "scene/SceneManager.h"
#include "scene/SelfScene.h"
#include "scene/nodes/GameAIManager.h"
#include "ui/controls/D_Label.h"
#include "ui/frames/ShopFrame.h"
#include "ui/frames/hud/GameFrame.h"

#include <algorithm>

namespace
{
SelfScene* ownScene()
{
    return SceneManager::GetInstance()->GetSelfScene();
}

// A building without an info record counts as no store at all, so callers need no check of their
// own before asking.
bool isStoreOf(const Building& building, int subType)
{
    const T_BuildInfo* info = building.GetInfo();
    return info && info->kind == T_BuildInfo::kProduction && info->subType == subType;
}

// The fields that a building-info record and a created building share.
void setUpBuilding(Building& building, int id, unsigned short x, unsigned short y, uint8_t level, int seconds)
{
    building.SetPos(x, y);
    building.SetLvl(level);
    // The id has to be in place before the building goes to _addBuilding, because both callers
    // look it up by that id straight afterwards.
    building.SetID(id);
    building.StartTimer(static_cast<float>(seconds), seconds);
    // Zero seconds means that no work is left, so the building can be used at once; with any other
    // time it stays unusable.
    building.SetUsable(seconds == 0);
    building.SetCollectable(false);
    building.SetProduceTimer(0);
}
} // namespace

void Player::_buildingUpdate(float seconds)
{
    for (const auto& [id, building] : GetBuildingList())
    {
        // The timer step comes first, so that the two scene calls below draw the building as it
        // stands after this tick.
        building->Update(seconds);
        ownScene()->UpdateBuildingProgress(building);
        ownScene()->SetBuildingGainres(building);
    }
}

// Spreads an amount over the stores of one subtype in list order, each taking what it can and
// passing on the rest. With a delta of 500 and two stores of capacity 300 that hold 200 and 0, the
// first fills to 300 and passes on 400, the second fills to 300, and the last 100 is dropped.
void Player::_ModifyBuildingProduceStore(int storeSubType, int amount, bool isDelta)
{
    // A new total is turned into a difference from what the player holds: a total of 1200 against
    // 1000 held gives 200. The call must therefore come before the player's own total is changed,
    // or the difference would be 0. A subtype other than the gold store is measured against
    // crystal.
    if (!isDelta)
        amount -= storeSubType == E_Building_GoldStore ? GetMoney() : GetCrystal();
    for (const auto& [id, building] : GetBuildingList())
    {
        if (amount == 0)
            return;
        const T_BuildLvlInfo* level = building->GetLvlInfo();
        if (!building->GetInfo() || !level)
            return;
        if (!isStoreOf(*building, storeSubType))
            continue;
        const int store = static_cast<int>(building->GetStore());
        int newStore = 0;
        if (amount > 0)
        {
            // A full store is passed over, and one that holds more than its capacity is not cut
            // down to it.
            if (store >= level->capacity)
                continue;
            newStore = std::min(store + amount, level->capacity);
        }
        else
        {
            if (store <= 0)
                continue;
            newStore = std::max(store + amount, 0);
        }
        // What this store could not take or give goes to the next one. A store of 100 with an
        // amount of -250 drops to 0 and leaves -150.
        amount = store + amount - newStore;
        building->SetStore(static_cast<float>(newStore));
        building->SetCollectable(false);
        building->SetProduceTimer(0);
        ownScene()->UdataBuildingCapacity(building);
    }
}

// Only sends the request. The building stays as it is until RespCancelBuild handles the answer.
void Player::CancleBuilding(int id)
{
    RequestCancelBuild(id);
}

void Player::SpeedBuilding(int id)
{
    RequestSpeedBuild(id);
}

void Player::ChangeBuilding(int id, unsigned short target)
{
    RequestChangeBuilding(id, target);
}

void Player::FillStorageCredit(short type, int amount)
{
    RequestFillStorageCredit(type, amount);
}

// The building stays in the list for now; Server_RespDelBuilding removes it or starts its
// demolition timer.
void Player::DelBuilding(unsigned id, int mode)
{
    RequestDelBuilding(static_cast<int>(id), mode);
}

void Player::MoveEndGameObject(GameObject* object, unsigned short x, unsigned short y)
{
    // A drop on the cell where the building already stands ends here, so it sends no request.
    if (!object || object->GetType() != E_GameObject_Building || (object->GetX() == x && object->GetY() == y))
        return;
    // The building takes its new place at once, without waiting for the server to answer the
    // request.
    object->SetPos(x, y);
    RequestMoveBuild(object->GetID(), x, y);
    GameAIManager::Instance()->setLastMovedBuilding(object->GetID());
}

int Player::GetBuildingQueueNum()
{
    const CCityBuildManager* city = GetBuildManager();
    return city ? static_cast<int>(city->getBuildingQueue().size()) : 0;
}

// Takes the first cost above zero in the order gold, elixir, gems. For gold and elixir the balance
// is what would remain after paying. A gem price returns early with a balance of 0, whatever the
// player holds, so the caller has to compare the gems itself. A type and level without a record
// give a default T_PayInfo.
T_PayInfo Player::GetPayInfoBuilding(unsigned short type, unsigned char level) const
{
    T_PayInfo pay;
    const T_BuildLvlInfo* record = StaticDB::singleton()->GetBuildLvlInfo(type, level);
    if (!record)
        return pay;
    if (record->goldCost > 0)
        pay = {E_Pay_Gold, record->goldCost, GetMoney() - record->goldCost, 0};
    else if (record->elixirCost > 0)
        pay = {E_Pay_Elixir, record->elixirCost, GetCrystal() - record->elixirCost, 0};
    else if (record->gemCost > 0)
        return {E_Pay_Gems, record->gemCost, 0, 0};
    // A negative balance is the shortfall, and its positive amount is priced in gems: a cost of
    // 1000 with 700 held gives -300, so 300 is exchanged.
    if (pay.balance < 0)
        pay.gemPrice = ProduceExchange(-pay.balance, pay.payType);
    return pay;
}

// The first record that allows the type wins, so the result is the lowest city centre level only
// as long as the table is walked in rising order. 0 means that no level allows it.
int Player::GetLimitLvl(unsigned short type) const
{
    for (const auto& [level, record] : StaticDB::singleton()->GetCityCenterLvlInfos())
        if (record->allowedNumbers.contains(type))
            return level;
    return 0;
}

// A building that is still under construction or being upgraded is not usable and so fails here,
// as does one at its top level.
bool Player::CheckUpgradeBuilding(const Building* building) const
{
    return building && building->IsUsable() && building->GetInfo() &&
           building->GetLvl() < building->GetInfo()->maxLevel;
}

bool Player::CheckChangeBuilding(const Building* building) const
{
    return building && building->IsUsable() && building->GetLvlInfo() && !building->GetLvlInfo()->changeTargets.empty();
}

bool Player::CheckBuildMove(const Building* building) const
{
    return building && building->GetInfo() && building->GetInfo()->kind != T_BuildInfo::kFixed;
}

// Returns the first dependency that the player's buildings do not meet, or null when all are met.
// A null record also gives null, so the caller must check the record itself. The result points
// into the record and lasts no longer than its dependencies do.
const std::pair<int32_t, int32_t>* Player::CheckBuildingDepend(const T_BuildLvlInfo* record) const
{
    if (!record)
        return nullptr;
    for (const auto& dependency : record->dependencies)
    {
        // One building is enough, and a higher level also counts: a dependency of {5, 3} is met by
        // any building with base id 5 at level 3 or above.
        const bool isMet = std::any_of(GetBuildingList().begin(), GetBuildingList().end(), [&](const auto& listed) {
            return listed.second->GetBaseID() == dependency.first && listed.second->GetLvl() >= dependency.second;
        });
        if (!isMet)
            return &dependency;
    }
    return nullptr;
}

// The handlers call this after they change a building's level, timer or usable state, so that the
// scene calls read the new values.
void Player::UpdateBuildingInfo(Building* building)
{
    SelfScene* scene = ownScene();
    scene->UpdateBarrackSpace(building);
    scene->UpdateHeroSiteSpace(building);
    scene->UpdatePropRoomSpace(building);
    scene->UpdateRacingFight(building);
    // The tip buttons belong to the picked building, so a change to another one leaves them alone.
    if (g_pGameFrame && GetPickedObject() == building)
        g_pGameFrame->RefreshTipBtn(false);
}

void Player::_callBackGainresBuilding(D_Label* label)
{
    LabelManager::Instance()->Destory(label);
}

void Player::_callBackDelteBuilding(D_Label* label, GameObject* object)
{
    // The list entry goes first, while the object's id can still be read; after the destruction
    // the list would hold a dangling pointer.
    if (object)
        GetBuildingList().erase(object->GetID());
    GameObjectManager::Instance()->DestoryObject(object);
    LabelManager::Instance()->Destory(label);
}

void Player::Server_RespBuildingInfo(const char* frame)
{
    const MessageReader msg(frame);
    // Each 16-byte record holds the seconds left at 0, the store at 4, x at 8, y at 10, the id at
    // 12, the base id at 14 and the level at 15.
    for (const MessageReader record : msg.records(/*first*/ 24, /*size*/ 16, /*count*/ msg.i16(6)))
    {
        auto* building = static_cast<Building*>(
            GameObjectManager::Instance()->CreateObject(E_GameObject_Building, /*base id*/ record.u8(14)));
        // A record whose object cannot be created is skipped, and the records after it are still
        // read.
        if (!building)
            continue;
        // The level is capped at the highest one that the building's info knows: 12 with a maximum
        // of 10 becomes 10.
        const uint8_t level = static_cast<uint8_t>(std::min<int>(record.u8(15), building->GetInfo()->maxLevel));
        setUpBuilding(*building, record.u16(12), record.u16(8), record.u16(10), level, record.i32(0));
        building->SetStore(static_cast<float>(record.i32(4)));
        // The insert may keep nothing; a building that the list did not take would otherwise never be destroyed.
        if (!_addBuilding(building, false) || GetBuilding(building->GetID()) != building)
            GameObjectManager::Instance()->DestoryObject(building);
    }
}

void Player::RespCancelBuild(int id)
{
    Building* building = GetBuilding(id);
    if (!building)
        return;
    // Above level 0 the cancelled work was an upgrade, so the building stays and is usable at its
    // old level. At level 0 it was never finished and goes away altogether.
    if (building->GetLvl() > 0)
    {
        building->SetUsable(true);
        building->StartTimer(0, 0);
        UpdateBuildingInfo(building);
    }
    else
    {
        GetBuildingList().erase(id);
        GameObjectManager::Instance()->DestoryObject(building);
        ShopFrame::singleton()->RefreshBuildNum(false);
    }
    UpdatePlayerData(E_UpdatePlayerType::BuildingQueue, 0, 0);
}

void Player::Server_RespGainresBuilding(const char* frame)
{
    const MessageReader msg(frame);
    Building* building = GetBuilding(msg.i32(4));
    if (!building)
        return;
    // The amount in the message replaces the store outright; nothing is subtracted from the old
    // value.
    building->SetStore(static_cast<float>(msg.i32(8)));
    building->SetCollectable(false);
    building->SetProduceTimer(0);
    if (g_pGameFrame)
        g_pGameFrame->RefreshTipBtn(false);
    ownScene()->SetBuildingGainres(building);
    ownScene()->UdataBuildingCapacity(building);
}

// Serves both new and known buildings. A known id is updated in place and keeps its position,
// since x and y are read only for a building that is created here.
void Player::Server_RespCreateBuilding(const char* frame)
{
    const MessageReader msg(frame);
    const int id = msg.i32(12);
    const int seconds = msg.i32(16);
    if (Building* building = GetBuilding(id))
    {
        // Kept from before SetLvl, so that the node is replaced only when the level really changed
        // and no time is left. While the timer runs, the old node stays.
        const uint8_t oldLevel = building->GetLvl();
        building->SetLvl(msg.u8(8));
        building->StartTimer(static_cast<float>(seconds), seconds);
        building->SetUsable(seconds == 0);
        if (building->IsUsable() && building->GetLvl() != oldLevel)
        {
            ownScene()->ReplaceBuilding(building, ownScene()->GetBuildingNode(building));
            ownScene()->UdataBuildingCapacity(building);
        }
        UpdateBuildingInfo(building);
    }
    else if (auto* created =
                 static_cast<Building*>(GameObjectManager::Instance()->CreateObject(E_GameObject_Building, msg.u16(4))))
    {
        setUpBuilding(*created, id, msg.u16(20), msg.u16(22), msg.u8(8), seconds);
        // A building that did not end up in the list under its id has no other owner here, so it
        // is destroyed at once.
        if (!_addBuilding(created, true) || GetBuilding(id) != created)
            GameObjectManager::Instance()->DestoryObject(created);
    }
    UpdatePlayerData(E_UpdatePlayerType::BuildingQueue, 0, 0);
}

void Player::Server_RespBuildCompleted(const char* frame)
{
    const MessageReader msg(frame);
    const int id = msg.i32(4);
    Building* building = GetBuilding(id);
    if (!building)
        return;
    // The two ApplyBuildingAttri calls stand on either side of the level change: the one with
    // false runs at the old level, the one with true at the new. Moving SetLvl out from between
    // them would make both work on the same level.
    ApplyBuildingAttri(id, false);
    building->StartTimer(0, 0);
    building->SetUsable(true);
    // The level is not read from the message but counted up from the current one, so each
    // completion message adds exactly one.
    building->SetLvl(static_cast<uint8_t>(building->GetLvl() + 1));
    UpdateBuildingInfo(building);
    ApplyBuildingAttri(id, true);
    const T_BuildInfo* info = building->GetInfo();
    constexpr uint8_t kHeroAltarSubType = 4;
    // The level is read after the increment, so 1 means a first construction and not an upgrade.
    const bool isNewAltar =
        info && info->kind == T_BuildInfo::kHeroBound && info->subType == kHeroAltarSubType && building->GetLvl() == 1;
    // A new altar skips the whole node replacement below, and so does a building without a node in
    // the scene; the level and attribute changes above stand in both cases.
    if (!isNewAltar)
        if (INode* node = ownScene()->GetBuildingNode(building))
        {
            ownScene()->ReplaceBuilding(building, node);
            ownScene()->UdataBuildingCapacity(building);
            _reFlashBuildingBindHerosNode(building);
            ownScene()->RefreshSelectedStatus(building);
            if (building == GetCityCenter())
                ShopFrame::singleton()->RefreshBuildNum(true);
        }
    UpdatePlayerData(E_UpdatePlayerType::BuildingQueue, 0, 0);
}

void Player::Server_RespRepairBuildComplete(const char* frame)
{
    const MessageReader msg(frame);
    Building* building = GetBuilding(msg.i32(4));
    if (!building)
        return;
    const int seconds = msg.i32(8);
    building->StartTimer(static_cast<float>(seconds), seconds);
    building->SetUsable(seconds == 0);
    // The timer and usable state are already set by now; without a node only the refreshes are
    // left out.
    if (ownScene()->GetBuildingNode(building))
    {
        UpdatePlayerData(E_UpdatePlayerType::BuildingQueue, 0, 0);
        UpdateBuildingInfo(building);
    }
}

void Player::Server_RespDelBuilding(const char* frame)
{
    const MessageReader msg(frame);
    const int id = msg.i32(4);
    const int seconds = msg.i32(8);
    if (Building* building = GetBuilding(id))
    {
        // Time left means that the demolition has just begun: the building stays listed but
        // unusable. With no time left it is removed for good.
        if (seconds > 0)
        {
            building->SetUsable(false);
            building->StartTimer(static_cast<float>(seconds), seconds);
            UpdateBuildingInfo(building);
        }
        else
        {
            GetBuildingList().erase(id);
            // Compared before the destruction, since the pointer must not be used as a building
            // afterwards.
            const bool wasPicked = GetPickedObject() == building;
            GameObjectManager::Instance()->DestoryObject(building);
            if (wasPicked)
            {
                // Clears the pick, which would otherwise still refer to the destroyed building.
                // The qualified name calls the base version directly, without virtual dispatch.
                PlayerBase::PickUpGameObject(nullptr, false);
                if (g_pGameFrame)
                    g_pGameFrame->RefreshTipBtn(false);
            }
        }
    }
    UpdatePlayerData(E_UpdatePlayerType::BuildingQueue, 0, 0);
}
