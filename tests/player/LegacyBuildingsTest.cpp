/*
 * Exercises a player's building list, the object manager behind it and the building tables, with
 * server replies handed straight to the player's handlers and requests read back as bytes. The
 * fixture fills the tables with a small set of types, and tests then place buildings through
 * list(), because the building reply leaves the list empty. From there they check counts, limits,
 * production, the spread of gold over the stores, plunder and requests. Player, manager and tables
 * come from shared accessors, so the fixture calls Init and object counts are compared with one
 * taken beforehand.
 */
#include "PlayerDataTest.h"
#include "data/legacy/StaticDB.h"
#include "player/OtherPlayers.h"
#include "player/Player.h"
#include "player/legacy/GameObject.h"
#include "player/legacy/GameObjectManager.h"

using testing::ElementsAre;

namespace
{
constexpr unsigned short kGoldStore = 30;
constexpr unsigned short kElixirStore = 31;
constexpr unsigned short kGoldMine = 32;
constexpr unsigned short kBigGoldStore = 33; // counted as a gold store
constexpr unsigned short kCityCenter = 40;

class LegacyBuildingsTest : public PlayerDataTest
{
protected:
    LegacyBuildingsTest()
    {
        give("global", R"(<global><setting ForceMax="10"/></global>)");
        // Init empties the building list, so a building listed earlier on the shared player does
        // not carry over.
        player.Init();
        StaticDB* tables = StaticDB::singleton();
        // The second value is the type under which a building is counted, 0 when it stands for
        // itself.
        tables->AddBuildInfo({kGoldStore, 0, 5, T_BuildInfo::kProduction, E_Building_GoldStore});
        tables->AddBuildInfo({kElixirStore, 0, 5, T_BuildInfo::kProduction, E_Building_ElixirStore});
        tables->AddBuildInfo({kGoldMine, 0, 5, T_BuildInfo::kProduction, E_Building_GoldMine});
        tables->AddBuildInfo({kBigGoldStore, kGoldStore, 5, T_BuildInfo::kProduction, E_Building_GoldStore});
        tables->AddBuildInfo({kCityCenter, 0, 3, T_BuildInfo::kFixed, 1});
        for (unsigned short store : {kGoldStore, kElixirStore, kBigGoldStore})
            tables->AddBuildLvlInfo(store, 1, storeLevel(100));
        T_BuildLvlInfo mine = storeLevel(500);
        mine.producePerHour = 3600; // 5 in each step of five seconds
        mine.goldCost = 250;
        mine.dependencies = {{kCityCenter, 2}};
        tables->AddBuildLvlInfo(kGoldMine, 1, mine);
        T_BuildLvlInfo centre;
        // These numbers drive GetLimitLvl: it gives 1 for the gold store, listed from centre level
        // 1, 2 for the mine, listed from level 2, and 0 for the elixir store, which neither level
        // lists.
        centre.allowedNumbers = {{kGoldStore, 2}};
        tables->AddBuildLvlInfo(kCityCenter, 1, centre);
        centre.allowedNumbers = {{kGoldStore, 3}, {kGoldMine, 1}};
        tables->AddBuildLvlInfo(kCityCenter, 2, centre);
        // This tells the tables which type is the centre. It gives the player no centre, so the
        // allowed number of gold stores still reads 0.
        tables->SetCityCenter(kCityCenter, 2);
    }

    static T_BuildLvlInfo storeLevel(int capacity)
    {
        T_BuildLvlInfo level;
        level.capacity = capacity;
        return level;
    }

    // Lists a building at level 1, as a server reply would if the list kept what it is given.
    Building* list(PlayerBase& owner, int id, unsigned short type, float store)
    {
        // The type must have a row in the tables: CreateObject returns null for an unknown
        // building type, and the calls below would then go through a null pointer.
        auto* building =
            static_cast<Building*>(GameObjectManager::Instance()->CreateObject(E_GameObject_Building, type));
        building->SetID(id);
        // Level 1 is the level that has a row for the stores and the mine, and that row supplies
        // the capacity and the production rate.
        building->SetLvl(1);
        building->SetStore(store);
        owner.GetBuildingList()[id] = building;
        return building;
    }

