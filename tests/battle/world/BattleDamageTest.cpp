// Hits, buffs, passive skills, death and return. A dummy's plain hit on another dummy takes 50 of its 1000 HP.
#include "battle/ai/CAIBase.h"
#include "battle/buffs/IBuffMaster.h"
#include "battle/skills/CPassiveSkill.h"
#include "battle/skills/CPassiveSkillManager.h"
#include "battle/world/CRaidRandom.h"
#include "data/social/CPeeragesConfig.h"
#include "support/battle/BattleTest.h"

using namespace fixture;

using BattleDamage = BattleTest;
using BattleBuffs = BattleTest;
using BattleDeath = BattleTest;

// The attack is squared and divided by attack plus defence, so 100 against the dummy's 100 gives
// 50. The second case is (50 * 2 + 7) * 1.5 = 160.5, cut to 160. A reduction above 100 percent
// turns the damage negative, and a result too large for an int saturates.
TEST_F(BattleDamage, TheFormulaTruncatesInSinglePrecision)
{
    struct Case
    {
        DamageParam param;
        int reduction;
        int expected;
    };
    const Case cases[] = {
        {{.damageValue = 100}, 0, 50},
        {{.percent = 50, .ratio = 2.0f, .addValue = 7, .damageValue = 100}, 0, 160},
        {{.damageValue = 100}, 100, 0},
        {{.damageValue = 100}, 140, -20},
        {{.addValue = 9, .damageValue = 0, .defendFactor = 0}, 0, 9},
        {{.addValue = 100}, 47, 52}, // 100 * 0.53f is just short of 53.
        {{.ratio = 1e30f, .damageValue = 100}, 0, std::numeric_limits<int>::max()},
    };
    // Copied, because each round writes its own wounded unit into the parameters.
    for (Case test : cases)
    {
        test.param.wound = addDummy(kDefender);
        test.param.wound->addExtraAttr(ExtraAttr::DamageReduction, test.reduction);
        CDamage damage;
        damage.init(&test.param);
        damage.doTriggered();
        EXPECT_EQ(damage.getCalDamageValue(), test.expected);
    }
}

TEST_F(BattleDamage, AnArrowFliesAndLandsTheStepAfterItsTimeIsUpEvenIfTheArcherIsDead)
{
    CToy* archer = world.addSoldier(kArcher, kAttacker, {30, 40});
    CToy* hero = addHeroWithoutAI({}, kDefender, {37, 40});
    strike(archer, hero);
    archer->killSelf();

    // A step is 40 ms, so the flight time runs out within the seventh step, at 280 ms. The damage
    // is due only in the eighth.
    world.runFor(280); // Six cells take 272 ms.
    EXPECT_EQ(hero->getHp(), 2000);
    world.step();
    EXPECT_EQ(hero->getHp(), 2000 - 11) << "80 percent of 32 * 32 / 72 against heavy armour";
}

TEST_F(BattleDamage, PassiveSkillsChangeAHitAndDrawOnlyTheirOwnRolls)
{
    struct Case
    {
        int ownerPassive;
        int woundPassive;
        int ownerHp;
        int woundHp;
        unsigned draws;
    };
    // Crits and dodges roll once each, while the other passives must not draw at all: the random
    // source is shared, and one extra draw would shift every later roll. The vampire regains 25
    // even from a dodged hit. Toughness raises the defence to 150, so the hit is 100 * 100 / 250 =
    // 40.
    const Case cases[] = {
        {0, 0, 500, 950, 0},        {kAlwaysCrits, 0, 500, 850, 1},          {0, kAlwaysDodges, 500, 1000, 1},
        {kVampire, 0, 525, 950, 0}, {kVampire, kAlwaysDodges, 525, 1000, 1}, {0, kToughness, 500, 1100 - 40, 0},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(testing::Message() << test.ownerPassive << " against " << test.woundPassive);
        CToy* owner = addDummy(kAttacker, {40, 40}, test.ownerPassive);
        CToy* wound = addDummy(kDefender, {41, 40}, test.woundPassive);
        // Below the maximum, so that a vampire's healing has room to show.
        owner->setHp(500);
        const unsigned drawsBefore = g_Random.getDrawCount();
        strike(owner, wound);
        world.step(2);

        EXPECT_EQ(owner->getHp(), test.ownerHp);
        EXPECT_EQ(wound->getHp(), test.woundHp);
        EXPECT_EQ(g_Random.getDrawCount() - drawsBefore, test.draws);
    }
}

