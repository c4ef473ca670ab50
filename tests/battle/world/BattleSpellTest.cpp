// Strategy spells, and what the battle asks of the scene and the loudspeaker.
#include "battle/ai/CAIBase.h"
#include "battle/feedback/CDamageShow.h"
#include "battle/feedback/IBattleFeedback.h"
#include "battle/spells/CSkillMedicinal.h"
#include "data/battle/StrategyConfigMgr.h"
#include "support/battle/BattleTest.h"
#include "support/battle/NullModel.h"

using namespace fixture;

namespace
{
constexpr CellPos kCentre{40, 40};
// Six rows from the centre is just outside: the tests below find (45, 45) inside, so the area is a
// square that reaches at least five cells each way.
constexpr CellPos kOutside{40, 46};
constexpr int kSpellMs = 2000;

// Installs itself for as long as it lives, so the battle's requests reach the mock. The destructor
// clears the slot again, which keeps later battles from calling a destroyed object.
class Feedback : public IBattleFeedback
{
public:
    Feedback() { install(this); }
    ~Feedback() override { install(nullptr); }

    MOCK_METHOD(unsigned, playSound, (int, bool), (override));
    MOCK_METHOD(void, stopSound, (unsigned), (override));
    MOCK_METHOD(void, playGroundEffect, (int, float, float), (override));
    MOCK_METHOD(void, shakeScreen, (), (override));
};

class ShootingModel : public NullModel
{
public:
    unsigned setProjectileEffect(int, ProjectileModelParam& param, IModel*) override
    {
        // The parameters belong to the caller, so a copy is kept for the test to read after the
        // call.
        shot = param;
        return 1;
    }

    ProjectileModelParam shot;
};

// One of everything that a spell might reach, all inside its area.
struct Bystanders
{
    // The world owns the four toys and this struct only points at them, so the world must outlive
    // it. The trap's model is hidden at the start; otherwise a reveal would leave no trace.
    explicit Bystanders(BattleWorld& world)
        : own(world.addSoldier(kDummy, CAMP_TYPE::Attacker, {40, 44})),
          enemy(world.addSoldier(kDummy, CAMP_TYPE::Defender, {44, 44})),
          building(world.addBuilding(kBarracks, {42, 36})), trap(world.addBuilding(kSpikePit, {36, 36}))
    {
        trap->getModel()->setVisible(false);
    }

    // Those on whom a spell's work can be seen.
    std::string affected() const
    {
        const auto hasBuff = [](const CToy* toy) {
            return std::ranges::any_of(
                std::array{ExtraAttr::Damage, ExtraAttr::Speed, ExtraAttr::HpPerTick, ExtraAttr::StunTime},
                [toy](ExtraAttr attr) { return toy->getExtraAttribute(attr) != 0; });
        };
        std::string names;
        names += hasBuff(own) ? "own " : "";
        names += hasBuff(enemy) ? "enemy " : "";
        names += hasBuff(building) ? "building " : "";
        names += hasBuff(trap) ? "trap " : "";
        names += trap->isDead() ? "trap-dead " : "";
        names += trap->getModel()->isVisible() ? "trap-shown " : "";
        return names;
    }

    CToy* own;
    CToy* enemy;
    CToy* building;
    CToy* trap;
};
} // namespace

TEST(BattleSpellKinds, EachReachesItsOwnTargets)
{
    struct Case
    {
        Spell spell;
        const char* during;
        const char* after;
    };
    // The two strings differ where an effect ends with the spell. Fury stays on its units
    // afterwards, and a dead or revealed trap remains so.
    const Case cases[] = {
        {kSlowSpell, "enemy ", ""}, // A building has no speed to lose.
        {kHealSpell, "own ", ""},
        {kFurySpell, "own ", "own "},
        {kAirRaidSpell, "enemy building ", ""},
        {kRallySpell, "", ""}, // It gives orders, which BattleSpell tries on units that have an AI.
        {kQuakeSpell, "building trap-dead ", "trap-dead "},
        {kRevealSpell, "trap-shown ", "trap-shown "},
    };
    for (const Case& test : cases)
    {
        // A fresh world for each spell, because a lasting buff or a dead trap would spoil the next
        // case.
        BattleWorld world;
        const Bystanders bystanders(world);
        world.step();
        world.castSpell(test.spell, kCentre);
        world.step(3);
        EXPECT_EQ(bystanders.affected(), test.during) << "during spell " << test.spell;
        world.runFor(kSpellMs);
        EXPECT_EQ(bystanders.affected(), test.after) << "after spell " << test.spell;
    }
}