    // Bound before the constructor body runs, which already calls Init through it.
    Player& player = *GetMainPlayer();
};
} // namespace

TEST_F(LegacyBuildingsTest, TheEmptyListAnswersNothing)
{
    EXPECT_EQ(player.GetBuildingCount(), 0);
    EXPECT_EQ(player.GetBuilding(1), nullptr);
    EXPECT_EQ(player.GetBuildingNumByID(kGoldStore), 0);
    EXPECT_EQ(player.GetBuildingMaxNumByID(kGoldStore), 0);
    EXPECT_EQ(player.GetBuildingLimitNumByID(kGoldStore), 0);
    EXPECT_EQ(player.GetBuildingStorage(1), 0);
    // The comparison is by address: the result points at the unmet dependency inside the table
    // row, not at a copy.
    EXPECT_EQ(player.CheckBuildingDepend(StaticDB::singleton()->GetBuildLvlInfo(kGoldMine, 1)),
              &StaticDB::singleton()->GetBuildLvlInfo(kGoldMine, 1)->dependencies[0]);
    EXPECT_EQ(player.CheckBuildingDepend(nullptr), nullptr);
    EXPECT_EQ(player.GetLimitLvl(kGoldMine), 2);
    EXPECT_EQ(player.GetLimitLvl(kGoldStore), 1);
    EXPECT_EQ(player.GetLimitLvl(kElixirStore), 0);

    // Type 99 has no row, so the cost, balance and gem price stay 0.
    const T_PayInfo none = player.GetPayInfoBuilding(99, 1);
    EXPECT_EQ(std::tuple(none.payType, none.cost, none.balance, none.gemPrice), std::tuple(2, 0, 0, 0));
    player.UpdateMoney(100);
    const T_PayInfo mine = player.GetPayInfoBuilding(kGoldMine, 1);
    // The balance is what would remain after paying: 100 - 250 = -150. The gem price is above 0
    // because gold is short.
    EXPECT_EQ(std::tuple(mine.payType, mine.cost, mine.balance), std::tuple(2, 250, -150));
    EXPECT_GT(mine.gemPrice, 0);
}

TEST_F(LegacyBuildingsTest, TheManagerMakesOnlyKnownKindsAndDestroysOnlyWhatItHolds)
{
    GameObjectManager* objects = GameObjectManager::Instance();
    // The manager is shared and may already hold objects, so the checks are relative to this
    // count.
    const size_t before = objects->GetObjectCount();
    EXPECT_EQ(objects->CreateObject(E_GameObject_Building, 999), nullptr);
    EXPECT_EQ(objects->CreateObject(E_GameObject_Soldier, 999), nullptr);
    // A known type does not help when the kind itself is unknown. Buildings and soldiers also need
    // a table row, while magic accepts the id 999 without one.
    EXPECT_EQ(objects->CreateObject(E_GameObjectType(4), kGoldStore), nullptr);
    GameObject* magic = objects->CreateObject(E_GameObject_Magic, 999);
    ASSERT_NE(magic, nullptr);
    EXPECT_EQ(magic->GetType(), E_GameObject_Magic);
    EXPECT_EQ(magic->GetBaseID(), 999);
    auto* store = static_cast<Building*>(objects->CreateObject(E_GameObject_Building, kGoldStore));
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetInfo()->subType, E_Building_GoldStore);
    // A new building holds -1 until a store value is set, which tells it from an empty one at 0.
    EXPECT_EQ(store->GetStore(), -1.0f);
    // The three refused calls add nothing, so the count rises by the magic and the store alone.
    EXPECT_EQ(objects->GetObjectCount(), before + 2);

    EXPECT_TRUE(objects->DestoryObject(magic));
    // The manager no longer holds this pointer, so the second call must be refused rather than
    // destroy the object twice.
    EXPECT_FALSE(objects->DestoryObject(magic));
    // This object lives on the stack. Destroying it through the manager would be an error, so an
    // object it did not make must be refused.
    Corpse stranger;
    EXPECT_FALSE(objects->DestoryObject(&stranger));
    EXPECT_TRUE(objects->DestoryObject(store));
    EXPECT_EQ(objects->GetObjectCount(), before);
}

