/*
 * Checks which buildings GameAIManager collects for its walkers and how many random numbers it
 * draws in sending one on. The fixture puts buildings into the main player's list, and the test
 * gives each type a row in StaticDB. The manager is a singleton, so each test sets the current
 * home before it calls anything else.
 */
#include "data/legacy/StaticDB.h"
#include "player/Player.h"
#include "player/legacy/GameObject.h"
#include "scene/nodes/GameAIManager.h"
#include "scene/nodes/INode.h"
#include "support/UITest.h"

#include <cstdlib>

namespace
{

class WalkerBuildings : public UITest
{
protected:
    // The player's list holds bare pointers into m_buildings. This body runs before the members
    // are destroyed, so the list is emptied while the buildings still exist.
    ~WalkerBuildings() override { GetMainPlayer()->GetBuildingList().clear(); }

    Building* list(int id, unsigned short type)
    {
        Building* building = m_buildings.emplace_back(std::make_unique<Building>()).get();
        building->SetBaseID(type);
        building->SetID(id);
        GetMainPlayer()->GetBuildingList()[id] = building;
        return building;
    }

private:
    std::vector<std::unique_ptr<Building>> m_buildings;
};

} // namespace

TEST_F(WalkerBuildings, WalkersVisitTheHomesBuildingsButWallsLodgesAndUnknownOnes)
{
    constexpr unsigned short kMine = 50;
    constexpr unsigned short kWall = 51;
    constexpr unsigned short kLodge = 52;
    constexpr unsigned short kHall = 53;
    StaticDB* tables = StaticDB::singleton();
    tables->AddBuildInfo({kMine, 0, 5, T_BuildInfo::kProduction, 0});
    tables->AddBuildInfo({kWall, 0, 5, 4, 0});
    // The lodge and the hall are of the same kind and differ in the last value alone, 4 against 2,
    // which is what keeps the lodge out.
    tables->AddBuildInfo({kLodge, 0, 5, T_BuildInfo::kHeroBound, 4});
    tables->AddBuildInfo({kHall, 0, 5, T_BuildInfo::kHeroBound, 2});

    Building* hall = list(9, kHall);
    list(4, kWall);
    Building* mine = list(2, kMine);
    list(5, kLodge);
    list(7, 999);

    GameAIManager* walkers = GameAIManager::Instance();
    walkers->setCurrHome(GetMainPlayer());
    walkers->getBuildingFromHome();
    // The order is that of the ids, 2 and then 9, although the hall was added first. The type 999
    // has no row in the table.
    EXPECT_THAT(walkers->GetBuildings(), testing::ElementsAre(mine, hall));

    // The list is collected again only when its size has changed.
    GetMainPlayer()->GetBuildingList().erase(2);
    // One out and one in leaves five entries, so the old result stands, with a mine that is no
    // longer listed.
    GetMainPlayer()->GetBuildingList()[3] = hall;
    walkers->getBuildingFromHome();
    EXPECT_THAT(walkers->GetBuildings(), testing::ElementsAre(mine, hall));
    list(1, kMine);
    walkers->getBuildingFromHome();
    // Now six entries: the new mine under 1 and the hall under both 3 and 9 count, the other three
    // do not.
    EXPECT_EQ(walkers->GetBuildings().size(), 3u);
}

// Sending a walker on draws once from the generator (and again only for a building to visit); no path is laid, yet
// every path counts as laid.
TEST_F(WalkerBuildings, SendingAWalkerOnDrawsItsWayAndLaysNoPath)
{
    GameAIManager* walkers = GameAIManager::Instance();
    walkers->setCurrHome(nullptr);
    srand48(5);
    lrand48();
    const long second = lrand48();
    srand48(5);
    walkers->nextBuilding(nullptr, nullptr);
    // The seed is set again, so the next number equals the second of the sequence just if
    // nextBuilding has drawn exactly one.
    EXPECT_EQ(lrand48(), second);
    EXPECT_TRUE(walkers->appendPath({0, 0}, {10, 10}, nullptr, 1));
}