class BattleSpell : public BattleTest
{
protected:
    // Exact comparison works here because 1.5 has an exact binary form.
    static bool isSlowed(const CToy* toy) { return toy->getSpeed(ATTR_COUNT::Battle) == 1.5f; }
};

TEST_F(BattleSpell, AnAreasBuffFollowsWhoIsInside)
{
    CToy* walker = addDummy(kDefender, kOutside);
    world.castSpell(kSlowSpell, kCentre);
    EXPECT_FALSE(isSlowed(walker));
    moveTo(walker, {45, 45});
    EXPECT_TRUE(isSlowed(walker));
    // A second move within the area before the walker leaves. If it added the slow again, a single
    // departure would take off only one of two and the walker would stay slow.
    moveTo(walker, {44, 45});
    moveTo(walker, kOutside);
    EXPECT_FALSE(isSlowed(walker));
    EXPECT_TRUE(isSlowed(addDummy(kDefender, kCentre))) << "joined inside";
}

TEST_F(BattleSpell, ALastingBuffIgnoresMovement)
{
    CToy* leaver = addDummy(kAttacker, kCentre);
    CToy* latecomer = addDummy(kAttacker, kOutside);
    world.castSpell(kFurySpell, kCentre);
    // Going out and back must neither end the buff nor add it twice: the damage stays at 135. The
    // latecomer enters after the cast and keeps its plain 100.
    moveTo(leaver, kOutside);
    moveTo(leaver, kCentre);
    moveTo(latecomer, kCentre);

    EXPECT_EQ(leaver->getDamage(ATTR_COUNT::Battle), 135);
    EXPECT_EQ(latecomer->getDamage(ATTR_COUNT::Battle), 100);
}

