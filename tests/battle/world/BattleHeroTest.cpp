// Heroes: their numbers, their own rage, the attackers' shared rage bar, and mirror copies.
#include "battle/ai/CTratic.h"
#include "support/battle/BattleTest.h"

#include <algorithm>

using namespace fixture;

namespace
{
// Registers with the current CToyManager on construction and leaves its rage manager on
// destruction, so it has to be created after the world and destroyed before it. A local in a test
// body meets both conditions.
class RageListener : public IRageEvent
{
public:
    RageListener() { CToyManager::singleton()->registerRageListen(this); }
    ~RageListener() override { CToyManager::singleton()->getRageSkillManager().UnRegListener(this); }

    MOCK_METHOD(void, onSkillCoolDownOver, (int), (override));
    MOCK_METHOD(void, onSkillCastSueecss, (int, int), (override));
    MOCK_METHOD(void, onRageUpdate, (int), (override));
    MOCK_METHOD(void, onCoolDownLeftNotice, (int, int), (override));
};
} // namespace

class BattleHero : public BattleTest
{
protected:
    CRageSKillManger& bar() { return world.toys().getRageSkillManager(); }

    // Everything that ties the copy to its original is set before it joins, because joinToy takes
    // ownership and the toy enters the battle as it then stands. The mirror has no AI, so it does
    // not act by itself and its HP changes only through what the test does.
    CToy* addMirrorOf(CToy* hero, int lifeMs)
    {
        auto mirror = world.make(E_TOY_TYPE::Mirror, hero->getTypeID(), hero->getCamp());
        mirror->bindMyAI(nullptr);
        mirror->setHostToy(hero);
        mirror->setMirrorBase(hero);
        mirror->setLiveTime(lifeMs);
        hero->setHasMirror(true);
        return world.toys().joinToy(41, 41, std::move(mirror));
    }
};

TEST_F(BattleHero, GrowsWithItsLevel)
{
    const CToy* hero = addHeroWithoutAI({.level = 4}, kAttacker);
    EXPECT_EQ(hero->getDamage(ATTR_COUNT::Battle), 107);
    EXPECT_EQ(hero->getHp(), 2241);
}

TEST_F(BattleHero, ItsLayModeDecidesWhetherItMakesAReleaseFormationAndWhetherThatKeepsToTheDeployArea)
{
    // The deploy area is the strip x < 14; none of these heroes leads a troop.
    const auto layCells = [&](std::optional<E_LAY_TROOP> mode, const CellPos& cell) {
        // Each call adds another hero to the same world, so the cells passed in are kept apart.
        CToy* hero = addHeroWithoutAI({.layMode = mode}, kAttacker, cell);
        std::vector<CellPos> out;
        hero->createLayQueue(hero, out);
        return out;
    };
    EXPECT_TRUE(layCells(std::nullopt, {7, 20}).empty());
    // The hero stands at column 40, far beyond the strip, so Attack finds no cell for it; the same
    // mode at column 7 does.
    EXPECT_TRUE(layCells(E_LAY_TROOP::Attack, {40, 20}).empty());
    EXPECT_FALSE(layCells(E_LAY_TROOP::Attack, {7, 40}).empty());
    const std::vector<CellPos> anywhere = layCells(E_LAY_TROOP::Defend, {40, 60});
    // all_of is true for an empty list, so the list must first be shown to hold something.
    ASSERT_FALSE(anywhere.empty());
    EXPECT_TRUE(std::ranges::all_of(anywhere, [](const CellPos& cell) { return cell.x >= 14; }));
}

TEST_F(BattleHero, ADefenderGainsRageFromTheFirstBlowOnAndARaiderOnlyFromBlows)
{
    CToy* defender = addHeroWithoutAI({}, kDefender);
    CToy* raider = addHeroWithoutAI({}, kAttacker);
    world.runFor(1000);
    // A second without a blow leaves the defender at its starting 4000.
    EXPECT_EQ(defender->getCurRage(), 4000);

    CToy* arenaSoldier = addDummy(kAttacker);
    arenaSoldier->setArenaToy(true);
    strike(arenaSoldier, defender);
    strike(defender, raider);
    world.runFor(1040);
    // The blow itself adds 20, and the time after it another 1000. The raider has 150 from the
    // blow it took and nothing from the same stretch of time.
    EXPECT_EQ(defender->getCurRage(), 4000 + 20 + 1000);
    EXPECT_EQ(raider->getCurRage(), 2000 + 150);

    world.runFor(6000);
    // The gain stops at the maximum and does not run past it.
    EXPECT_EQ(defender->getCurRage(), defender->getMaxRage());
    EXPECT_TRUE(defender->isCanCastSkill());
}

