/*
 * Feeds the arena manager hand-built server frames and checks what the screens would read from it,
 * and which requests it sends back. Frames are written field by field at byte offsets, and time
 * passes only through the test clock, so refills, displays and seasons run out at exact moments.
 * The manager is a singleton, which the fixture reaches through a reference.
 */
#include "PlayerDataTest.h"
#include "core/CEventCenter.h"
#include "player/arena/CArenaDataManager.h"

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

namespace
{
class ArenaDataTest : public PlayerDataTest
{
protected:
    // Asks for one index after another until the manager returns null, so it relies on null just
    // past the last league.
    std::vector<int> leagueOrder() const
    {
        std::vector<int> levels;
        while (const ArenaLeague* league = arena.getRewardData(levels.size()))
            levels.push_back(league->lv);
        return levels;
    }

    // The sample leagues 1 to 4 need 200, 600, 1200 and 2000 cups.
    CArenaDataManager& arena = *CArenaDataManager::singleton();
};
} // namespace

TEST_F(ArenaDataTest, OpponentsAreSortedAndTheRefillIsAskedForWhenDue)
{
    // Opponents start at byte 48 and take 56 bytes each. The middle one has the highest value,
    // 999, but no user id, so it is left out; the others sort from high to low, 300 before 100.
    MessageWriter info = serverFrame(2701, 328);
    info.u8(4, 2).u8(5, 0).i32(12, 700).i32(32, 90);
    info.i32(48 + 4, 100).i64(48 + 16, 11).i32(104 + 4, 999).i32(160 + 4, 300).i64(160 + 16, 33);
    server.deliver(info);
    EXPECT_THAT(arena.getEnemyInfo(),
                ElementsAre(Field(&ArenaEnemyInfo::userId, 33), Field(&ArenaEnemyInfo::userId, 11)));

    arena.fightEmeny(0);
    // The refill is due 90 seconds after the frame: nothing is sent at 89, and the request is
    // there at 91.
    m_clock.frame(89s);
    EXPECT_THAT(server.takeRequests(), IsEmpty());
    m_clock.frame(2s);
    EXPECT_THAT(server.takeRequests(), ElementsAre("2713: 00000000 00000000"));
}

TEST_F(ArenaDataTest, ClaimableLeaguesSortLast)
{
    // With 1300 cups, leagues 1 to 3 are reached, and the next frame marks 2 as claimed. So 2 and
    // 4 keep their scores, 600 and 2000, while 1 and 3 rank at 1000200 and 1001200.
    server.deliver(serverFrame(2701, 328).i32(12, 1300));
    server.deliver(serverFrame(2708, 12).i32(4, 1).i32(8, 2));
    EXPECT_THAT(leagueOrder(), ElementsAre(2, 4, 1, 3));
    EXPECT_EQ(arena.getNumsOfCanGetReward(), 2);

    // League 4 needs 2000 cups, so asking for its reward sends nothing.
    arena.onSendRewardRequest(3);
    arena.onSendRewardRequest(4);
    EXPECT_THAT(server.takeRequests(), ElementsAre("2707: 03000000 00000000 00000000 00000000"));
    // An empty list replaces the earlier one, so league 2 becomes claimable again.
    server.deliver(serverFrame(2708, 8));
    EXPECT_THAT(leagueOrder(), ElementsAre(4, 1, 2, 3));
}

// With 150 cups league 1 can be claimed and ranks at 1000100, where league 2 stands with its score: one of them goes.
TEST_F(PlayerDataTest, AClaimableLeagueRanksAMillionAboveItsScoreAndTheFirstOfARankStays)
{
    give("arena", R"(<a><ArenaBase ChallengeMax="5"/><ArenaLeague><l Lv="0"/><l Lv="1" Score="100"/>
        <l Lv="2" Score="1000100"/><l Lv="3" Score="2000000"/></ArenaLeague></a>)");
    CArenaDataManager& arena = *CArenaDataManager::singleton();
    server.deliver(serverFrame(2701, 328).i32(12, 150));
    server.deliver(serverFrame(2708, 8));
    std::vector<int> levels;
    while (const ArenaLeague* league = arena.getRewardData(levels.size()))
        levels.push_back(league->lv);
    EXPECT_THAT(levels, ElementsAre(1, 3));
}

TEST_F(ArenaDataTest, OnlyANotableRiseIsShownAndOnlyFor15Seconds)
{
    // A lower number is a better rank, and 0 before means there was none. The last case has to be
    // a shown one, or the zero after 16 seconds would prove nothing.
    for (const auto& [before, now, shown] :
         {std::tuple(0, 357, true), {200, 195, false}, {200, 150, true}, {50, 60, false}, {101, 99, true}})
    {
        server.deliver(serverFrame(2723, 12).i32(4, before).i32(8, now));
        EXPECT_EQ(arena.getNowRank(), shown ? now : 0) << before << " to " << now;
    }
    m_clock.frame(16s);
    EXPECT_EQ(arena.getNowRank(), 0);
}

TEST_F(ArenaDataTest, TheRankingShowsWhenItsPageIsCompleteAndALongSeasonLasts)
{
    server.deliver(serverFrame(2710, 120).i32(4, 9).i32(8, 50).i32(24 + 8, 1).text(24 + 32, 32, "Top"));
    EXPECT_EQ(arena.getRankCount(), 0);
    server.deliver(serverFrame(2712));
    EXPECT_EQ(arena.getRankInfo(0)->name, "Top");
    EXPECT_EQ(arena.getRankInfo(1), nullptr);
    EXPECT_TRUE(arena.hasLoadEnd());

    // Thirty days are 2,592,000 seconds, which as milliseconds would not fit a 32-bit int. Index
    // -1 reads the player's own entry.
    server.deliver(serverFrame(2711, 104).i32(4, 30 * 24 * 3600).i32(16 + 8, 42));
    EXPECT_EQ(arena.getRankInfo(-1)->rank, 42);
    for (int day = 0; day < 30; ++day)
    {
        EXPECT_FALSE(arena.isInSeasonCalcu()) << day;
        m_clock.frame(24h + 1s);
    }
    EXPECT_TRUE(arena.isInSeasonCalcu());
}

TEST_F(ArenaDataTest, TheLastRankIsAskedForOnceAndANewLoginKeepsIt)
{
    int heard = 0;
    CEventCenter::Register("ArenaLastRankChanged", this, [&](const int& rank) { heard = rank; });
    EXPECT_TRUE(arena.reqArenaLastRank());
    // The second call is refused while the answer is pending, and the one after the reload because
    // the rank is already known.
    EXPECT_FALSE(arena.reqArenaLastRank());
    server.deliver(serverFrame(2727, 8).i32(4, 3));
    EXPECT_EQ(heard, 3);

    reload();
    EXPECT_EQ(arena.getLastRank(), 3);
    EXPECT_FALSE(arena.reqArenaLastRank());
}
