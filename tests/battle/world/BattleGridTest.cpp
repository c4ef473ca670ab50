// The grid, and how buildings, walls and deployments take their places on it.
#include "battle/units/LayChoice.h"
#include "battle/units/LayTroop.h"
#include "battle/world/CCell.h"
#include "data/city/PitConfigMgr.h"
#include "support/battle/BattleTest.h"
#include "support/battle/NullModel.h"

#include <tuple>

using namespace fixture;
using testing::ElementsAre;

namespace
{
// Remembers the ground effects that a unit's model is asked to show.
class GroundModel : public NullModel
{
public:
    // Keeps the id and position just as passed, so a test can compare whole effects in the order
    // they were asked for.
    unsigned playGroundEffect(int effectId, float x, float y) override
    {
        grounds.push_back({effectId, x, y});
        return 1;
    }

    std::vector<std::tuple<int, float, float>> grounds;
};
} // namespace

class BattleGrid : public BattleTest
{
protected:
    bool watches(CToy* toy, const CellPos& cell)
    {
        return world.map().isregCell(cell, dynamic_cast<ICellListener*>(toy));
    }

    // Asks the map about every cell in turn: the remainder of the index gives the column, the
    // quotient the row. Each true answer adds 1, so the result counts registered cells whatever
    // shape they form.
    int watchedCellCount(CToy* toy)
    {
        int count = 0;
        for (int index = 0; index < kGridSize * kGridSize; ++index)
            count += watches(toy, {index % kGridSize, index / kGridSize});
        return count;
    }
};

TEST_F(BattleGrid, ADeploymentMovesToTheFirstCellThatTakesIt)
{
    // autoPosteCell writes the cell it settles on back into its arguments, so the lambda works on
    // its own copy and returns that, or kNoCell when the map refuses.
    const auto deployAt = [this](CellPos cell) { return world.map().autoPosteCell(cell.x, cell.y) ? cell : kNoCell; };
    world.map().setMask({5, 5}, CMapManager::kBlockedWeight);
    world.map().setMask({4, 5}, CMapManager::kBlockedWeight);

    EXPECT_EQ(deployAt({13, 83}), (CellPos{13, 83}));
    EXPECT_EQ(deployAt({5, 5}), (CellPos{6, 5}));
    // Column 13 is the last of the deploy strip. A tap two columns beyond it is drawn back to the
    // edge, while one three columns beyond, at 16, is refused.
    EXPECT_EQ(deployAt({15, 9}), (CellPos{13, 9}));
    EXPECT_EQ(deployAt({16, 9}), kNoCell);
}

TEST_F(BattleGrid, ALayPositionLeavesBlockedCellsAndAvoidsWalls)
{
    const auto layAt = [this](CellPos cell) {
        world.map().getLayPos(cell);
        return cell;
    };
    world.map().setMask({20, 20}, CMapManager::kBlockedWeight);
    // The weight reads back as 127, the top of a signed byte. Merely cut to eight bits, 300 would
    // become 44 and the cell would look cheap to cross.
    world.map().setMask({20, 19}, 300);

    EXPECT_EQ(world.map().getWeights({20, 19}), 127);
    // From the blocked (20, 20) the position goes to (20, 21), not to the heavy (20, 19). A start
    // on the heavy cell itself stays there, because heavy is not blocked, and a column outside the
    // grid yields (0, 0).
    EXPECT_EQ(layAt({20, 20}), (CellPos{20, 21}));
    EXPECT_EQ(layAt({20, 19}), (CellPos{20, 19}));
    EXPECT_EQ(layAt({84, 3}), (CellPos{0, 0}));
}

TEST_F(BattleGrid, HeroesSpreadAlongTheDeployLine)
{
    CLayChoiceLine line;
    std::vector<int> rows;
    for (int tap = 0; tap < 12; ++tap)
        rows.push_back(line.getPushPos(13).y);
    // The rows swing out from 12 in steps of 3, first up and then down: 15, 9, 18, 6 and so on.
    // Ten taps use up the rows from 0 to 27, and further taps fall back to 12.
    EXPECT_THAT(rows, ElementsAre(12, 15, 9, 18, 6, 21, 3, 24, 0, 27, 12, 12));

    line.reset();
    EXPECT_EQ(line.getPushPos(16), (CellPos{10, 15}));
}