TEST_F(BattleDamage, HitsCarryStunsAndBuffs)
{
    // A real soldier, because the stun is held by the AI.
    CToy* guard = world.addSoldier(kSwordsman, kDefender, {70, 70});
    strike(addDummy(kAttacker, {10, 10}, kAlwaysStuns), guard);
    CToy* poisoned = addDummy(kDefender);
    strike(addDummy(kAttacker, {10, 10}, kPoisonous), poisoned);

    world.runFor(600);
    EXPECT_TRUE(guard->getAI()->isInVertigo());
    EXPECT_EQ(poisoned->getHp(), 1000 - 50 - 30);
    world.step();
    EXPECT_FALSE(guard->getAI()->isInVertigo());
}

TEST_F(BattleDamage, AReboundDoesNotRebound)
{
    CToy* owner = addDummy(kAttacker);
    CToy* wound = addDummy(kDefender);
    owner->addBuff(kThornsBuff, nullptr);
    wound->addBuff(kThornsBuff, nullptr);
    strike(owner, wound);
    // Enough steps for a rebound of the rebound to arrive; it would take the wounded unit below
    // 960.
    world.step(5);

    EXPECT_EQ(wound->getHp(), 1000 - 40);
    EXPECT_EQ(owner->getHp(), 1000 - 16);
}

TEST_F(BattleDamage, GuardFlagsShieldTheAttackersOnly)
{
    // The two guard flags add up: together they turn the attacker's loss of 50 into 40, while the
    // defender takes the full hit.
    for (const int flag : {kGuardFlag, kGuardFlag, kHarvestFlag})
        world.plantFlag(flag, {5, 5});
    CToy* attacker = addDummy(kAttacker);
    CToy* defender = addDummy(kDefender);
    strike(attacker, defender);
    strike(defender, attacker);
    world.step();

    EXPECT_EQ(attacker->getHp(), 960);
    EXPECT_EQ(defender->getHp(), 950);
}

TEST_F(BattleBuffs, StackAndExpireEachInItsOwnTime)
{
    CToy* toy = addDummy(kDefender);
    toy->addBuff(kFuryBuff, nullptr);
    world.step();
    toy->addBuff(kFuryBuff, nullptr);

    // Ends at 5000 ms, with both buffs still active at 35 percent each. The first, added at 0 ms,
    // goes in the next step, and the second, added one step later, goes in the one after that.
    world.runFor(4960);
    EXPECT_EQ(toy->getDamage(ATTR_COUNT::Battle), 170);
    EXPECT_EQ(toy->getCoolDownTime_ms(ATTR_COUNT::Battle), 600);
    world.step();
    EXPECT_EQ(toy->getDamage(ATTR_COUNT::Battle), 135);
    world.step();
    EXPECT_EQ(toy->getDamage(ATTR_COUNT::Battle), 100);
}

TEST_F(BattleBuffs, OnlyTheirMasterWithdrawsThemAndOneAtATime)
{
    const IBuffMaster master;
    const IBuffMaster stranger;
    CToy* toy = addDummy(kDefender);
    toy->setHp(100);
    toy->addBuff(kRegenerationBuff, &master);
    toy->addBuff(kRegenerationBuff, &master);
    toy->addBuff(kRegenerationBuff, nullptr);
    // Neither a stranger nor a null master withdraws anything, not even the buff that was added
    // without a master. The last call removes just one of the master's two.
    toy->delBuff(kRegenerationBuff, &stranger);
    toy->delBuff(kRegenerationBuff, nullptr);
    toy->delBuff(kRegenerationBuff, &master);

    world.runFor(2960);
    // Two remaining buffs heal 50 each, twice within this time.
    EXPECT_EQ(toy->getHp(), 100 + 2 * 2 * 50);
}

