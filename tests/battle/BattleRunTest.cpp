// Whole battles: that they come to an end, and that they go the same way every time and in every build.
#include "support/battle/Scenarios.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace
{
// A change of these means that recorded battles no longer replay, and that the server will disagree with the client.
constexpr std::uint64_t kRaidHash = 2195588819907132717u;
constexpr std::uint64_t kArenaHash = 10098966849591988825u;
constexpr std::uint64_t kRandomBattlesHash = 10491643920060253322u;

std::uint64_t hashOf(const std::function<void(BattleWorld&)>& battle)
{
    BattleWorld world;
    battle(world);
    return world.hash();
}

void raidTheTown(BattleWorld& world)
{
    buildTown(world);
    playRaid(world);
}

std::uint64_t hashOfRandomBattle(std::uint32_t seed)
{
    return hashOf([seed](BattleWorld& world) { playRandomBattle(world, seed); });
}
} // namespace

TEST(BattleRun, ARaidEndsWithLootPercentAndStars)
{
    BattleWorld world;
    raidTheTown(world);

    EXPECT_EQ(world.outcome(), BattleOverReason::DefenderBuildingsDestroyed);
    EXPECT_EQ(world.toys().getDestroyPercent(), 100);
    EXPECT_THAT(world.reported(eEVENT::StarGained), ElementsAre(1, 2, 3));
    EXPECT_EQ(world.toys().getLostTotal(E_RESOURCE_TYPE::Gold), 2 * kStoredPerStore / 5);
    EXPECT_EQ(world.toys().getLostTotal(E_RESOURCE_TYPE::Elixir), kStoredPerStore / 5);

    const ToyList& heroes = world.toys().getHeros();
    EXPECT_TRUE(std::ranges::any_of(heroes, &CToy::isMirror)) << "no skill was cast";
    EXPECT_FALSE(world.toys().isAllDead(CAMP_TYPE::Attacker, TOY_CLASS_TYPE::Hero));
    EXPECT_TRUE(std::ranges::any_of(world.toys().getDestroyBuild(), &CToy::isWall)) << "no wall was breached";
}

// The sample tables get tuned, so this asks only that they make a real fight.
TEST(BattleRun, TheSampleTablesMakeARaidAndAnArenaFightThatEnd)
{
    const std::vector<std::string> noFixtures;
    {
        BattleWorld raid(noFixtures);
        raidTheTown(raid);
        EXPECT_TRUE(raid.outcome());
        EXPECT_GT(raid.toys().getDestroyPercent(), 0);
        EXPECT_GT(raid.toys().getLostTotal(E_RESOURCE_TYPE::Gold), 0);
    }
    BattleWorld arena(noFixtures);
    playArenaFight(arena);
    EXPECT_TRUE(arena.outcome());
}

TEST(BattleRun, AnArenaFightEndsWhenABaseFalls)
{
    BattleWorld world;
    playArenaFight(world);

    EXPECT_EQ(world.outcome(), BattleOverReason::DefenderBuildingsDestroyed);
    ASSERT_EQ(world.toys().getDestroyBuild().size(), 1u);
    EXPECT_EQ(world.toys().getDestroyBuild().front()->getTypeID(), fixture::kDefenderBase);
}

TEST(BattleDeterminism, TheFirstAndALaterBattleMatchThePinnedHashes)
{
    for (const char* round : {"first", "later"})
    {
        EXPECT_EQ(hashOf(raidTheTown), kRaidHash) << round;
        EXPECT_EQ(hashOf(playArenaFight), kArenaHash) << round;
    }
}

TEST(BattleDeterminism, RandomBattlesMatchThePinnedHash)
{
    std::uint64_t combined = 0;
    for (std::uint32_t seed = 1000; seed < 1020; ++seed)
        combined ^= hashOfRandomBattle(seed);
    EXPECT_EQ(combined, kRandomBattlesHash);
}

class BattleRandom : public testing::TestWithParam<std::uint32_t>
{
public:
    static constexpr std::uint32_t kBattles = 200;
    static constexpr std::uint32_t kPerShard = 25;
};

// The second run of each battle follows a different one, so that whatever a battle leaves behind shows.
TEST_P(BattleRandom, EachGoesTheSameWayTwice)
{
    std::map<std::uint32_t, std::uint64_t, std::greater<>> firstRuns;
    for (std::uint32_t seed = GetParam(); seed < GetParam() + kPerShard; ++seed)
        firstRuns[seed] = hashOfRandomBattle(seed);
    for (const auto& [seed, hash] : firstRuns)
        EXPECT_EQ(hashOfRandomBattle(seed), hash) << "seed " << seed;
}

INSTANTIATE_TEST_SUITE_P(BattleSeeds, BattleRandom,
                         testing::Range(0u, BattleRandom::kBattles, BattleRandom::kPerShard));