TEST_F(BattleSpell, ADelayedSpellStartsAtItsFrameAndEachCastIsSpentOnce)
{
    const StrategyConfig* slow = StrategyConfigMgr::singleton()->getStrategyConfig(kSlowSpell);
    const CToy* enemy = addDummy(kDefender, kCentre);
    // One cast is put in stock and then asked for twice. The delayed request takes it, so the
    // immediate one finds none left and the enemy keeps its speed until frame 100.
    world.toys().addMedicinal(slow, &slow->upgrades.front());
    world.toys().pushIntoDelayMedicinal(kSlowSpell, 100, kCentre);
    world.toys().pushMedicinalIntoBattle(kSlowSpell, kCentre);

    world.runUntil([&] { return isSlowed(enemy); }, 10'000);
    EXPECT_EQ(world.toys().getBattleFrame(), 100);
    world.runUntil([&] { return !isSlowed(enemy); }, 10'000);
    // The 2000 ms of the spell count from the delayed start, not from the request. The frame
    // checks also catch a wait that runs out, since that would end at a later frame.
    EXPECT_EQ(world.toys().getBattleFrame(), 100 + kSpellMs / kBattleStepMs);
}

TEST_F(BattleSpell, ARallyOnABuildingMakesItTheTarget)
{
    // Much nearer to the soldier than the store, so only the rally can explain why the store
    // becomes the target.
    world.addBuilding(kBarracks, {22, 38});
    const CToy* farStore = world.addBuilding(kGoldStore, kCentre);
    const CToy* soldier = world.addSoldier(kSwordsman, kAttacker, {18, 40});
    world.castSpell(kRallySpell, kCentre);
    world.step(5);
    EXPECT_EQ(soldier->getAI()->getLockTarget(), farStore);
}

TEST_F(BattleSpell, ARallyOnOpenGroundWalksUnitsThereUntilItEnds)
{
    // Lies on the other side of the soldier from the rally point, so walking to column 29 or
    // beyond means turning away from the only building to attack.
    const CToy* barracks = world.addBuilding(kBarracks, {10, 38});
    const CToy* soldier = world.addSoldier(kSwordsman, kAttacker, {25, 40});
    world.castSpell(kRallySpell, kCentre);
    // Stops one step short of the end, while the order still holds.
    world.runFor(kSpellMs - kBattleStepMs);
    EXPECT_GE(soldier->getPos().x, 29);
    EXPECT_TRUE(soldier->getMedinal());

    world.step(4);
    EXPECT_FALSE(soldier->getMedinal());
    EXPECT_EQ(soldier->getAI()->getLockTarget(), barracks);
}

TEST_F(BattleSpell, ASkillsGroundFireBurnsThroughDefence)
{
    const CToy* enemy = addDummy(kDefender, kCentre);
    auto fire = std::make_unique<CSkillMedicinal>();
    fire->setCamp(kAttacker);
    fire->setTargetTpye(TOY_CLASS_FOR_AI::Any);
    fire->setBuffId(kGroundFireBuff);
    fire->setLastTime(1200);
    fire->setAttack(100);
    // Ownership passes to the battle here, so fire is null afterwards.
    world.toys().pushSkillMedicinalIntoBattle(std::move(fire), kCentre);

    world.runFor(3000);
    // The fire lasts 1200 ms and burns twice, for 50 each time. Running on to 3000 ms shows that
    // no burn follows its end.
    EXPECT_EQ(enemy->getHp(), 1000 - 2 * 50);
}

TEST_F(BattleSpell, AnAirRaidFliesInAndEndsWithAShake)
{
    addDummy(kDefender, {70, 70});
    testing::StrictMock<Feedback> feedback;
    const testing::InSequence inOrder;
    // The plane starts 52 columns before the target, here 40 - 52 = -12, which is outside the
    // grid.
    EXPECT_CALL(feedback, playGroundEffect(6004, -12, 0));
    // The handle returned here must come back in stopSound, so that the raid ends its own loop and
    // no other sound.
    EXPECT_CALL(feedback, playSound(kAirRaidSpell, /*loop*/ true)).WillOnce(testing::Return(77));
    EXPECT_CALL(feedback, stopSound(77));
    EXPECT_CALL(feedback, shakeScreen);
    world.castSpell(kAirRaidSpell, {40, 3});
    world.runFor(kSpellMs);

    // For (70, 75) the start is again 52 columns back, 70 - 52 = 18, but on row 83 instead of row
    // 0. The other two targets give a start at column 0 on the target's own row.
    EXPECT_CALL(feedback, playGroundEffect(6006, 18, 83));
    EXPECT_CALL(feedback, playGroundEffect(6003, 0, 40));
    EXPECT_CALL(feedback, playGroundEffect(6005, 0, 80));
    for (const CellPos& cell : {CellPos{70, 75}, {5, 40}, {80, 80}})
        CDamageShow::showAirplane(cell);
}

TEST_F(BattleSpell, LeavingTheBattleStopsALoopingSound)
{
    addDummy(kDefender, {70, 70});
    testing::NiceMock<Feedback> feedback;
    ON_CALL(feedback, playSound).WillByDefault(testing::Return(77));
    world.castSpell(kAirRaidSpell, kCentre);

    EXPECT_CALL(feedback, stopSound(77));
    // The raid is still running, so nothing but the reset ends its loop at this point.
    world.toys().reset();
}

TEST_F(BattleSpell, AProjectileIsShownAtTheBattlesSpeed)
{
    auto* model = new ShootingModel;
    CToy* archer = addDummy(kAttacker, {30, 40});
    archer->bindModel(model);
    CDamageShow::m_nRate = 4;
    CDamageShow::createProjectile(archer, addDummy(kDefender, kOutside), 700, /*effectId*/ 1, false, false);
    // The rate is static and would carry over into the tests that follow, so it is set back at
    // once. The flight time was already fixed at launch: 700 / 4 = 175.
    CDamageShow::m_nRate = 1;

    EXPECT_EQ(model->shot.flightTimeMs, 175);
    EXPECT_EQ(model->shot.toY, 46.0f);
    EXPECT_EQ(model->shot.fromNode, eEffectType::Fire);
}
