// The older battle model's targeting: whom a unit attacks, what a barrack sees, when a trap fires, what is freed when.

#include "BattleFixture.h"
#include "legacy/NodeArea.h"
#include "player/legacy/GameObject.h"

#include <algorithm>
#include <functional>

namespace
{

using Policy = BattleFixture;

// Builds a question with a reach of 20 cells, enough to cover the units placed in these tests. The
// minimum range keeps its default, and a test that needs another range changes it afterwards.
T_PolicyParameter question(INode* attacker, std::uint8_t policy, std::uint8_t kinds, std::uint8_t flags = 0)
{
    T_PolicyParameter parameter;
    parameter.attacker = attacker;
    parameter.policy = policy;
    parameter.targetKinds = kinds;
    parameter.maxRange = 20;
    parameter.flags = flags;
    return parameter;
}

TEST_F(Policy, TheNearestTargetWinsAndALaterKindMustBeStrictlyNearer)
{
    INode* attacker = nodeAt(10, 10);
    srt_BattleVar* soldier = soldierAt(14, 10);
    srt_BattleVar* hero = heroAt(10, 14);
    // Soldier and hero both stand 4 cells away. The soldier is kept because the hero, looked at
    // later, would have to be strictly nearer.
    T_PolicyParameter any = question(attacker, 0, T_PolicyParameter::kGround);
    EXPECT_EQ(policy->getAttackNode(E_Camp_Defender, &any, nullptr), soldier) << "the hero is as far, not nearer";

    hero->damage = 0;
    (*policy->getHumanList(E_Camp_Defender)).clear();
    // With the soldier list emptied, the hero at 4 cells is the best that is left.
    EXPECT_EQ(policy->getAttackNode(E_Camp_Defender, &any, nullptr), hero);

    srt_BattleVar* building = buildingAt(13, 10); // Its nearest cell is 3 away.
    EXPECT_EQ(policy->getAttackNode(E_Camp_Defender, &any, nullptr), building);
    // The flag restricts the search: the building at 3 cells is passed over for the hero at 4.
    T_PolicyParameter unitsOnly = question(attacker, 0, T_PolicyParameter::kGround, T_PolicyParameter::kHeroes);
    EXPECT_EQ(policy->getAttackNode(E_Camp_Defender, &unitsOnly, nullptr), hero);
    // Asking for air targets among buildings finds nothing, since the building stands on the
    // ground.
    T_PolicyParameter airOnly = question(attacker, 0, T_PolicyParameter::kAir, T_PolicyParameter::kBuildings);
    EXPECT_EQ(policy->getAttackNode(E_Camp_Defender, &airOnly, nullptr), nullptr);

    T_PolicyParameter buildings = question(attacker, 6, T_PolicyParameter::kGround);
    EXPECT_EQ(policy->getAttackNode(E_Camp_Defender, &buildings, nullptr), building);
    // Damage equal to the 500 hit points fells the building. Policy 6 then answers null although
    // the hero still lives, so it does not fall back to units.
    building->damage = 500;
    EXPECT_EQ(policy->getAttackNode(E_Camp_Defender, &buildings, nullptr), nullptr) << "a fallen one is no target";
    // These policies pick nobody, even with a living hero within reach.
    for (std::uint8_t other : {3, 8, 12})
    {
        T_PolicyParameter parameter = question(attacker, other, T_PolicyParameter::kGround);
        EXPECT_EQ(policy->getAttackNode(E_Camp_Defender, &parameter, nullptr), nullptr) << int(other);
    }
}

TEST_F(Policy, RangesAndTheAirOnlyPolicy)
{
    INode* attacker = nodeAt(10, 10);
    soldierAt(11, 10);
    srt_BattleVar* flier = soldierAt(16, 10, E_Camp_Defender, 2);
    // Policy 7 takes the flier at 6 cells although the question names ground targets and a ground
    // soldier stands 1 cell away: the policy overrides the kinds asked for.
    T_PolicyParameter air = question(attacker, 7, T_PolicyParameter::kGround);
    EXPECT_EQ(policy->getAttackNode(E_Camp_Defender, &air, nullptr), flier);

    T_PolicyParameter far = question(attacker, 1, T_PolicyParameter::kGround | T_PolicyParameter::kAir);
    // The soldier at 1 cell is now too close; the flier at 6 lies between 3 and 20.
    far.minRange = 3;
    EXPECT_EQ(policy->getAttackNode(E_Camp_Defender, &far, nullptr), flier) << "the near one is inside the dead zone";
}

TEST_F(Policy, AWallIsTakenByTheCellItStandsOnOrElseByDistance)
{
    INode* attacker = nodeAt(10, 10);
    srt_BattleVar* near = policy->addBattleINode(nodeAt(12, 10));
    srt_BattleVar* placed = policy->addBattleINode(nodeAt(20, 20));
    for (srt_BattleVar* wall : {near, placed})
    {
        // Walls need hit points of their own to count as standing. With 10 here, a damage of 10
        // fells one later.
        wall->hp = 10;
        policy->addBattleWall(E_Camp_Defender, wall);
    }
    // Only this wall is entered in the map's cells, so a lookup by point can find it and not the
    // other.
    ASSERT_TRUE(map->AddNodeToCell(0, 20, 20, placed->node, nullptr));
    T_PolicyParameter walls = question(attacker, 5, T_PolicyParameter::kGround);
    // The fractions are dropped: (20.6, 20.2) lies in cell (20, 20).
    const engine::Point onIt(20.6f, 20.2f);
    const engine::Point empty(30, 30);
    EXPECT_EQ(policy->getAttackNode(E_Camp_Defender, &walls, &onIt), placed);
    // A point on an empty cell ends the search. There is no fallback to distance, even with walls
    // in range.
    EXPECT_EQ(policy->getAttackNode(E_Camp_Defender, &walls, &empty), nullptr);
    // Both walls are in range (2 and 14 cells): the scan stops at the first in the list's key order.
    EXPECT_EQ(policy->getAttackNode(E_Camp_Defender, &walls, nullptr), std::min(near, placed, std::less<>()));
    walls.maxRange = 1;
    // The near wall is 2 cells away, beyond the range of 1, and is still the answer. For walls the
    // range is a preference, not a limit.
    EXPECT_EQ(policy->getAttackNode(E_Camp_Defender, &walls, nullptr), near) << "none in range: the nearest";
    walls.targetKinds = T_PolicyParameter::kAir;
    EXPECT_EQ(policy->getAttackNode(E_Camp_Defender, &walls, nullptr), nullptr);
    placed->damage = 10;
    // Policy 255 is answered from the walls as well. The new question also restores the range of
    // 20 and the ground kind, so the null comes from the damage alone.
    walls = question(attacker, 255, T_PolicyParameter::kGround);
    EXPECT_EQ(policy->getAttackNode(E_Camp_Defender, &walls, &onIt), nullptr) << "a fallen wall";
}

TEST_F(Policy, TheWeakestShareOfHealthIsChosenAndAUnitWithoutMaximumIsSkipped)
{
    INode* attacker = nodeAt(10, 10);
    srt_BattleVar* half = soldierAt(11, 10);
    half->damage = 50;
    srt_BattleVar* weakest = soldierAt(12, 10);
    // Health is compared as a share in ten-thousandths: (100 - 80) * 10000 / 100 = 2000, against
    // 5000 for the soldier with 50 damage.
    weakest->damage = 80;
    srt_BattleVar* noMaximum = soldierAt(13, 10);
    // A maximum of 0 would make the share a division by zero. The single hit point keeps the unit
    // alive, so it is the missing maximum that excludes it.
    noMaximum->maxHP = 0;
    noMaximum->hp = 1;
    srt_BattleVar* hero = heroAt(10, 12);
    hero->damage = 70; // 3000 is not below the soldier's 2000
    T_PolicyParameter weak = question(attacker, 11, T_PolicyParameter::kGround);
    EXPECT_EQ(policy->getAttackNode(E_Camp_Defender, &weak, nullptr), weakest);
    // Now the hero's share is 1000, below the soldier's 2000, so the later scan of heroes replaces
    // the soldier.
    hero->damage = 90;
    EXPECT_EQ(policy->getAttackNode(E_Camp_Defender, &weak, nullptr), hero);
}

TEST_F(Policy, TheStrongestUnitsAreRecountedWhenOneGoes)
{
    srt_BattleVar* land = soldierAt(1, 1);
    land->maxHP = 300;
    land->attack = 5;
    srt_BattleVar* second = soldierAt(2, 1);
    second->maxHP = 200;
    srt_BattleVar* air = soldierAt(3, 1, E_Camp_Defender, 2);
    air->maxHP = 250;
    air->attack = 9;
    // Each recount finds the leader of one layer and one value. The getters then compare the two
    // layers: 300 on land beats 250 in the air for hit points, and 9 in the air beats 5 on land
    // for attack.
    for (auto recount : {&GameBattlePolicy::getLandMaxHP, &GameBattlePolicy::getAirMaxHP,
                         &GameBattlePolicy::getLandMaxAttack, &GameBattlePolicy::getAirMaxAttack})
        (policy->*recount)(E_Camp_Defender);
    EXPECT_EQ(policy->getMaxHP(E_Camp_Defender), land);
    EXPECT_EQ(policy->getMaxAttack(E_Camp_Defender), air);

    // The unit has to leave the list before delMaxHP recounts, or the recount would find it again.
    // The next on land has 200, so the flier's 250 takes the lead.
    policy->getHumanList(E_Camp_Defender)->erase(land);
    policy->delMaxHP(land);
    EXPECT_EQ(policy->getMaxHP(E_Camp_Defender), air) << "200 on land is less than 250 in the air";
    // A camp without a counted unit has no leader.
    EXPECT_EQ(policy->getMaxHP(E_Camp_Attacker), nullptr);
}

TEST_F(Policy, ABarrackSeesTheEnemiesInsideItsAlertZone)
{
    // With a size of 3 and an alert range of 5, the zone from x = 10 ends before 10 + 3 + 5 = 18:
    // a soldier at 17 is seen and one at 18 is not.
    BuildingBaseInfo sizes{3, 0};
    Building barrack;
    barrack.SetPos(10, 10);
    barrack.SetBaseInfo(&sizes);
    srt_BattleVar* inside = soldierAt(17, 11);
    srt_BattleVar* outside = soldierAt(18, 11);
    srt_BattleVar* own = soldierAt(12, 11, E_Camp_Attacker);
    policy->BarrackAlert(&barrack);
    // A barrack that was not registered still gets an empty set rather than null, so the caller
    // may read it directly.
    EXPECT_TRUE(policy->getBarrackFoeman(&barrack)->empty()) << "not an alert barrack yet";

    policy->addAlertBarrack(&barrack, 5);
    policy->BarrackAlert(&barrack);
    const auto* foes = policy->getBarrackFoeman(&barrack);
    EXPECT_EQ(foes->count(inside), 1u);
    EXPECT_EQ(foes->count(outside), 0u);
    // The attacker at x = 12 is well inside the zone but does not count as a foe.
    EXPECT_EQ(foes->count(own), 0u);

    policy->clearAlertFoeman();
    EXPECT_TRUE(policy->getBarrackFoeman(&barrack)->empty());
}

TEST_F(Policy, ATrapReachesFurtherOverItsOwnFootprint)
{
    T_BattleConfig config{1};
    srt_BattleVar* trap = policy->addBattleINode(nodeAt(10, 10, &wide));
    trap->config = &config;
    // The trap covers cells 10 and 11 with a reach of 1. To the left it fires from 10 - 1 = 9, to
    // the right as far as 10 + 2 + 1 = 13.
    for (auto [x, fires] : {std::pair{9, true}, {13, true}, {8, false}, {14, false}})
        EXPECT_EQ(policy->getTrapDetonate(trap, x, 10), fires) << x;
    EXPECT_FALSE(policy->getTrapDetonate(nullptr, 10, 10));
}

TEST_F(Policy, AHeroBoundBuildingBuffsItsTargetAndTakesTheBuffBack)
{
    srt_BattleVar* tower = buildingAt(5, 5);
    srt_BattleVar* first = soldierAt(8, 5);
    srt_BattleVar* second = soldierAt(9, 5);
    // The percentage is written through the pointer into the record that the policy keeps for this
    // tower. 50 gives a factor of 1 + 50 / 100 = 1.5.
    policy->GetBuildingBindHero(tower)->percent = 50;
    tower->target = first;
    policy->BuildingCastBuffer(tower, false);
    policy->BuildingCastBuffer(tower, false);
    EXPECT_FLOAT_EQ(first->multipliers[0], 1.5f) << "once, however often it is cast";
    // A cast on a new target first takes the buff off the previous one, so at most one target of
    // the tower carries it.
    tower->target = second;
    policy->BuildingCastBuffer(tower, false);
    EXPECT_FLOAT_EQ(first->multipliers[0], 1.0f);
    EXPECT_FLOAT_EQ(second->multipliers[0], 1.5f);
    // With true the call only takes the buff back, here 1.5 / 1.5 = 1.
    policy->BuildingCastBuffer(tower, true);
    EXPECT_FLOAT_EQ(second->multipliers[0], 1.0f);
}

TEST_F(Policy, AnOverkilledHeroIsStillChosenAndSoHidesALivingSoldier)
{
    // The hero scan takes any hero whose hit points differ from its damage; the answer must then be living.
    INode* attacker = nodeAt(10, 10);
    soldierAt(15, 10);
    srt_BattleVar* hero = heroAt(12, 10);
    hero->damage = 150;
    T_PolicyParameter any = question(attacker, 0, T_PolicyParameter::kGround);
    EXPECT_EQ(policy->getAttackNode(E_Camp_Defender, &any, nullptr), nullptr);
}

TEST_F(Policy, ABuffOfNoneOrLessThanNoneIsTakenBackToTheMultiplierItScaled)
{
    srt_BattleVar* tower = buildingAt(5, 5);
    srt_BattleVar* target = soldierAt(8, 5);
    tower->target = target;
    // -100 % makes the factor 0, taken as -0.01; -150 % makes it -0.5, turned positive on a negative multiplier.
    struct Case
    {
        std::int16_t percent;
        float before, applied, released;
    };
    for (const Case& c : {Case{-100, 1, -0.01f, 1}, Case{-150, 1, -0.5f, 1}, Case{-150, -2, -1, 2}})
    {
        target->multipliers[0] = c.before;
        // The percentage must be set before the cast, as the factor is derived from it. Each round
        // ends with a release, so the next case starts without a buff in force.
        policy->GetBuildingBindHero(tower)->percent = c.percent;
        policy->BuildingCastBuffer(tower, false);
        // Releasing divides by the factor, which is why it may not be 0: 1 * -0.01 is undone by
        // -0.01 / -0.01 = 1. For -150 the factor is 1 - 1.5 = -0.5.
        EXPECT_FLOAT_EQ(target->multipliers[0], c.applied) << c.percent << " on " << c.before;
        policy->BuildingCastBuffer(tower, true);
        EXPECT_FLOAT_EQ(target->multipliers[0], c.released) << c.percent << " on " << c.before;
    }
}

TEST_F(Policy, AFallenObjectLeavesItsListsAtOnceAndIsFreedAfterFiftyFrames)
{
    srt_BattleVar* wall = policy->addBattleINode(nodeAt(3, 3));
    // The fixture has no helper for walls. Category and camp tell deleteINode which list to clear.
    wall->category = 3;
    wall->camp = E_Camp_Defender;
    policy->addBattleWall(E_Camp_Defender, wall);
    srt_BattleVar* soldier = soldierAt(4, 4, E_Camp_Attacker);
    soldier->maxHP = 50;
    // The soldier becomes its camp's leader and a trap object as well, so freeing it has to clean
    // up more places than its unit list.
    policy->getLandMaxHP(E_Camp_Attacker);
    policy->addTrapObject(E_Camp_Attacker, soldier);
    srt_BattleVar* defender = soldierAt(5, 5);
    srt_BattleVar* heroes[] = {heroAt(6, 6, E_Camp_Attacker), heroAt(7, 7, E_Camp_Defender)};

    policy->deleteINode(defender);
    policy->deleteINode(soldier);
    // Deleting a record twice is allowed and must not free it twice.
    policy->deleteINode(soldier);
    policy->deleteINode(wall);
    // The first call after the deletion starts the wait at frame 100. At 150 exactly 50 frames
    // have passed and the records remain; at 151 they are freed.
    EXPECT_TRUE(policy->dealDeletedObject(100)) << "a wall left";
    EXPECT_TRUE(policy->getWallList(E_Camp_Defender)->empty());
    EXPECT_TRUE(policy->getHumanList(E_Camp_Attacker)->empty());
    EXPECT_EQ(policy->getHumanList(E_Camp_Defender)->count(defender), 1u) << "a camp-1 unit stays";
    // The result reports walls newly handled by the call, so the second call answers false
    // although the wall's record still exists.
    EXPECT_FALSE(policy->dealDeletedObject(150));
    EXPECT_EQ(policy->allObjects().count(soldier), 1u);

    policy->dealDeletedObject(151);
    EXPECT_EQ(policy->allObjects().count(soldier), 0u);
    EXPECT_EQ(policy->allObjects().count(wall), 0u);
    EXPECT_EQ(policy->getTrapObjectNum(E_Camp_Attacker), 0) << "no freed record stays listed";
    // The freed soldier was the leader, so the camp must forget it or keep a dangling pointer.
    EXPECT_EQ(policy->getMaxHP(E_Camp_Attacker), nullptr);

    for (srt_BattleVar* hero : heroes)
    {
        // This takes a hero out of the list of its own camp, which is checked for both camps.
        policy->delBattleSort(hero);
        EXPECT_EQ(policy->getHeroList(static_cast<E_Game_Camp_State>(hero->camp))->count(hero), 0u);
    }
    // Ends the battle for the records still held, such as the defender and the two heroes.
    policy->battleCompleted();
    EXPECT_TRUE(policy->allObjects().empty());
    EXPECT_EQ(policy->getBuildingNum(E_Camp_Defender), 0);
}

TEST_F(Policy, AWideNodeIsApproachedAtItsNearestCell)
{
    INode* building = nodeAt(10, 10, &wide);
    const engine::Point below(11.5f, 14.2f);
    // The footprint covers 10 to 11 both ways. The point's cell (11, 14) is brought to the nearest
    // covered one, (11, 11).
    EXPECT_EQ(NodeArea::Instance()->getNodeCell(&below, building), engine::Point(11, 11));
    // Without a point the answer is the origin, not the node's own cell.
    EXPECT_EQ(NodeArea::Instance()->getNodeCell(nullptr, building), engine::Point(0, 0));
    const engine::Point rim = NodeArea::Instance()->getNodePos(&below, building);
    // Along the right column, or failing that the bottom row, never the hidden cell.
    const bool onRim = rim == engine::Point(11, 10) || rim == engine::Point(11, 11) || rim == engine::Point(10, 11);
    EXPECT_TRUE(onRim) << rim.x << "," << rim.y;
    EXPECT_EQ(policy->getResourceNode(building, E_Camp_Defender, 20), nullptr);
}

TEST_F(Policy, TheRimCellIsTheFirstThatTheDrawLetsThrough)
{
    NodeInfo column;
    column.width = 1;
    column.height = 5;
    INode* building = nodeAt(10, 10, &column);
    const engine::Point beside(9.2f, 12.4f); // nearest to the middle cell of the column
    int seen = 0;
    for (long seed = 1; seed < 100; ++seed)
    {
        // Replays the draws that getNodePos is expected to make: one lrand48 for each row from the
        // top, where a multiple of 3 lets the cell through. An additional draw or another order in
        // getNodePos would shift the sequence and break the match.
        srand48(seed);
        int first = -1;
        int letThrough = 0;
        for (int row = 0; row < column.height; ++row)
            if (lrand48() % 3 == 0 && letThrough++ == 0)
                first = row;
        // With fewer than two cells let through, the first could not be told from a later one, so
        // the seed says nothing.
        if (letThrough < 2)
            continue;
        ++seen;
        // Seeding again gives getNodePos the same sequence that was just examined.
        srand48(seed);
        EXPECT_EQ(NodeArea::Instance()->getNodePos(&beside, building), engine::Point(10, 10 + first)) << seed;
    }
    // Guards against a loop that skips its seeds and checks nothing. Two or more of five cells
    // pass for a little over half of the seeds.
    EXPECT_GT(seen, 5);
}

} // namespace
