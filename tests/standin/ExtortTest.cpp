#include "support/BareClientTest.h"

using namespace testing;

namespace
{
constexpr int kGold = 2;

class ExtortTest : public BareClientTest
{
protected:
    void SetUp() override
    {
        start();
        logIn();
    }

    // The gold that the venues held have yielded, as the map asks for it or as a collection gives it.
    int incomeOf(const MessageWriter& request, MsgId reply)
    {
        EXPECT_THAT(exchange(request), Contains(static_cast<int>(reply)));
        const MessageReader income = last(static_cast<int>(reply));
        EXPECT_EQ(income.i32(4), kGold);
        return income.i32(8);
    }
    int waiting() { return incomeOf(MessageWriter(MsgId::GetMapIncome, 8), MsgId::MapIncome); }
    int collected() { return incomeOf(MessageWriter(MsgId::CollectMapIncome, 8), MsgId::MapIncomeCollected); }
};
} // namespace

// The veteran's two venues yield 600 gold for each whole hour, as the income table has it for two, up to its capacity
// of 6000, and an hour has passed.
TEST_F(ExtortTest, TheIncomeIsCollectedOnceAndThenGrowsAgain)
{
    EXPECT_EQ(waiting(), 600);
    const int gold = standIn->server().balance(standin::Balance::Gold);
    EXPECT_EQ(collected(), 600);
    EXPECT_EQ(standIn->server().balance(standin::Balance::Gold), gold + 600);
    EXPECT_EQ(waiting(), 0);
    EXPECT_EQ(collected(), 0);

    clock.frame(std::chrono::minutes(50));
    EXPECT_EQ(waiting(), 0);
    clock.frame(std::chrono::minutes(10));
    EXPECT_EQ(waiting(), 600);
    clock.frame(std::chrono::hours(24));
    EXPECT_EQ(waiting(), 6000) << "the store is full";
}

TEST_F(ExtortTest, BuyingAnAttemptGivesOne)
{
    constexpr int kUsedUp = 101;
    ASSERT_THAT(exchange(MessageWriter(MsgId::BuyVenueAttempt, 12).i32(8, kUsedUp)),
                Contains(static_cast<int>(MsgId::EliteCopy)));
    EXPECT_EQ(last(static_cast<int>(MsgId::EliteCopy)).i32(8), kUsedUp);
    EXPECT_EQ(last(static_cast<int>(MsgId::EliteCopy)).i32(12), 1);
    EXPECT_EQ(last(static_cast<int>(MsgId::EliteCopy)).i32(20), 1) << "bought once";
}