TEST_F(BattleBuffs, AreDroppedBeforeTheFirstStep)
{
    CToy* toy = addDummy(kDefender);
    // Puts the battle back to before its first step, where a new buff is not kept; otherwise the
    // shield would make the toy invincible.
    world.toys().resetBattleTime();
    toy->addBuff(kShieldBuff, nullptr);
    EXPECT_FALSE(toy->isInvincible());
}

TEST_F(BattleBuffs, APoisonKillsOnceAndDeathCleansTheRest)
{
    CToy* toy = addDummy(kAttacker);
    toy->setHp(30);
    toy->addBuff(kPoisonBuff, nullptr);
    toy->addBuff(kSlowBuff, nullptr);
    EXPECT_EQ(toy->getSpeed(ATTR_COUNT::Battle), 1.5f);

    world.runFor(1000);
    // A death counted twice would take this below 0.
    EXPECT_EQ(world.toys().getAttackerAliveCount(), 0);
    // The slowing buff went with the death, so the speed is back at its base.
    EXPECT_EQ(toy->getSpeed(ATTR_COUNT::Battle), 3.0f);
}

TEST_F(BattleBuffs, LowHpFiresEachEventBuffOnce)
{
    CToy* toy = addDummy(kDefender);
    toy->setEventBuffId(TOY_EVENT::HpBelowHalf, kFuryBuff);
    toy->setEventBuffId(TOY_EVENT::HpBelow30Percent, kShieldBuff);
    // Exactly 500 of 1000 is not yet below half; the next point sets off the fury. In the same way
    // 300 does not trigger the shield but 299 does, and the fury does not stack a second time on
    // the way down.
    toy->addHP(-500);
    EXPECT_EQ(toy->getDamage(ATTR_COUNT::Battle), 100);
    toy->addHP(-1);
    toy->addHP(-199);
    EXPECT_EQ(toy->getDamage(ATTR_COUNT::Battle), 135);
    toy->addHP(-1);
    toy->addHP(-100);
    EXPECT_EQ(toy->getHp(), 299) << "shielded";
}

// A self damage of 0 queues nothing: processed, it would take the HP through addHP and fire a pending event buff.
TEST_F(BattleBuffs, ASelfDamageOfNothingIsNotQueued)
{
    const std::pair<const char*, void (*)(CToy&)> selfDamages[] = {
        {"hurt", [](CToy& toy) { toy.hurtMyself(0, /*magic*/ false); }},
        {"heal", [](CToy& toy) { toy.healMyself(0); }},
        {"hurt with defence", [](CToy& toy) { toy.hurtMyselfWithDefend(0, /*magic*/ true); }},
    };
    for (const auto& [name, selfDamage] : selfDamages)
    {
        SCOPED_TRACE(name);
        CToy* toy = addDummy(kDefender);
        toy->setEventBuffId(TOY_EVENT::HpBelowHalf, kFuryBuff);
        toy->setHp(400); // Below half, with no change of HP to fire on yet.
        selfDamage(*toy);
        world.step(2);
        EXPECT_EQ(toy->getDamage(ATTR_COUNT::Battle), 100);

        // Shows that the event buff was still pending: a single point of real damage sets it off.
        toy->hurtMyself(1, /*magic*/ false);
        world.step(2);
        EXPECT_EQ(toy->getHp(), 399);
        EXPECT_EQ(toy->getDamage(ATTR_COUNT::Battle), 135);
    }
}

