/*
 * Sends refill and restore requests for two heroes drained beforehand, and checks the exact order
 * of the answers, so an extra or repeated charge fails the test.
 */
#include "support/BareClientTest.h"

using namespace testing;

namespace
{
// Hero 1 is in the raid team, and hero 6 in none.
class BarracksTest : public BareClientTest
{
protected:
    void SetUp() override
    {
        start();
        logIn();
        for (const char* hero : {"1", "6"})
        {
            order({"hero", hero, "soldiers", "0"});
            order({"hero", hero, "force", "10"});
        }
        // Takes in what the orders sent, so that the exact lists below hold only a request's own
        // answers.
        receive();
    }
};
} // namespace

TEST_F(BarracksTest, RefillsOnlyTheTeamAtOnce)
{
    EXPECT_THAT(exchange(MessageWriter(MsgId::RefillTeamSoldiers, 16).i32(8, 1).u8(12, 1)),
                ElementsAre(1006, /*soldiers trained*/ 1931, 2603));
    EXPECT_EQ(last(2603).u8(4), 1);
    EXPECT_EQ(last(2603).u8(7), 11);
}

TEST_F(BarracksTest, ChargesATrainingOnce)
{
    // One run of three for each drained hero; asked again, nothing is missing and nothing is sent.
    EXPECT_THAT(exchange(MessageWriter(MsgId::RefillAllSoldiers)), ElementsAre(1006, 1931, 2604, 1006, 1931, 2604));
    EXPECT_THAT(exchange(MessageWriter(MsgId::RefillAllSoldiers)), IsEmpty());
    EXPECT_THAT(exchange(MessageWriter(MsgId::RefillTeamSoldiers, 16).i32(8, 1)), ElementsAre(2603, 2604));
    EXPECT_EQ(last(2604).u8(6), 0);
}

TEST_F(BarracksTest, RestoresForceAsFarAsTheGemsGo)
{
    order({"set", "gems", "60"});
    receive();
    // Both heroes are at force 10, but 60 gems restore one: a single 2602 comes.
    EXPECT_THAT(exchange(MessageWriter(MsgId::RestoreAllHeroForce)), ElementsAre(1006, 2602));
    EXPECT_EQ(last(2602).u8(10), 100);
}
