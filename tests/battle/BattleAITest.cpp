// The state machine, walking, and what each AI decides.
#include "Puppet.h"

#include "battle/ai/CArenaToyAI.h"
#include "battle/ai/CHeroAttackAI.h"
#include "battle/ai/CHeroDefenceAI.h"
#include "battle/ai/CWalkSimulator.h"
#include "battle/buffs/IAttrManager.h"
#include "battle/targeting/CCorps.h"
#include "battle/world/CRaidRandom.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace
{

using enum TOY_CLASS_TYPE;

constexpr int kPlainAttack = 1;
constexpr int kPlainSkill = 3;

// googletest builds a new fixture for each test, so each starts with an empty world at time 0.
// Time passes only when a test runs the world, in steps of 40 ms, which is why exact times can be
// expected.
class BattleAI : public testing::Test
{
protected:
    Puppet& attacker(const CellPos& cell, TOY_CLASS_TYPE kind = Soldier)
    {
        return addPuppet(m_world, CAMP_TYPE::Attacker, kind, cell);
    }

    Puppet& defender(const CellPos& cell, TOY_CLASS_TYPE kind = Soldier)
    {
        return addPuppet(m_world, CAMP_TYPE::Defender, kind, cell);
    }

    // The reference points to the AI that the puppet owns and holds while the puppet keeps that
    // AI.
    static CAIBase& awaken(Puppet& puppet, int aiId = kSoldierAI)
    {
        puppet.giveAI(aiId, kPlainAttack, kPlainSkill);
        return *puppet.getAI();
    }

    // The battle time at which the AI is next in that state.
    int timeOf(const CAIBase& ai, BehaviorType state)
    {
        // Moves the world on, and some tests call it only for that. States must be asked for in
        // the order in which they occur, as the clock does not turn back. If 20 seconds pass
        // without the state, the test fails but runs on with the time reached.
        EXPECT_TRUE(m_world.runUntil([&] { return ai.isIn(state); }, 20'000));
        return m_world.toys().getBattleTime();
    }

    BattleWorld m_world;
};

TEST_F(BattleAI, ASoldierThinksChantsAndCoolsDownOnTheClock)
{
    Puppet& soldier = attacker({10, 10});
    soldier.coolDown = 1000;
    defender({11, 10});
    const CAIBase& ai = awaken(soldier);

    // The chant lasts from 80 to 280, and the cool-down of 1000 ms set above ends at 1280, where
    // the next attack starts.
    EXPECT_EQ(timeOf(ai, BehaviorType::Attack), 80);
    EXPECT_EQ(timeOf(ai, BehaviorType::CoolDown), 280);
    EXPECT_EQ(timeOf(ai, BehaviorType::Attack), 1280);

    // A second generator with the same seed is moved on by two draws. Its next number equals the
    // world's only if the battle so far, with its one hit, has drawn exactly two; one more or one
    // fewer would shift the sequence.
    CRaidRandom expected;
    expected.reset(1);
    expected.getRandInt(0, 99);
    expected.getRandInt(0, 99);
    EXPECT_EQ(m_world.toys().getRandomInt(0, 1'000'000), expected.getRandInt(0, 1'000'000)) << "a hit draws twice";
}

// Attribute 23 halves the chant; the hit comes at the first step after it.
TEST_F(BattleAI, AFastHandHalvesTheChant)
{
    struct FastHand : IAttrManager
    {
        int getAttr(ExtraAttr attr) const override { return attr == ExtraAttr::FastToResource ? 1 : 0; }
    };
    // Static because the puppet receives its address and lives in the fixture's world, which is
    // destroyed after the locals of the test.
    static const FastHand fastHand;
    Puppet& plain = attacker({10, 10});
    Puppet& fast = attacker({10, 30});
    fast.addAttrManager(&fastHand);
    for (Puppet* const soldier : {&plain, &fast})
    {
        soldier->chantTime = 600;
        defender({soldier->getPos().x + 1, soldier->getPos().y});
        awaken(*soldier);
    }

    // The fast soldier is asked about first because it finishes first. Its 600 ms shrink to 300,
    // which end at 380, between the steps at 360 and 400.
    EXPECT_EQ(timeOf(*fast.getAI(), BehaviorType::CoolDown), 80 + 320) << "entered at 80, 300 ms end within a step";
    EXPECT_EQ(timeOf(*plain.getAI(), BehaviorType::CoolDown), 80 + 600);
}

// A tower's volley takes the nearest enemies in range, up to its number of targets: two here.
TEST_F(BattleAI, AVolleyGoesToTheNearestAndTheLowerIdOfEquallyNearOnes)
{
    Puppet& tower = defender({40, 40}, Tower);
    tower.range = 10;
    tower.giveAI(kTowerAI, /*volley*/ 28, Puppet::kNone, Puppet::kNone);
    std::vector<Puppet*> enemies;
    // The distances from the tower are 4, 2, 2, 6 and 1. The last one is nearest; the second and
    // third tie for the other place, and the second was created earlier and has the lower id.
    for (const CellPos& cell : {CellPos{44, 40}, CellPos{40, 42}, CellPos{40, 38}, CellPos{46, 40}, CellPos{41, 40}})
        enemies.push_back(&attacker(cell));
    for (Puppet* const enemy : enemies)
        tower.getAI()->doAddTarget(enemy);

    m_world.runFor(2000);
    std::vector<int> hp;
    for (const Puppet* const enemy : enemies)
        hp.push_back(enemy->getHp());
    // Those two lose 100 each and the rest nothing, although all five are within the range of 10.
    EXPECT_EQ(hp, (std::vector<int>{1000, 900, 1000, 1000, 900}));
}

TEST_F(BattleAI, ADeathDuringTheCoolDownIsAnsweredAfterIt)
{
    Puppet& soldier = attacker({10, 10});
    soldier.coolDown = 1000;
    Puppet& first = defender({11, 10});
    const Puppet& second = defender({15, 10});
    const CAIBase& ai = awaken(soldier);

    const int coolDownStart = timeOf(ai, BehaviorType::CoolDown);
    // Killed right at the start of the cool-down, so an AI that answered at once would think long
    // before the 1000 ms are over.
    first.killSelf();
    EXPECT_EQ(timeOf(ai, BehaviorType::Think), coolDownStart + 1000);
    EXPECT_EQ(ai.getTarget(), &second);
}

TEST_F(BattleAI, AStepTowardsLowerCoordinatesChangesTheCellAtOnce)
{
    Puppet& right = attacker({10, 10});
    Puppet& left = attacker({10, 20});
    awaken(right).alwaysToGo({11, 10}, 0);
    awaken(left).alwaysToGo({9, 20}, 0);

    // A cell is the coordinate without its fraction. Just below 10 is already cell 9, so the left
    // walker changes cells after two steps, while the right one stays in cell 10 until it has
    // reached 11, in the seventh step.
    m_world.step(2);
    EXPECT_EQ(left.getPos(), (CellPos{9, 20}));
    m_world.step(4);
    EXPECT_EQ(right.getPos(), (CellPos{10, 10}));
    m_world.step();
    EXPECT_EQ(right.getPos(), (CellPos{11, 10}));
}

TEST_F(BattleAI, ALegOfOneCellSnapsToItsEndOnlyWhenTheDistanceLeftFallsBelowZero)
{
    m_world.step();
    CWalkSimulator walker;
    walker.setCoordinateValidator(nullptr); // Stored, never asked.
    // At 0.005 cells per ms one cell takes 200 ms, which is five steps of 40. After the fifth the
    // distance left has not yet fallen below zero; the sixth takes it there, and the walker is set
    // to exactly 11.
    walker.init(5.0f / 1000, {10, 10}, &m_world.toys());
    walker.recievedWalkPacket({11, 10});
    for (int step = 0; step < 5; ++step)
    {
        m_world.step();
        // This walker belongs to no puppet, so the test has to move it by hand after each step.
        walker.drawRoute();
    }
    EXPECT_LT(walker.getCurCoordinate_float().x, 11.0f);
    EXPECT_EQ(walker.getCurCoordinate(), (CellPos{10, 10}));
    m_world.step();
    walker.drawRoute();
    EXPECT_EQ(walker.getCurCoordinate(), (CellPos{11, 10}));
    EXPECT_EQ(walker.getCurCoordinate_float().x, 11.0f);
}

TEST_F(BattleAI, AWalkerReplansWhenItsTargetMovesAway)
{
    Puppet& soldier = attacker({10, 10});
    Puppet& prey = defender({60, 10});
    timeOf(awaken(soldier), BehaviorType::Move);

    // The prey jumps from 50 cells away to 15, in another direction. Reaching it within the time
    // limit shows that the soldier gave up its first route.
    prey.setCoordinate(CCoordinate(10, 25));
    EXPECT_LT(timeOf(*soldier.getAI(), BehaviorType::Attack), 6000);
}

TEST_F(BattleAI, AStunRefusesAllElseAndASecondOneOnlyReplacesItsLength)
{
    Puppet& soldier = attacker({10, 10});
    defender({30, 10});
    CAIBase& ai = awaken(soldier);

    ai.makeVertigo(1000);
    m_world.runFor(520);
    // Thinking is asked for directly here, and the stun must refuse that as well.
    ai.think();
    EXPECT_TRUE(ai.isInVertigo());
    EXPECT_EQ(soldier.getPos(), (CellPos{10, 10}));

    // The new length counts from the start of the first stun, at 0. Its 300 ms are already over at
    // 520, so the soldier walks at the next step, 560; a stun counted anew would last until 820.
    ai.makeVertigo(300);
    EXPECT_EQ(timeOf(ai, BehaviorType::Move), 560);
}

TEST_F(BattleAI, WhoTakesRevenge)
{
    // The first case is the one that is answered, and each of the others changes a single
    // condition of it. The soldier stands at x = 10, so an archer at 16 is 6 cells away and within
    // the radius, and one at 17 is beyond it.
    const struct
    {
        const char* name;
        TOY_CLASS_TYPE busyWith;
        TOY_CLASS_TYPE preferred;
        int attackerX;
        bool forced;
        bool answers;
    } cases[] = {
        {"on its way to a building", Building, Any, 16, false, true},
        {"beyond the revenge radius", Building, Any, 17, false, false},
        {"already fighting a soldier", Soldier, Any, 16, false, false},
        {"its preferred class still stands", Building, Building, 16, false, false},
        {"forced onto its target", Building, Any, 16, true, false},
    };
    int row = 0;
    for (const auto& expected : cases)
    {
        // The cases share one world, so each gets its own row, ten cells from the next. There the
        // prey, 3 cells away, is nearer than the archer and is the target before the shot.
        row += 10;
        Puppet& soldier = attacker({10, row});
        soldier.preferred = expected.preferred;
        Puppet& prey = defender({7, row}, expected.busyWith);
        Puppet& archer = defender({expected.attackerX, row});
        CAIBase& ai = awaken(soldier);
        if (expected.forced)
            ai.forceToAttack(&prey);

        // No step is run: whether the soldier turns is decided within this call.
        soldier.onUnderAttack(&archer);
        EXPECT_EQ(ai.getTarget(), expected.answers ? &archer : &prey) << expected.name;
    }
}

TEST_F(BattleAI, ARequestedCastInterruptsTheWalkButWaitsOutASilence)
{
    Puppet& hero = attacker({10, 10}, Hero);
    defender({70, 10});
    CAIBase& ai = awaken(hero, kAttackingHeroAI);
    timeOf(ai, BehaviorType::Move);

    hero.level.chantTime = 200;
    hero.addExtraAttr(ExtraAttr::Silence, 1);
    // Asked for during the silence, the cast is neither carried out nor forgotten: the hero walks
    // on for 400 ms and casts in the first step after the silence is lifted.
    ai.toCastSkill();
    m_world.runFor(400);
    EXPECT_TRUE(ai.isIn(BehaviorType::Move));

    hero.addExtraAttr(ExtraAttr::Silence, -1);
    m_world.step();
    EXPECT_TRUE(ai.isIn(BehaviorType::Skill));
}

TEST_F(BattleAI, AHerosNextAttackIsItsSkillOnlyWhileItMayCast)
{
    Puppet& raider = attacker({10, 10}, Hero);
    CToy& guard = *m_world.addHero({}, CAMP_TYPE::Defender, {70, 10});
    // A cast to a reference throws if the hero has another kind of AI, so the test fails here and
    // does not go on with a wrong type.
    auto& raiderAI = dynamic_cast<CHeroAttackAI&>(awaken(raider, kAttackingHeroAI));
    auto& guardAI = dynamic_cast<CHeroDefenceAI&>(*guard.getAI());
    timeOf(raiderAI, BehaviorType::Move);

    EXPECT_FALSE(raiderAI.canCastTactic());
    EXPECT_EQ(raiderAI.getNowAttackBehavior()->getType(), BehaviorType::Attack);
    // The attacking hero needs the request to switch to its skill, while the defending one below
    // switches as soon as its rage is full.
    raiderAI.toCastSkill();
    EXPECT_EQ(raiderAI.getNowAttackBehavior()->getType(), BehaviorType::Skill);

    EXPECT_FALSE(guardAI.isInAltar());
    EXPECT_EQ(guardAI.getNowAttackBehavior()->getType(), BehaviorType::Attack);
    guard.updateRage(guard.getMaxRage(), /*initial*/ true);
    EXPECT_EQ(guardAI.getNowAttackBehavior()->getType(), BehaviorType::Skill);
}

TEST_F(BattleAI, ADefendingHeroPatrolsItsAltarAndCallsForHelp)
{
    const CToy& guard = *m_world.addHero({}, CAMP_TYPE::Defender, {40, 40});
    std::set<std::pair<int, int>> visited;
    for (int step = 0; step < 1000; ++step)
    {
        m_world.step();
        visited.emplace(guard.getPos().x, guard.getPos().y);
        // ASSERT ends the test at the first cell outside the altar's circle, where EXPECT could
        // report up to 1000 of them. The count of cells afterwards rules out a hero that merely
        // stands still.
        ASSERT_LE(guard.getDistance({40, 40}), 4);
    }
    EXPECT_GT(visited.size(), 10u);

    // Placed relative to where the patrol happens to have ended. The intruder comes 5 cells away
    // on the other side, 11 from the neighbour, and only the guard is told of it; the neighbour
    // can have it as target only through the guard's call.
    const CToy& neighbour = *m_world.addHero({}, CAMP_TYPE::Defender, {guard.getPos().x + 6, guard.getPos().y});
    guard.getAI()->errorToIdle();
    Puppet& intruder = attacker({guard.getPos().x - 5, guard.getPos().y});
    guard.getAI()->onRevengecry(&intruder);
    EXPECT_EQ(guard.getAI()->getTarget(), &intruder);
    EXPECT_EQ(neighbour.getAI()->getTarget(), &intruder);
}

TEST_F(BattleAI, ATowerKeepsItsTargetUntilItLeavesOrAPreferredOneComes)
{
    Puppet& tower = defender({40, 40}, Tower);
    tower.preferred = Hero;
    CAIBase& ai = awaken(tower, kTowerAI);
    Puppet& far = attacker({45, 40});
    Puppet& near = attacker({42, 40});
    Puppet& equallyNear = attacker({38, 40});
    Puppet& hero = attacker({48, 40}, Hero);

    // The equally near one is added before the near one but was created after it, so the tie is
    // shown to go by id and not by the order in the list.
    for (Puppet* const unit : {&far, &equallyNear, &near})
        ai.doAddTarget(unit);
    // The first one added stays the target although two nearer ones have come since.
    EXPECT_EQ(ai.getTarget(), &far);
    ai.doRemoveTarget(&far);
    EXPECT_EQ(ai.getTarget(), &near) << "the lower id wins a tie";
    // The preferred class takes over at once, even from 8 cells away against 2. Once the hero
    // dies, the choice falls back to the nearest.
    ai.doAddTarget(&hero);
    EXPECT_EQ(ai.getTarget(), &hero);
    hero.killSelf();
    EXPECT_EQ(ai.getTarget(), &near);
}

// A preferred enemy that comes while the tower cools down is taken at the end of the cool-down, not before.
TEST_F(BattleAI, ATowerTurnsToAPreferredNewcomerOnceItHasCooledDown)
{
    Puppet& tower = defender({40, 40}, Tower);
    tower.range = 10;
    tower.preferred = Soldier;
    tower.coolDown = 1000;
    CAIBase& ai = awaken(tower, kTowerAI);
    Puppet& hero = attacker({42, 40}, Hero);
    ai.doAddTarget(&hero);
    const int coolDownStart = timeOf(ai, BehaviorType::CoolDown);

    Puppet& soldier = attacker({45, 40});
    // Unlike in the test above, the tower is cooling down here, so the newcomer is only listed and
    // the target changes when the AI thinks again.
    ai.doAddTarget(&soldier);
    EXPECT_EQ(ai.getTarget(), &hero);
    EXPECT_EQ(timeOf(ai, BehaviorType::Think), coolDownStart + 1000);
    EXPECT_EQ(ai.getTarget(), &soldier);
}

// Sprung, a zone buffs every enemy in its band, also those that come later, for its chant time; then the trap dies.
TEST_F(BattleAI, ASprungZoneBuffsWhoComesAndFreesWhoGoes)
{
    Puppet& trap = defender({40, 40}, Trap);
    // This is the distance that springs the trap: the far unit at 4 does not set it off, the near
    // one at 1 does. Once sprung, the zone reaches further and slows the units at 3 and 4 as well.
    trap.range = 2;
    trap.chantTime = 5000;
    trap.giveAI(kTrapAI, /*zone*/ 12, Puppet::kNone, Puppet::kNone);
    CAIBase& ai = *trap.getAI();
    Puppet& far = attacker({44, 40});
    Puppet& near = attacker({41, 40});
    Puppet& late = attacker({43, 40});

    ai.doAddTarget(&far);
    m_world.runFor(400);
    EXPECT_FALSE(far.isSlowed()) << "listed, but beyond the trigger distance";
    ai.doAddTarget(&near);
    EXPECT_TRUE(far.isSlowed() && near.isSlowed());
    m_world.runFor(1000);
    ai.doAddTarget(&late);
    ai.doRemoveTarget(&far);
    EXPECT_TRUE(late.isSlowed());
    EXPECT_FALSE(far.isSlowed());
    // With the 1000 ms before, this makes 5000 since the trap was sprung, the whole chant time.
    // Late arrivals do not prolong it: the one that came after 1000 ms is freed together with the
    // first.
    m_world.runFor(4000);
    EXPECT_FALSE(near.isSlowed() || late.isSlowed());
    EXPECT_TRUE(trap.isDead());
}

TEST_F(BattleAI, AUnitThatCanPlanNoWayMarksTime)
{
    Puppet& soldier = attacker({10, 10});
    soldier.giveAI(kSoldierAI, kPlainAttack, Puppet::kNone, /*choiceId*/ Puppet::kNone);
    // The target is forced on it, so the soldier has somewhere to go and stands still only for
    // want of a way.
    soldier.getAI()->forceToAttack(&defender({30, 10}));
    m_world.runFor(400);
    EXPECT_EQ(soldier.getPos(), (CellPos{10, 10}));
}

TEST_F(BattleAI, ASquadChoosesTheNearestEnemySquadsFirstMemberAndItsMembersKnowNoSquad)
{
    CCorps own;
    CCorps near;
    CCorps far;
    Puppet& follower = attacker({10, 12});
    Puppet& nearHero = defender({20, 10}, Hero);
    own.addToy(&attacker({10, 10}, Hero));
    own.addToy(&follower);
    near.addToy(&nearHero);
    near.addToy(&defender({20, 12}));
    far.addToy(&defender({50, 10}, Hero));
    // The far squad is listed before the near one, so a choice by order would give the wrong
    // answer.
    for (CCorps* const squad : {&own, &far, &near})
        m_world.toys().pushCorps(squad);

    // A unit keeps no squad and no number in it: the follower counts as member 0 and takes the nearest squad's first.
    follower.setCorpsId(1);
    EXPECT_EQ(follower.getCorps(), nullptr);
    EXPECT_EQ(follower.getCorpsId(), 0);
    // The follower at {10, 12} is nearer to the soldier at {20, 12} than to the hero at {20, 10}.
    // That the hero is chosen shows that the number in the squad decides, not the distance between
    // units.
    EXPECT_EQ(own.chooseNextTarget(&follower), &nearHero);

    // So the squad's own AI, which takes its choice from the unit's squad, has none to take.
    auto ai = std::make_unique<CArenaToyAI>();
    ai->setThinkBehavior(std::make_unique<CThinkBehavior>());
    ai->setMoveBehavior(std::make_unique<CMoveBehavior>());
    // The behaviours have to be set before this, as the move hands the AI over to the unit and
    // leaves the local pointer empty.
    follower.bindMyAI(std::move(ai));
    follower.activate();
    EXPECT_EQ(follower.getAI()->getTarget(), nullptr);
}

} // namespace