TEST_F(BattleHero, TheSharedBarFillsWithTimeHitsAndKillsWhileAnAttackerLives)
{
    world.runFor(400);
    // No attacker is alive yet, so the 400 ms leave the bar at its starting value.
    EXPECT_EQ(bar().getRage(), 6000);

    CToy* attacker = addDummy(kAttacker);
    CToy* victim = addDummy(kDefender);
    // With 1 HP left the blow also kills, so the bar is paid for both the hit and the kill.
    victim->setHp(1);
    strike(attacker, victim);
    world.step(3);
    // Hit and kill together bring 520. Of the three steps, two add 40 each.
    EXPECT_EQ(bar().getRage(), 6000 + 20 + 500 + 2 * 40);

    testing::StrictMock<RageListener> hud;
    // One update a second for 30 seconds. The strict mock fails on any other callback, so no cast
    // or cooldown notice may slip in.
    EXPECT_CALL(hud, onRageUpdate).Times(30);
    world.runFor(30'000);
    EXPECT_EQ(bar().getRage(), bar().getMaxRage());
}

TEST_F(BattleHero, ACastCostsMoreEachTimeAndCoolsDown)
{
    CToy* hero = world.addHero({}, kAttacker, {5, 5});
    const int id = hero->getID();
    world.step(2);

    testing::NiceMock<RageListener> hud;
    {
        // Forces the order: the cast, then a notice at each quarter of the 100 frames, then the
        // end. Other rage updates are ignored by the nice mock.
        const testing::InSequence inOrder;
        EXPECT_CALL(hud, onSkillCastSueecss(id, 100));
        for (const int framesLeft : {100, 75, 50, 25})
            EXPECT_CALL(hud, onCoolDownLeftNotice(id, framesLeft));
        EXPECT_CALL(hud, onSkillCoolDownOver(id));
    }
    EXPECT_TRUE(world.toys().heroToCastSkill(id));
    // Two steps raised the bar from 6000 to 6040 before the cast took 5000.
    EXPECT_EQ(bar().getRage(), 6040 - 5000);
    world.step(100);
    EXPECT_EQ(bar().canCastSkill(id), SkillReadiness::CoolingDown);
    world.step();
    // The cooldown ends one step after the hundredth. At 40 a step the bar is back to about 5080
    // by then, still short of the 7000 that the second cast costs.
    EXPECT_EQ(bar().canCastSkill(id), SkillReadiness::RageShort);
    EXPECT_FALSE(world.toys().heroToCastSkill(id));
    EXPECT_EQ(bar().canCastSkill(404), SkillReadiness::NoSkill);

    for (const int cost : {7000, 9000, 9000})
    {
        // The refused cast above did not raise the price, which is still 7000. It grows by 2000
        // per cast and stays at 9000.
        EXPECT_EQ(hero->getSkillRage(), cost);
        hero->addSkillCount();
    }
}

TEST_F(BattleHero, MirrorCopiesShareHitsUntilTheyFade)
{
    CToy* hero = addHeroWithoutAI({.heroId = kIllusionist}, kAttacker);
    hero->addExtraAttr(ExtraAttr::Damage, 15);
    const CToy* mirror = addMirrorOf(hero, 2000);
    addMirrorOf(hero, 2000);
    EXPECT_EQ(mirror->getHp(), 850);
    EXPECT_EQ(mirror->getDamage(ATTR_COUNT::Battle), 30);

    hero->addHP(-100);
    world.runFor(1960);
    // Of the 100 damage the mirror takes 20 and the hero 80. With two mirrors the hero would lose
    // only 60 if both shares were taken off.
    EXPECT_EQ(hero->getHp(), 1700 - 80) << "only one share is taken off";
    EXPECT_EQ(mirror->getHp(), 850 - 20);

    // 1960 ms have passed, and this step of 40 ms completes the 2000 that the mirrors live. With
    // both gone, the next 100 damage falls on the hero in full.
    world.step();
    EXPECT_TRUE(mirror->isDead());
    EXPECT_EQ(world.toys().getAttackerAliveCount(), 1);
    hero->addHP(-100);
    EXPECT_EQ(hero->getHp(), 1700 - 180);
}

TEST_F(BattleHero, AFocusTacticOfAHeroOutsideAnyWorldLeavesTheTargetAlone)
{
    CToy* hero = addHeroWithoutAI({.soldierCount = 2}, kAttacker);
    ASSERT_TRUE(hero->getRetinueToy());
    hero->setToyManager(nullptr);
    CTraticfocusToHero toHero;
    CTraticfocusToTower toTower;
    // The list type is spelled out because pointers to two different classes give the compiler no
    // common element type to deduce.
    for (CTratic* tactic : std::initializer_list<CTratic*>{&toHero, &toTower})
    {
        tactic->setHost(hero);
        tactic->excute();
    }
    // The hero still belongs to the world, so its manager is put back before the fixture is torn
    // down.
    hero->setToyManager(&world.toys());
}
