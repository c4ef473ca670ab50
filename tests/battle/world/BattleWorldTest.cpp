// The world's queues, counts and queries, the raid's result and the unit factory.
#include "battle/units/CActiveToy.h"
#include "battle/units/CBattleToyFactory.h"
#include "support/battle/BattleTest.h"

using namespace fixture;
using testing::ElementsAre;
using testing::IsEmpty;

class BattleWorldRules : public BattleTest
{
protected:
    // Drops the distances but keeps the order in which the query's container yields its entries,
    // so the tests can check the ranking as well as the members.
    ToyList defendersAround(const CellPos& centre, short radius, ALTITUDE_TYPE altitude = ALTITUDE_TYPE::All,
                            bool withTraps = false)
    {
        ToysByDistance found;
        world.toys().getTargetInRadiusOptimize(&world.map(), kDefender, altitude, radius, centre, found, withTraps);
        ToyList toys;
        for (const auto& [distance, toy] : found)
            toys.push_back(toy);
        return toys;
    }
};

TEST_F(BattleWorldRules, DeploymentsJoinOneAStepAfterHalfASecond)
{
    const CToy* first = world.deployHero({}, {5, 5});
    const CToy* second = world.deployHero({}, {5, 9});
    // Twelve steps of 40 ms make 480. The thirteenth passes half a second and lets the first hero
    // in; the second, though queued at the same time, waits for the fourteenth.
    world.runFor(480);
    EXPECT_THAT(world.toys().getHeros(), IsEmpty());
    world.step();
    EXPECT_THAT(world.toys().getHeros(), ElementsAre(first));
    world.step();
    EXPECT_THAT(world.toys().getHeros(), ElementsAre(first, second));
    EXPECT_EQ(second->getID(), 2);
    EXPECT_EQ(second->getPos(), (CellPos{5, 9}));
}

TEST_F(BattleWorldRules, OnlyRealBuildingsMustFallForAWin)
{
    CToy* barracks = world.addBuilding(kBarracks, {30, 30});
    for (CToy* toy : {world.addBuilding(kWall, {10, 10}), world.addBuilding(kOrnament, {14, 10}),
                      world.addBuilding(kSpikePit, {18, 10}), addDummy(kDefender)})
        toy->killSelf();
    // The barracks still stands. Losing a wall, an ornament, a trap and a soldier does not decide
    // the battle.
    EXPECT_FALSE(world.outcome());
    EXPECT_EQ(world.toys().getDestroyBuild().size(), 2u) << "the wall and the ornament";

    barracks->killSelf();
    EXPECT_EQ(world.outcome(), BattleOverReason::DefenderBuildingsDestroyed);
}

TEST_F(BattleWorldRules, TheLastAttackerAndAnAttackerBaseEachEndTheBattle)
{
    CToy* soldier = addDummy(kAttacker);
    CToy* base = world.join(world.make(E_TOY_TYPE::Building, kAttackerBase, kAttacker), {10, 10});
    // Set by hand, so that the soldier's death brings the count to zero.
    world.toys().setAttackerAliveCount(1);
    soldier->killSelf();
    base->killSelf();
    EXPECT_THAT(world.reported(eEVENT::BattleOver), ElementsAre(0, 0, 2));
}

TEST_F(BattleWorldRules, ARadiusIsADiamondUpTo15AndASquareBeyond)
{
    CToy* beside = addDummy(kDefender, {41, 40});
    CToy* diagonal = addDummy(kDefender, {41, 41});
    CToy* corner = addDummy(kDefender, {56, 56});
    addDummy(kAttacker, {40, 40});
    // A dead defender right next to the centre, like the living attacker on it, must stay out of
    // every result below.
    addDummy(kDefender, {40, 41})->killSelf();

    EXPECT_THAT(defendersAround({40, 40}, -1), IsEmpty());
    // The diagonal neighbour is 1 + 1 = 2 steps away, so radius 1 misses it.
    EXPECT_THAT(defendersAround({40, 40}, 1), ElementsAre(beside));
    EXPECT_THAT(defendersAround({40, 40}, 15), ElementsAre(beside, diagonal));
    // The corner lies 16 columns and 16 rows off, 32 steps in all. It is found only because radius
    // 16 already counts as a square.
    EXPECT_THAT(defendersAround({40, 40}, 16), ElementsAre(beside, diagonal, corner));
}

