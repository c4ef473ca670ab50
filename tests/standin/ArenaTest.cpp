#include "data/hero/HeroConfigManager.h"
#include "data/text/TextConfigManager.h"
#include "standin/features/arena/Rivals.h"
#include "support/BareClientTest.h"

#include <algorithm>

using namespace testing;

namespace
{
constexpr int64_t kRivalId = 3007;

MessageWriter request(int id, size_t length = 24)
{
    return MessageWriter(static_cast<MsgId>(id), length);
}

MessageWriter battleRequest(int kind, int64_t target)
{
    return request(2650, 32).i32(8, kind).i64(16, target);
}

class StandInArena : public BareClientTest
{
protected:
    void SetUp() override
    {
        start();
        logIn();
    }

    // Gives the answers to its end.
    std::vector<int> win(int kind)
    {
        EXPECT_THAT(exchange(battleRequest(kind, kRivalId)), IsSupersetOf({2651, 2654, 2655}));
        EXPECT_THAT(exchange(request(2672, 64).u8(16, 1).u8(20, 1).i32(24, 13442)), ElementsAre(2656, 2659));
        EXPECT_EQ(last(2659).i32(16), kind);
        exchange(request(2661, 56).i32(24, 1).i32(28, /*the end*/ 6));
        return exchange(request(2666, 32).i32(8, kind).u8(28, 1));
    }

    bool hasUnlockedAnArea() const
    {
        return std::ranges::any_of(frames(), [](const std::string& frame) {
            const MessageReader msg(frame);
            return msg.id() == MsgId::PlayerValue && msg.i32(4) == /*the home area*/ 22;
        });
    }
};
} // namespace

TEST_F(StandInArena, OnlyAChallengeCountsForTheRankingAndOnlyAnAreaFightUnlocksOne)
{
    EXPECT_THAT(win(4), IsSupersetOf({2723, 2667}));
    EXPECT_FALSE(hasUnlockedAnArea());
    EXPECT_THAT(win(7), AllOf(Contains(2667), Not(Contains(2723))));
    EXPECT_FALSE(hasUnlockedAnArea());
    EXPECT_THAT(win(8), AllOf(Contains(2667), Not(Contains(2723))));
    EXPECT_TRUE(hasUnlockedAnArea());

    EXPECT_THAT(exchange(request(2709).i32(8, 1)), ElementsAre(2710, 2711, 2712));
    EXPECT_EQ(last(2711).i32(24), 5);
    EXPECT_EQ(last(2710).text(24 + 4 * 96 + 32, 32), "Rowan");
}

// A client that has logged in anew may send what was left of its last fight: it gets no result for it.
TEST_F(StandInArena, AFightEndsWithItsLogin)
{
    exchange(battleRequest(4, kRivalId));
    exchange(request(2672, 64).u8(16, 1).u8(20, 1).i32(24, 13442));
    exchange(request(2661, 56).i32(24, 1).i32(28, /*the end*/ 6));
    logIn();
    EXPECT_THAT(exchange(request(2666, 32).i32(8, 4).u8(28, 1)), Not(Contains(2667)));
    exchange(request(2661, 56).i32(24, 1).i32(28, 6));
    EXPECT_THAT(exchange(request(2666, 32).i32(8, 4).u8(28, 1)), Not(Contains(2667)));

    EXPECT_THAT(win(4), Contains(2667)) << "the next fight";
}

TEST_F(StandInArena, ChallengesRunOutAndComeBackWithTime)
{
    for (int fight = 0; fight < 5; ++fight)
        exchange(battleRequest(4, kRivalId));
    EXPECT_THAT(exchange(battleRequest(4, kRivalId)), ElementsAre(2651));
    EXPECT_NE(last(2651).i32(8), 0);

    clock.frame(std::chrono::minutes(31));
    receive();
    exchange(request(2713));
    EXPECT_EQ(last(2714).i32(4), 1);
    EXPECT_EQ(last(2714).i32(8), 29 * 60);
}

namespace
{
// The opponents that the arena's lobby offers, by id, with their powers.
class ArenaOffers : public BareClientTest
{
protected:
    std::vector<std::pair<int64_t, int>> offered()
    {
        EXPECT_THAT(exchange(request(2700, 8)), Contains(2701));
        const MessageReader info = last(2701);
        std::vector<std::pair<int64_t, int>> opponents;
        for (size_t slot = 0; slot < info.u8(4); ++slot)
            opponents.emplace_back(info.i64(48 + slot * 56 + 16), info.i32(48 + slot * 56));
        return opponents;
    }
};
} // namespace

