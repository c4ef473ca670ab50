#include "standin/features/WorldMap.h"
#include "standin/base/Archive.h"
#include "support/BareClientTest.h"

#include <json/value.h>

using namespace testing;

namespace
{
class WorldMapTest : public BareClientTest
{
protected:
    void SetUp() override
    {
        start();
        logIn();
    }

    // A battle for a venue, fought to its end with that share of the town taken; the ids that the end brings.
    std::vector<int> fight(int type, int64_t target, int stageOrVenue, int percent)
    {
        MessageWriter request(MsgId::RequestBattle, 32);
        request.i32(8, type).i64(16, target).i32(type == 3 ? 16 : 24, stageOrVenue);
        exchange(request);
        exchange(MessageWriter(MsgId::BattleActions, 56).i32(24, 1).i32(28, 6));
        MessageWriter end(MsgId::FinishBattle, 32);
        end.i32(8, type).i32(24, percent).u8(28, percent >= 50);
        return exchange(end);
    }

    struct MailSeen
    {
        int kind;
        int venue;
        std::string opponent;
    };

    // The gold that the venues held have yielded and is waiting to be collected; the elixir must be as much.
    int waitingGold()
    {
        exchange(MessageWriter(MsgId::GetMapIncome, 8));
        const MessageReader income = last(static_cast<int>(MsgId::MapIncome));
        EXPECT_EQ(income.i32(16), income.i32(8)) << "elixir";
        return income.i32(8);
    }

    MailSeen newestMail()
    {
        exchange(MessageWriter(MsgId::GetMapMails, 8));
        const MessageReader mails = last(2779);
        const int at = 24 + 56 * (mails.i32(8) - 1);
        return {mails.i32(at), mails.i32(at + 4), mails.text(at + 24, 32)};
    }
};
} // namespace

// A stage won, or a venue taken from its holder, is the account's: the map draws it as a plain venue, the count of
// venues held grows, and a new mail tells of the win. A fight lost changes nothing.
TEST_F(WorldMapTest, AVenueWonIsHeldAndItsMailTellsOfIt)
{
    struct Case
    {
        int type;
        int64_t target;
        int venue;
        const char* opponent;
    };
    const Case cases[] = {{3, 0, 101, ""}, {5, 7001, 104, "Mordrake"}, {7, 7002, 105, "Ysolde"}};
    int held = 2;
    int unread = 2;
    for (const Case& venue : cases)
    {
        SCOPED_TRACE(venue.venue);
        EXPECT_THAT(fight(venue.type, venue.target, venue.venue, 10), Not(Contains(2755)));
        EXPECT_THAT(fight(venue.type, venue.target, venue.venue, 100), IsSupersetOf({2667, 2755, 2784, 2780, 2773}));
        EXPECT_EQ(last(2755).i16(8), venue.venue);
        EXPECT_EQ(last(2755).i16(10), 0);
        EXPECT_EQ(last(2784).i32(4), ++held);
        EXPECT_EQ(last(2773).i32(4), ++unread);
        EXPECT_EQ(last(2780).i32(8), 1) << "a fight won";
        EXPECT_EQ(last(2780).i32(12), venue.venue);
        EXPECT_EQ(last(2780).text(32, 32), venue.opponent);
        const MailSeen mail = newestMail();
        EXPECT_EQ(mail.kind, 1);
        EXPECT_EQ(mail.venue, venue.venue);
        EXPECT_EQ(mail.opponent, venue.opponent);
    }
    exchange(MessageWriter(MsgId::GetWorldMap, 8));
    EXPECT_EQ(last(2760).i16(4), 0) << "no venue is held by another player";
    const MessageReader stages = last(2762);
    for (int i = 0; i < stages.i16(4); ++i)
        EXPECT_NE(stages.i32(8 + 4 * i), 101);
}

