// The stand-in's towns and the sample tables together have to make fights that are worth playing.
#include "battle/units/CToy.h"
#include "battle/world/CToyManager.h"
#include "session/BattlePace.h"
#include "session/setup/BattleSetup.h"
#include "support/BareClientTest.h"
#include "support/battle/NullModel.h"

namespace
{
// In battle time, not real time, so a slow machine doesn't cut a fight short.
constexpr int kFightMs = 180'000;
constexpr int64_t kCroftOwner = 200000;
constexpr int64_t kHamletOwner = 200001;
constexpr int64_t kFortressOwner = 200002;

class SampleRaidTest : public BareClientTest
{
protected:
    struct Outcome
    {
        int stars;
        int seconds;
        int losses;
    };

    // Lands the whole team around one row, and uses skills whenever the rage allows, but no spell.
    Outcome raid(int64_t owner, int row)
    {
        NullModel::registerForAllKinds();
        exchange(MessageWriter(MsgId::RequestBattle, 32).i32(8, /*venue raid*/ 5).i64(16, owner));
        BattleSetup setup;
        for (const std::string& frame : frames())
            setup.read(MessageReader(frame).id(), MessageReader(frame));
        CToyManager& world = *CToyManager::singleton();
        world.start();
        AttackerArmy& army = setup.army();
        // The team spreads downwards from the row: with row 36, slot 0 lands at 36 and slot 2 at
        // 44.
        for (int slot = 0; slot < std::ssize(army.heroes()); ++slot)
            army.sendIn(*army.layHero(slot, {6, row + 4 * slot}));

        // Counted once the team has landed, since the losses are the difference between this and
        // those alive at the end.
        const int attackers = world.getAttackerAliveCount();
        while (world.getAttackerAliveCount() > 0 && world.getDefenderAliveCount() > 0 &&
               world.getBattleTime() < kFightMs)
        {
            // Each hero has the turn for five seconds and is asked at every step of it: at 12,000
            // ms, 12000 / 5000 = 2 picks hero 2 in a team of five.
            AttackerArmy::castSkill(*army.heroes()[world.getBattleTime() / 5000 % army.heroes().size()]);
            stepBattleWorld();
        }
        // The figures are copied out before the reset, and the reset comes before the return
        // because one test fights several raids in a row.
        const Outcome outcome{world.getRaidCalculate().getStars(), world.getBattleTime() / 1000,
                              attackers - world.getAttackerAliveCount()};
        setup.reset();
        return outcome;
    }
};
} // namespace

TEST_F(SampleRaidTest, TheVeteranBeatsTheFortressAtAPrice)
{
    start();
    logIn();
    for (const int row : {10, 24, 36, 50, 64})
    {
        SCOPED_TRACE(row);
        const Outcome outcome = raid(kFortressOwner, row);
        EXPECT_GE(outcome.stars, 2);
        EXPECT_GE(outcome.losses, 5);
        // The upper bound is also the limit of the fight: one that runs into kFightMs reports 180
        // seconds and fails here.
        EXPECT_THAT(outcome.seconds, testing::AllOf(testing::Gt(45), testing::Lt(180)));
    }
    EXPECT_EQ(raid(kHamletOwner, 36).stars, 3);
}

TEST_F(SampleRaidTest, ANewPlayerBeatsTheCroft)
{
    start(standin::Scenario::New);
    logIn();
    EXPECT_EQ(raid(kCroftOwner, 36).stars, 3);
}