// A new player is offered the arena's beginners, no stronger than the weakest of its ranking, and beside them the
// sparring partner; one beaten makes room for another.
TEST_F(ArenaOffers, ANewPlayerMeetsOpponentsNearHisPower)
{
    start(standin::Scenario::New);
    logIn();
    const std::vector<std::pair<int64_t, int>> first = offered();
    ASSERT_EQ(first.size(), 4u);
    EXPECT_EQ(first.back().first, 3100) << "the sparring partner";
    for (const auto& [id, power] : first)
        EXPECT_LT(power, 1600) << id;

    const int64_t beaten = first.front().first;
    exchange(battleRequest(4, beaten));
    exchange(request(2672, 64).u8(16, 1).u8(20, 1).i32(24, 13442));
    exchange(request(2661, 56).i32(24, 1).i32(28, /*the end*/ 6));
    ASSERT_THAT(exchange(request(2666, 32).i32(8, 4).u8(28, 1)), Contains(2667));
    const std::vector<std::pair<int64_t, int>> next = offered();
    ASSERT_EQ(next.size(), 4u);
    for (const auto& [id, power] : next)
    {
        EXPECT_NE(id, beaten);
        EXPECT_LT(power, 1600) << id;
    }
}

// A rival is not named like a hero whom the player may own; and the four offered at once, to a new player or to the
// veteran, show four different portraits.
TEST_F(StandInArena, NoRivalIsNamedLikeAHero)
{
    std::set<std::string> heroNames;
    for (const auto& [id, hero] : HeroConfigManager::singleton()->getAllHeroInfo())
        heroNames.insert(TextConfigManager::singleton()->getConfig(hero.nameId)->m_sText.c_str());
    ASSERT_THAT(heroNames, Contains("Wren"));
    for (const std::vector<standin::Rival>* rivals : {&standin::Rival::all(), &standin::Rival::beginners()})
    {
        for (const standin::Rival& rival : *rivals)
            EXPECT_THAT(heroNames, Not(Contains(rival.name)));
    }
    EXPECT_THAT(heroNames, Not(Contains(standin::Rival::sparringPartner().name)));
}

TEST_F(StandInArena, TheFourOfferedShowDifferentPortraits)
{
    for (const standin::Scenario scenario : {standin::Scenario::New, standin::Scenario::Veteran})
    {
        start(scenario);
        logIn();
        exchange(request(2700, 8));
        const MessageReader info = last(2701);
        std::set<int> portraits;
        for (size_t slot = 0; slot < 4; ++slot)
            portraits.insert(info.i32(48 + slot * 56 + 8) / 100);
        EXPECT_EQ(portraits.size(), 4u) << (scenario == standin::Scenario::New ? "new" : "veteran");
    }
}

// One who has done the tutorial, with the three heroes of its lessons, meets rivals within a quarter of his power; the
// sparring partner, with his one hero, is the weaker.
TEST_F(ArenaOffers, ANewPlayerAfterTheTutorialMeetsRivalsWithinReach)
{
    start(standin::Scenario::New);
    logIn();
    constexpr int kAfterTheTutorial = 286;
    order({"set", "power", std::to_string(kAfterTheTutorial)});
    const std::vector<std::pair<int64_t, int>> rivals = offered();
    ASSERT_EQ(rivals.size(), 4u);
    for (const auto& [id, power] : rivals)
    {
        EXPECT_LE(power * 4, kAfterTheTutorial * 5) << id;
        EXPECT_GE(power * 2, kAfterTheTutorial) << id;
    }
    EXPECT_EQ(rivals.back().first, 3100);
    EXPECT_LT(rivals.back().second, kAfterTheTutorial) << "the sparring partner";
}
// Grown by the lessons after a first win, a new player meets no rival more than a tenth stronger than he is.
TEST_F(ArenaOffers, ANewPlayerGrownAfterAFirstWinMeetsNoMuchStrongerRival)
{
    start(standin::Scenario::New);
    logIn();
    constexpr int64_t kFirstBeaten = 3101;
    exchange(battleRequest(4, kFirstBeaten));
    exchange(request(2672, 64).u8(16, 1).u8(20, 1).i32(24, 13442));
    exchange(request(2661, 56).i32(24, 1).i32(28, /*the end*/ 6));
    ASSERT_THAT(exchange(request(2666, 32).i32(8, 4).u8(28, 1)), Contains(2667));
    constexpr int kGrown = 417;
    order({"set", "power", std::to_string(kGrown)});
    const std::vector<std::pair<int64_t, int>> rivals = offered();
    ASSERT_EQ(rivals.size(), 4u);
    for (const auto& [id, power] : rivals)
    {
        EXPECT_NE(id, kFirstBeaten);
        EXPECT_LE(power * 10, kGrown * 11) << id;
    }
}