TEST_F(LegacyBuildingsTest, ABuildingCountsDownAfterARestartAndProducesInFiveSecondSteps)
{
    Building* mine = list(player, 1, kGoldMine, 0);
    mine->StartTimer(3, 3);
    std::vector<float> left;
    for (int step = 0; step < 3; ++step)
    {
        mine->Update(2);
        left.push_back(mine->GetTimeLeft());
    }
    // The first update after StartTimer leaves the 3 seconds alone, the second takes 2, and the
    // third stops at 0 instead of going to -1.
    EXPECT_THAT(left, ElementsAre(3, 1, 0));

    // Production ran alongside: 2 + 2 + 2 seconds made one step of 5 gold.
    EXPECT_EQ(mine->GetStore(), 5);
    // Of the 6 seconds, 5 paid for the step and 1 is carried over to the next.
    EXPECT_FLOAT_EQ(mine->GetProduceTimer(), 1);
    EXPECT_FALSE(mine->IsCollectable()) << "5 of 500 is below 5%";
    // With the carried second, each update passes one step: 5 + 4 * 5 = 25. That is exactly 5% of
    // 500, so the limit itself counts as collectable.
    for (int step = 0; step < 4; ++step)
        mine->Update(5);
    EXPECT_EQ(mine->GetStore(), 25);
    EXPECT_TRUE(mine->IsCollectable());

    mine->SetStore(498);
    // 498 + 5 would be 503, so the store is cut to the capacity of 500 and the carried second is
    // dropped.
    mine->Update(5);
    EXPECT_EQ(mine->GetStore(), 500);
    EXPECT_EQ(mine->GetProduceTimer(), 0);
}

TEST_F(LegacyBuildingsTest, AListedCityIsCountedAndMeasuredByTheCentre)
{
    list(player, 1, kGoldStore, 40.7f);
    list(player, 2, kBigGoldStore, 10);
    list(player, 3, kElixirStore, 5);
    list(player, 9, kGoldMine, 12);
    EXPECT_EQ(player.GetBuildingCount(), 4);
    EXPECT_EQ(player.GetBuildingNumByID(kGoldStore), 2) << "the alias counts under its target";
    EXPECT_EQ(player.GetBuildingNumByIdLvl(kGoldStore, 2), 0);
    // The fraction is cut, not rounded: 40.7 reads as 40.
    EXPECT_EQ(player.GetBuildingStorage(1), 40);
    EXPECT_EQ(player.GetBuildingStorage(9), 12);
    EXPECT_EQ(player.GetBuildingMaxNumByID(kGoldStore), 0) << "nothing sets the city centre";

    player.Init();
    EXPECT_EQ(player.GetBuildingCount(), 0);
    // After Init the lookup gives null, and the manager answers false to a null pointer.
    EXPECT_FALSE(GameObjectManager::Instance()->DestoryObject(player.GetBuilding(1)));
}

TEST_F(LegacyBuildingsTest, GoldChangesAreSpreadOverTheStoresInIdOrder)
{
    Building* first = list(player, 1, kGoldStore, 90);
    Building* elixir = list(player, 2, kElixirStore, 50);
    Building* second = list(player, 3, kBigGoldStore, 20);
    player.ModifyMoney(30); // 10 fill the first store, 20 go to the second
    // The elixir store lies between the two by id and must keep its 50.
    EXPECT_EQ(std::tuple(first->GetStore(), elixir->GetStore(), second->GetStore()), std::tuple(100, 50, 40));
    player.ModifyMoney(-120); // the first empties, the second gives the other 20
    EXPECT_EQ(std::tuple(first->GetStore(), second->GetStore()), std::tuple(0, 20));

    // A new balance moves the stores by its difference from the current gold.
    const int gold = player.GetMoney();
    // The difference is 5 whatever the balance was, and the first store, emptied above, has room
    // for all of it.
    player.UpdateMoney(gold + 5);
    EXPECT_EQ(first->GetStore(), 5);
}