// A win over a venue's holder brings what the venue's dialog showed for the bracket of his power: Mordrake's 4300
// falls in that from 2000, Ysolde's 7400 in that from 6000. Nothing was looted, so the gold is the prize alone.
TEST_F(WorldMapTest, AWinOverAHolderPaysWhatTheDialogPromised)
{
    fight(5, 7001, 104, 100);
    EXPECT_EQ(last(2667).i32(12), 1200);
    EXPECT_EQ(last(2667).i32(16), 600);
    EXPECT_EQ(last(2667).i16(40), 20) << "tokens";
    EXPECT_EQ(last(2667).i32(28), 300) << "hero experience";

    fight(7, 7002, 105, 100);
    EXPECT_EQ(last(2654).text(4, 44), "Ysolde") << "the holder defends her venue";
    EXPECT_EQ(last(2654).i32(52), 7400);
    EXPECT_EQ(last(2667).i32(12), 2400);
    EXPECT_EQ(last(2667).i32(16), 1200);
    EXPECT_EQ(last(2667).i16(40), 40);
    EXPECT_EQ(last(2667).i32(28), 600);
}

// A venue yields from when it was taken, as the income table has it: 300 gold an hour for one venue held, 600 for
// two, 900 for three. The veteran's two have waited an hour, and a stage won now has brought nothing yet. An hour on,
// the two have waited two hours and the stage one; collected, each starts again.
TEST_F(WorldMapTest, AVenueWonYieldsFromWhenItWasTaken)
{
    ASSERT_EQ(waitingGold(), 600);
    fight(3, 0, 101, 100);
    ASSERT_EQ(last(2784).i32(4), 3);
    EXPECT_EQ(waitingGold(), 600);
    clock.frame(std::chrono::hours(1));
    EXPECT_EQ(waitingGold(), 2 * 600 + 300);

    exchange(MessageWriter(MsgId::CollectMapIncome, 8));
    EXPECT_EQ(waitingGold(), 0);
    clock.frame(std::chrono::minutes(59));
    EXPECT_EQ(waitingGold(), 0);
    clock.frame(std::chrono::minutes(1));
    EXPECT_EQ(waitingGold(), 900);
}

// The store fills to the income table's capacity for the venues held, 6000 for two, and no further; collected full,
// it starts again from nothing. Five venues yield 300 an hour each, and the store holds as much as for two.
TEST_F(WorldMapTest, TheStoreFillsToTheCapacityOfTheIncomeTable)
{
    struct Case
    {
        int hoursLater;
        int gold;
    };
    // The veteran's two venues were taken an hour before the start.
    const Case cases[] = {{0, 600}, {7, 8 * 600}, {8, 9 * 600}, {9, 6000}, {30, 6000}};
    int hoursPassed = 0;
    for (const Case& step : cases)
    {
        SCOPED_TRACE(step.hoursLater);
        clock.frame(std::chrono::hours(step.hoursLater - std::exchange(hoursPassed, step.hoursLater)));
        EXPECT_EQ(waitingGold(), step.gold);
    }

    exchange(MessageWriter(MsgId::CollectMapIncome, 8));
    EXPECT_EQ(last(static_cast<int>(MsgId::MapIncomeCollected)).i32(8), 6000);
    EXPECT_EQ(last(static_cast<int>(MsgId::MapIncomeCollected)).i32(16), 6000) << "elixir";
    for (const int stage : {101, 102, 103})
        fight(3, 0, stage, 100);
    ASSERT_EQ(last(2784).i32(4), 5);
    clock.frame(std::chrono::hours(1));
    EXPECT_EQ(waitingGold(), 5 * 300) << "five venues' income";
    clock.frame(std::chrono::hours(20));
    EXPECT_EQ(waitingGold(), 6000) << "five venues' capacity";
}

// An account kept when all venues shared one start of income gives each venue that start, and is read whole.
TEST(WorldMapKeptTest, AnAccountKeptWithOneStartForAllGivesEachVenueThatStart)
{
    Json::Value kept(Json::objectValue);
    kept["heldVenues"] = 3;
    kept["incomeSince"] = Json::Int64{1'700'000'000};
    bool isIntact = true;
    standin::WorldMap map;
    standin::Archive reading = standin::Archive::reading(kept, isIntact);
    map.keep(reading);
    EXPECT_TRUE(isIntact);

    Json::Value written;
    standin::Archive writing = standin::Archive::writing(written);
    map.keep(writing);
    std::vector<Json::Int64> starts;
    for (const Json::Value& start : written["venueIncomeSince"])
        starts.push_back(start.asInt64());
    EXPECT_THAT(starts, ElementsAre(1'700'000'000, 1'700'000'000, 1'700'000'000));
}