TEST_F(BattleGrid, ATroopEntersAtItsPaceOnEveryFifthDeployableCell)
{
    const CToy* hero = addHeroWithoutAI({.soldierId = kDummy, .soldierCount = 3}, kAttacker, {13, 40});
    std::vector<unsigned> released;
    for (int step = 0; step < 6; ++step)
    {
        world.step();
        released.push_back(hero->getPopSolider());
    }
    // One soldier leaves on the first step and another on every second step after it, until all
    // three are out.
    EXPECT_THAT(released, ElementsAre(1, 1, 2, 2, 3, 3));

    // Column 14 and beyond lie outside the deploy rectangle.
    EXPECT_EQ(hero->getMySoldier(0)->getPos(), (CellPos{13, 41}));
    EXPECT_EQ(hero->getMySoldier(1)->getPos(), (CellPos{12, 42}));
    EXPECT_EQ(hero->getMySoldier(2)->getPos(), (CellPos{11, 39}));
}

TEST_F(BattleGrid, AnArenaDefendersTroopEntersAtOnceAndInTheArenaScene)
{
    // No step follows the join, so the four soldiers counted below must have entered during the
    // join itself.
    const CToy* hero = world.join(world.makeHero({.soldierCount = 4}, kDefender, /*arena*/ true), {60, 40});

    ASSERT_EQ(hero->getPopSolider(), 4u);
    EXPECT_EQ(static_cast<NullModel*>(hero->getMySoldier(3)->getModel())->scene, eSceneType::Arena);
}

TEST_F(BattleGrid, AWholeTroopCanBeLaidOnTheFreeOnesOfNineCells)
{
    CToy* trap = world.addBuilding(kKennel, {1, 1});
    world.map().setMask({0, 2}, 50);
    world.map().setMask({2, 0}, CMapManager::kBlockedWeight);

    EXPECT_EQ(CLayTroopAll().layTroop(trap, 0, 0.0f, {}), 3u);
    // The third soldier shares (0, 0) with the first, so a cell that already holds a soldier can
    // still take another.
    EXPECT_THAT(world.map().getInside({0, 0}), ElementsAre(trap->getMySoldier(0), trap->getMySoldier(2)));
    EXPECT_EQ(trap->getMySoldier(1)->getPos(), (CellPos{2, 2}));
}

TEST_F(BattleGrid, ABuildingBlocksItsMaskUntilItFalls)
{
    CToy* store = world.addBuilding(kGoldStore, {10, 10});
    EXPECT_TRUE(world.map().checkCollision({11, 11}) && world.map().checkCollision({12, 12}));
    // The store takes up columns and rows 10 to 13 but blocks only 11 and 12. Units can walk its
    // rim, and yet the rim cells still list it as inside.
    EXPECT_TRUE(world.map().isFreeCell({10, 10}) && world.map().isFreeCell({13, 12}));
    EXPECT_THAT(world.map().getInside({10, 10}), ElementsAre(store));
    EXPECT_THAT(world.map().getInside({13, 13}), ElementsAre(store));
    EXPECT_EQ(world.map().getSpecialFlag(15, 8), eSPECIAL_FLAG::NearBuilding);
    EXPECT_EQ(world.map().getSpecialFlag(16, 8), eSPECIAL_FLAG::None);
    // The two measures differ for the same cell and are not interchangeable. The attack distance
    // of 4 agrees with the wider gap to the blocked cell (12, 12), which is 4 columns against 3
    // rows.
    EXPECT_EQ(store->getAttackDistance({16, 15}), 4);
    EXPECT_EQ(store->getDistance({16, 15}), 5);

    store->killSelf();
    EXPECT_TRUE(world.map().isFreeCell({11, 11}));
}

TEST_F(BattleGrid, AStoreSpillsItsLootAtMostOnceInTwentyFramesCountedFromTheBattlesStart)
{
    CToy* store = world.addBuilding(kGoldStore, {10, 10});
    auto* const model = new GroundModel;
    store->bindModel(model);
    for (int hit = 0; hit < 10; ++hit)
    {
        // These ten hits fall in the first ten frames, before twenty have passed, so none may
        // spill.
        store->onHit(-1, /*showText*/ false, nullptr);
        world.step();
    }
    EXPECT_TRUE(model->grounds.empty());

    world.step(20);
    for (int hit = 0; hit < 30; ++hit)
    {
        store->onHit(-1, /*showText*/ false, nullptr);
        // Steps only after odd hits, so the 30 hits span 15 frames and often share one. That is
        // less than the interval, which leaves room for a single spill.
        world.step(hit % 2);
    }
    // At the middle of the 2 x 2 mask that starts at (11, 11).
    EXPECT_EQ(model->grounds, (std::vector<std::tuple<int, float, float>>{{4005, 12.0f, 12.0f}}));
}