TEST_F(BattleWorldRules, QueriesPutHeroesFirstAndCountABuildingOnce)
{
    CToy* flier = world.addSoldier(kFlier, kDefender, {41, 40});
    CToy* hall = world.addBuilding(kTownHall, {42, 38});
    CToy* trap = world.addBuilding(kSpikePit, {33, 39});
    CToy* hero = addHeroWithoutAI({}, kDefender, {40, 45});

    // The hero is five cells away and the flier one, yet the hero comes first. The hall covers
    // many cells within the radius and still appears once.
    EXPECT_THAT(defendersAround({40, 40}, 8), ElementsAre(hero, flier, hall));
    // Asking for ground targets drops the flier, and the trap shows up only because traps were
    // requested.
    EXPECT_THAT(defendersAround({40, 40}, 8, ALTITUDE_TYPE::Ground, true), ElementsAre(hero, hall, trap));

    ToyList weakest;
    addDummy(kDefender);
    // The limit of 2 cuts off the rest, and the hero again leads the list.
    world.toys().getTragetsByHp(kDefender, 2, weakest);
    EXPECT_THAT(weakest, ElementsAre(hero, flier));
}

TEST_F(BattleWorldRules, ALaneEndsWithTheBaseOrWithNull)
{
    CToy* onLane = addDummy(kDefender);
    onLane->setArenaRoads(1);
    // A unit on another road, which must not turn up in lane 1.
    addDummy(kDefender)->setArenaRoads(2);

    ToyList lane;
    world.toys().getArenaToyByRoad(1, kDefender, lane);
    CToy* base = world.addBuilding(kDefenderBase, {68, 39});
    // The second call adds to the list without clearing it, so both results stand one after the
    // other: first the lane closed by null, then the one closed by the base. Whoever walks a lane
    // has to expect a null last entry.
    world.toys().getArenaToyByRoad(1, kDefender, lane);
    EXPECT_THAT(lane, ElementsAre(onLane, nullptr, onLane, base));
}

TEST_F(BattleWorldRules, LootFollowsAStoresHpAndIsNeverGivenBack)
{
    CToy* store = world.addBuilding(kGoldStore, {10, 10}, 10000);
    const auto looted = [this] { return world.toys().getLostTotal(E_RESOURCE_TYPE::Gold); };
    store->addHP(-250);
    // A quarter of the store's HP is gone and with it a quarter of the 2000 that can be looted.
    EXPECT_EQ(looted(), 500);
    store->addHP(150);
    // Healing neither returns loot nor sends an event, which is why only two are reported at the
    // end.
    EXPECT_EQ(looted(), 500);
    EXPECT_EQ(world.toys().getResource(E_RESOURCE_TYPE::Gold).at(store->getID()).remaining, 1500);
    store->killSelf();
    // The kill takes the remaining 1500.
    EXPECT_EQ(looted(), 2000);
    EXPECT_EQ(world.reported(eEVENT::ResourceLooted).size(), 2u);
}

TEST(BattleStars, DependOnWhenTheTownHallFalls)
{
    // Each digit is the star count after one more building has fallen. Half the buildings give the
    // first star. The town hall adds one, but not before that half is reached: with the hall
    // first, the count stays at 0 until the fifth. In the last row the hall still stands when nine
    // are down, and the second star comes all the same. The third needs all ten.
    const std::pair<int, const char*> starsAfterEachOfTen[] = {
        {0, "0000222223"},
        {4, "0000222223"},
        {6, "0000112223"},
        {9, "0000111123"},
    };
    for (const auto& [hallIndex, expected] : starsAfterEachOfTen)
    {
        BattleWorld world;
        ToyList buildings;
        // Eight columns apart, so that the buildings do not overlap.
        for (int i = 0; i < 10; ++i)
            buildings.push_back(world.addBuilding(i == hallIndex ? kTownHall : kBarracks, {i * 8, 0}));

        std::string stars;
        for (CToy* building : buildings)
        {
            building->killSelf();
            stars += std::to_string(world.toys().getRaidCalculate().getStars());
        }
        EXPECT_EQ(stars, expected) << "town hall at " << hallIndex;
        EXPECT_THAT(world.reported(eEVENT::DestroyPercent), ElementsAre(10, 20, 30, 40, 50, 60, 70, 80, 90, 100));
    }
}