TEST_F(BattleBuffs, PassiveSkillsAndRankAddPercentagesOfTheBase)
{
    const PeeragesData rank = [] {
        PeeragesData data;
        data.addition = 7;
        return data;
    }();
    CToy* toy = addDummy(kAttacker, {40, 40}, kToughness);
    toy->setPeeragesData(&rank);

    // Percentages are summed before they apply: 10 from the skill and 7 from the rank make 1170,
    // where compounding would give 1177. The defence likewise gets 50 + 7 percent.
    EXPECT_EQ(toy->getMaxHP(ATTR_COUNT::Battle), 1170);
    EXPECT_EQ(toy->getDefendValueForDamage(ATTR_COUNT::Battle), 157);
    EXPECT_EQ(toy->getSpeed(ATTR_COUNT::Battle), 3.4f);
    EXPECT_EQ(toy->getAttackRange(ATTR_COUNT::Battle), 3);
    EXPECT_EQ(toy->doGetPreferTarget(), TOY_CLASS_TYPE::Tower);
    // An unknown passive skill id is refused.
    EXPECT_FALSE(toy->addPassiveSkill(404));
}

TEST_F(BattleBuffs, CleaningPassiveSkillsForgetsTheirAttackBuffsButNotTheirTotals)
{
    auto poisonous = std::make_unique<CPassiveSkill>();
    poisonous->setAttr(ExtraAttr::AttackBuff, 501);
    poisonous->setAttr(ExtraAttr::MaxHp, 200);
    poisonous->setAttr(ExtraAttr::PreferTarget, static_cast<int>(TOY_CLASS_TYPE::Tower));
    auto venomous = std::make_unique<CPassiveSkill>();
    venomous->setAttr(ExtraAttr::AttackBuff, 502);
    CPassiveSkillManager passives;
    passives.addSkill(std::move(poisonous));
    passives.addSkill(std::move(venomous));
    // A null skill is ignored and leaves no entry in the list.
    passives.addSkill(nullptr);
    EXPECT_EQ(passives.getAttackBuffLst(), (std::vector<int>{501, 502}));

    passives.clean();
    // Only the list of attack buffs is emptied. Whoever reuses the manager still finds the old
    // sums and the preferred target.
    EXPECT_TRUE(passives.getAttackBuffLst().empty());
    EXPECT_EQ(passives.getAttr(ExtraAttr::MaxHp), 200);
    EXPECT_EQ(passives.getPreferTarget(), TOY_CLASS_TYPE::Tower);
}

TEST_F(BattleDeath, TheNewestDamageLandsFirstAndAHealBehindAKillComesTooLate)
{
    CToy* saved = addDummy(kDefender);
    CToy* lost = addDummy(kDefender);
    saved->setHp(100);
    lost->setHp(100);
    // Queued self damage is handled last in, first out. For the first toy the heal lands before
    // the hurt: 100 + 50 - 100 = 50. For the second the hurt lands first and kills it, and the
    // heal no longer helps.
    saved->hurtMyself(100, false);
    saved->healMyself(50);
    lost->healMyself(50);
    lost->hurtMyself(100, false);
    world.step(2);

    EXPECT_EQ(saved->getHp(), 50);
    EXPECT_TRUE(lost->isDead());
}

TEST_F(BattleDeath, AUnitRelivesOnceAndCountsAgain)
{
    CToy* toy = addDummy(kAttacker, {40, 40}, kAlwaysRelives);
    toy->killSelf();
    // Stops one step short of 3000 ms, the time after which the toy returns with half its HP.
    world.runFor(2960);
    EXPECT_TRUE(toy->isDead());
    world.step();
    EXPECT_EQ(toy->getHp(), 500);
    EXPECT_EQ(world.toys().getAttackerAliveCount(), 1);

    CToy* flung = addDummy(kAttacker, {40, 40}, kAlwaysRelives);
    // A unit flung to its death does not return at all, not even the first time.
    flung->flyToDie();
    toy->killSelf();
    // Well past the 3000 ms of a return, so a second one would have shown by now.
    world.runFor(4000);
    EXPECT_TRUE(toy->isDead());
    EXPECT_TRUE(flung->isDead());
}