TEST_F(BattleGrid, AttackersSpreadByIdOverTheSidesThatFaceThem)
{
    const CToy* store = world.addBuilding(kGoldStore, {10, 10});
    // Each call adds a new dummy with its own id, so the order of the expectations matters: the
    // same start cell gives (10, 13) and then (10, 12). The point begins as kNoCell, which is what
    // an attacker standing on the building is left with.
    const auto pointFor = [&](const CellPos& from) {
        CellPos point = kNoCell;
        store->getAttackPoint(addDummy(kAttacker, from), point);
        return point;
    };
    EXPECT_EQ(pointFor({5, 11}), (CellPos{10, 13}));
    EXPECT_EQ(pointFor({5, 11}), (CellPos{10, 12}));
    EXPECT_EQ(pointFor({20, 5}), (CellPos{13, 12})) << "the last of the bottom and right sides";
    EXPECT_EQ(pointFor({12, 20}), (CellPos{13, 13}));
    EXPECT_EQ(pointFor({11, 11}), kNoCell);
}

TEST_F(BattleGrid, AWallCostsItsRemainingHpAndLessOnceAttacked)
{
    CToy* wall = world.addBuilding(kWall, {20, 20});
    // The wall is placed at (20, 20), but the cell whose weight it sets is one further in, at (21,
    // 21).
    const auto weight = [this] { return world.map().getWeights({21, 21}); };
    EXPECT_EQ(weight(), 100);
    wall->addHP(-200);
    // Losing 200 HP halves the weight, which makes 400 the full HP if weight is the percentage
    // left.
    EXPECT_EQ(weight(), 50);
    wall->addEnemy(addDummy(kAttacker));
    EXPECT_EQ(weight(), 40);
    wall->addHP(-199);
    // With 1 HP left the share would be below one, yet the weight stays at 1, so a standing wall
    // still differs from open ground at 0.
    EXPECT_EQ(weight(), 1);
    wall->killSelf();
    EXPECT_EQ(weight(), 0);
}

TEST_F(BattleGrid, TowersWatchASquareBandAndTrapsAndGuardsACircle)
{
    // The outer square reaches 14 cells each way (2 * 14 + 1 = 29) and the blind one in the middle
    // 3 (2 * 3 + 1 = 7), which leaves 792 cells.
    EXPECT_EQ(watchedCellCount(world.addBuilding(kMortar, {40, 40})), 29 * 29 - 7 * 7);
    // A circle of radius 2 holds 13 cells and one of radius 3 holds 29, counting those with x * x
    // + y * y no greater than the radius squared.
    EXPECT_EQ(watchedCellCount(world.addBuilding(kSpikePit, {20, 20})), 13);
    EXPECT_EQ(watchedCellCount(world.addBuilding(kTarPit, {20, 60})), 29) << "as far as its area reaches";
    EXPECT_EQ(watchedCellCount(addDummy(kDefender, {70, 70})), 29);
    EXPECT_EQ(watchedCellCount(addDummy(kAttacker, {70, 10})), 0);

    auto site = world.make(E_TOY_TYPE::Building, kArrowTower, kDefender);
    // Set before the join, so that the tower enters the world already as a building site.
    site->setDoBuilding(true);
    EXPECT_EQ(watchedCellCount(world.join(std::move(site), {5, 5})), 0);
}

TEST_F(BattleGrid, ATowerKeepsItsTargetUntilItLeavesTheRange)
{
    world.addBuilding(kArrowTower, {40, 40});
    CToy* intruder = addDummy(kAttacker, {35, 41});
    moveTo(intruder, {31, 41});
    ASSERT_TRUE(world.runUntil([&] { return intruder->getHp() < 1000; }, 2000));

    moveTo(intruder, {30, 41});
    // Lets shots that are already in flight land before the HP is noted. From then on it must not
    // change.
    world.runFor(2000);
    const int hpOutOfRange = intruder->getHp();
    world.runFor(4000);
    EXPECT_EQ(intruder->getHp(), hpOutOfRange);
}

TEST_F(BattleGrid, TrapScienceStrengthensATrapAndItsSoldiers)
{
    const PitEffectData science{.effects = {30, 2, 100, 1, 200, 0, kArcher}};
    auto kennel = world.make(E_TOY_TYPE::Building, kKennel, kDefender);
    kennel->setBaseInfo(&science);
    const CToy* trap = world.join(std::move(kennel), {40, 40});

    EXPECT_EQ(trap->getDamage(ATTR_COUNT::Battle), 30);
    EXPECT_EQ(trap->getAOERadius(ATTR_COUNT::Battle), 2);
    EXPECT_EQ(trap->getChantTime_ms(), 100);
    ASSERT_EQ(trap->getMySoldierCount(), 4u);
    // The archer's own 150 HP plus the 200 from the science.
    EXPECT_EQ(trap->getMySoldier(3)->getMaxHP(ATTR_COUNT::Battle), 150 + 200);
    EXPECT_EQ(trap->getMySoldier(3)->getHostToy(), trap);
    // The soldiers exist with their numbers and host already set, but do not count as alive while
    // they wait in the trap.
    EXPECT_FALSE(trap->getMySoldier(3)->isAlive());
}