TEST_F(BattleWorldRules, TheFactoryPicksTheClassByIdAndGivesBuildingSitesNoAI)
{
    const auto create = [](int typeId, bool underConstruction = false) {
        return CBattleToyFactory::singleton()->createToy(E_TOY_TYPE::Building, typeId, 1, kDefender, underConstruction,
                                                         /*arena*/ false, /*skillLevel*/ 0);
    };
    // The ids sit on the edges of the ranges: 29 and 30, 35 and 36, 44 and 45 are neighbours of
    // different classes.
    const std::pair<int, TOY_CLASS_TYPE> classes[] = {
        {29, TOY_CLASS_TYPE::Building}, {30, TOY_CLASS_TYPE::Wall}, {35, TOY_CLASS_TYPE::Tower},
        {36, TOY_CLASS_TYPE::Building}, {40, TOY_CLASS_TYPE::Trap}, {44, TOY_CLASS_TYPE::Trap},
        {45, TOY_CLASS_TYPE::Building},
    };
    for (const auto& [typeId, expected] : classes)
        EXPECT_EQ(create(typeId)->getClass(), expected) << typeId;

    // The toy is a temporary and dies at the end of the statement, so its AI is only tested for
    // presence and not kept.
    EXPECT_TRUE(create(kArrowTower)->getAI());
    EXPECT_FALSE(create(kArrowTower, /*underConstruction*/ true)->getAI());
}

TEST_F(BattleWorldRules, ASoldierGivesItsFixedAnswers)
{
    auto toy = world.make(E_TOY_TYPE::Soldier, kSwordsman, kAttacker);
    // The reference points into toy, which keeps ownership. A toy of another class would make the
    // cast throw and end the test here.
    const auto& soldier = dynamic_cast<CActiveToy&>(*toy);
    EXPECT_EQ(soldier.getClass(), TOY_CLASS_TYPE::Soldier);
    EXPECT_TRUE(soldier.canBeBeatBack());
    const int zeros[] = {soldier.getModelTitle(),
                         soldier.doGetPreferTargetMod(),
                         soldier.getIsCastIdle(),
                         soldier.getAttackCount(),
                         soldier.getHeadPriority(),
                         soldier.getEnterFlay(),
                         dynamic_cast<CActiveToy&>(*toy).addBuff(1)};
    EXPECT_THAT(zeros, testing::Each(0));
    ASSERT_NE(soldier.getModel(), nullptr);
    EXPECT_EQ(soldier.doTratic(), soldier.getModel());
}

TEST_F(BattleWorldRules, AUnitThatTheTablesLackIsRefusedAndHarmless)
{
    // The tables have no entry for these ids at level 9, or for a mirror of 77.
    const std::pair<E_TOY_TYPE, int> unknown[] = {
        {E_TOY_TYPE::Building, kArrowTower}, {E_TOY_TYPE::Building, kKennel}, {E_TOY_TYPE::Soldier, kArcher},
        {E_TOY_TYPE::Hero, kHealer},         {E_TOY_TYPE::Mirror, 77},
    };
    for (const auto& [kind, typeId] : unknown)
    {
        // The factory still returns an object, so the refusal shows only in what init returns.
        auto toy = CBattleToyFactory::singleton()->createToy(kind, typeId, 9, kDefender, false, false, 0);
        EXPECT_FALSE(toy->init(typeId, /*level*/ 9, kDefender, /*quality*/ 9, /*star*/ 9)) << typeId;
        // Joined in spite of the failed init, to show that a unit without data does no harm in a
        // running battle. All five end up on one cell with an attacker beside them.
        world.join(std::move(toy), {40, 40});
    }
    world.addSoldier(kSwordsman, kAttacker, {41, 41});
    world.runFor(1000);
    // The refused units count as dead, so they cannot keep a side alive.
    EXPECT_TRUE(world.toys().isAllDead(kDefender, TOY_CLASS_TYPE::Any));
}
