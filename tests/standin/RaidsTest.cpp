#include "support/BareClientTest.h"

using namespace testing;

namespace
{
class RaidsTest : public BareClientTest
{
protected:
    void SetUp() override
    {
        start();
        logIn();
    }

    std::vector<int> request(int type, int64_t target)
    {
        std::vector<int> ids = exchange(MessageWriter(MsgId::RequestBattle, 32).i32(8, type).i64(16, target));
        ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
        return ids;
    }

    void logEnd() { exchange(MessageWriter(MsgId::BattleActions, 56).i32(24, 1).i32(28, 6)); }

    std::vector<int> finish(int type, int percent, bool townHallFell)
    {
        return exchange(MessageWriter(MsgId::FinishBattle, 32).i32(8, type).i32(24, percent).u8(28, townHallFell));
    }
};
} // namespace

TEST_F(RaidsTest, SetsARaidUpInTheOrderThatTheClientNeeds)
{
    EXPECT_THAT(request(2, -1), ElementsAre(2651, 2653, 2683, 2680, 2684, 2658, 2655, 2678, 2686, 2656, 2659));
    const int64_t firstBattle = last(2651).i64(16);
    const int64_t firstOpponent = last(2653).i64(48);
    EXPECT_NE(firstBattle, 0);

    exchange(MessageWriter(MsgId::NextOpponent, 12).i32(8, 2));
    EXPECT_NE(last(2651).i64(16), firstBattle);
    EXPECT_NE(last(2653).i64(48), firstOpponent);
    EXPECT_THAT(finish(2, 0, false), IsEmpty()) << "the player left while scouting";
}

TEST_F(RaidsTest, AFightCostsForceAndSoldiers)
{
    order({"set", "force", "7"});
    request(2, -1);
    const int troop = last(2656).u8(24 + 13);
    exchange(MessageWriter(MsgId::StartFight, 12).i32(8, 2));
    EXPECT_EQ(last(1006).i32(8), 1);

    logEnd();
    exchange(MessageWriter(MsgId::ReportAttackers, 36).i32(24, 1).u8(28, /*hero*/ 1).u8(30, /*lost*/ 3));
    EXPECT_EQ(last(2603).u8(7), troop - 3);
    EXPECT_THAT(finish(2, 60, true), Contains(2667));
    EXPECT_EQ(last(2667).u8(8), 2);

    EXPECT_THAT(request(2, -1), ElementsAre(2651));
    EXPECT_NE(last(2651).i32(8), 0);
}

TEST_F(RaidsTest, ALevelPaysItsPrizeOnlyForAWin)
{
    for (const int percent : {30, 100})
    {
        EXPECT_THAT(request(3, 102), AllOf(Contains(2687), Not(Contains(2653))));
        EXPECT_EQ(last(2651).i32(24), 102);
        logEnd();
        finish(3, percent, false);
        EXPECT_EQ(last(2667).i32(12), percent == 100 ? 1000 : 0);
        EXPECT_EQ(last(2667).u8(42), percent == 100 ? 1 : 0);
        EXPECT_EQ(last(2667).i16(40), percent == 100 ? 15 : 0); // world-map tokens
    }
}