TEST_F(LegacyBuildingsTest, PlunderIsTheScaledStoreOfEachResource)
{
    ChoosePlayer& raided = *GetChoosePlayer();
    list(raided, 1, kGoldStore, 100);
    // What a mine holds counts as gold too. Its fraction is cut before scaling: 51.9 becomes 51,
    // which gives 25.5.
    list(raided, 2, kGoldMine, 51.9f);
    list(raided, 3, kElixirStore, 30);
    raided.SetPlunderSacle(0.5f);
    EXPECT_EQ(raided.GetStorageMoney(), 75); // (int)(100 * 0.5 + (int)51.9 * 0.5)
    EXPECT_EQ(raided.GetStorageCrystal(), 15);
}

TEST_F(LegacyBuildingsTest, RepliesChangeOnlyListedBuildingsAndKeepNoStrayObject)
{
    const size_t objects = GameObjectManager::Instance()->GetObjectCount();
    MessageWriter info = serverFrame(1303, 24 + 2 * 16);
    // The reply announces two records of 16 bytes from offset 24, with the type at byte 14 of
    // each. Type 7 has no table row and the gold store has one, yet neither may be listed or leave
    // an object behind.
    info.i16(6, 2).u8(24 + 14, 7).u8(24 + 16 + 14, kGoldStore & 0xff).u16(24 + 16 + 12, 5);
    player.Server_RespBuildingInfo(info.data());
    EXPECT_EQ(player.GetBuildingCount(), 0);
    EXPECT_EQ(GameObjectManager::Instance()->GetObjectCount(), objects);

    Building* store = list(player, 4, kGoldStore, 10);
    store->SetCollectable(true);
    // Building 5 is not listed, so the reply must leave building 4 as it was.
    player.Server_RespGainresBuilding(serverFrame(1320, 12).i32(4, 5).i32(8, 99).data());
    EXPECT_EQ(store->GetStore(), 10);
    player.Server_RespGainresBuilding(serverFrame(1320, 12).i32(4, 4).i32(8, 0).data());
    EXPECT_EQ(store->GetStore(), 0);
    EXPECT_FALSE(store->IsCollectable());

    // A time above 0 starts a countdown and makes the building unusable until it is cancelled. A
    // time of 0, as in the last reply, takes it off the list at once.
    player.Server_RespDelBuilding(serverFrame(1326, 12).i32(4, 4).i32(8, 30).data());
    EXPECT_FALSE(store->IsUsable());
    EXPECT_EQ(store->GetTotalTime(), 30);
    player.RespCancelBuild(4);
    EXPECT_TRUE(store->IsUsable());
    EXPECT_EQ(store->GetTimeLeft(), 0);
    player.Server_RespDelBuilding(serverFrame(1326, 12).i32(4, 4).i32(8, 0).data());
    // The check asks the list and leaves the old pointer alone, since the building has been
    // removed.
    EXPECT_EQ(player.GetBuilding(4), nullptr);
}

TEST_F(LegacyBuildingsTest, BuildingRequestsCarryTheirArguments)
{
    Building* store = list(player, 4, kGoldStore, 10);
    // This move to 0, 0 sends nothing: the first request expected below is the move to 12, 13.
    player.MoveEndGameObject(store, 0, 0);
    player.MoveEndGameObject(store, 12, 13);
    player.CancleBuilding(4);
    player.SpeedBuilding(4);
    player.ChangeBuilding(4, 9);
    player.FillStorageCredit(1, 500);
    player.DelBuilding(4, 1);
    // Numbers go out with the low byte first: 0c00 and 0d00 are 12 and 13 as 16-bit values, and
    // f4010000 is 500.
    EXPECT_THAT(server.takeRequests(),
                ElementsAre("1313: 04000000 0c000d00", "1305: 04000000", "1311: 04000000", "1321: 04000000 09000000",
                            "1323: 01000000 f4010000 00000000", "1325: 04000000 01000000"));
    // The position changes as soon as the request goes out, without waiting for a reply.
    EXPECT_EQ(std::pair(store->GetX(), store->GetY()), (std::pair<unsigned short, unsigned short>(12, 13)));
    EXPECT_TRUE(player.CheckUpgradeBuilding(store));
    EXPECT_FALSE(player.CheckChangeBuilding(store));
    EXPECT_TRUE(player.CheckBuildMove(store));
    EXPECT_FALSE(player.CheckUpgradeBuilding(nullptr));
}
