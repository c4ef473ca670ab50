/*
 * Feeds set-up frames to a new battle and checks what stands in the world and the session
 * afterwards. The order of the frames matters: stations, trap sciences and garrisons come before
 * the buildings they concern, and camps before the heroes who defend them. Unknown types,
 * oversized counts and endless repeats must not upset the battle, and most of the set-up is
 * dropped when the next battle begins.
 */
#include "RaidTest.h"

using namespace testing;

namespace
{
using BattleSetupTest = RaidTest;

// Pairs of hero type and building index.
MessageWriter stations(const std::vector<std::pair<int, int>>& list)
{
    // Types are single bytes from 24 and indexes are 32-bit values from 32, so the 64-byte frame
    // has room for eight pairs.
    MessageWriter frame = serverFrame(2683, 64).i32(4, list.size());
    for (size_t i = 0; i < list.size(); ++i)
        frame.u8(24 + i, list[i].first).i32(32 + 4 * i, list[i].second);
    return frame;
}
} // namespace

TEST_F(BattleSetupTest, OnlyRealBuildingsHaveToFall)
{
    begin(2, {buildings({{1, kTownHall, {20, 20}}, {2, kWall, {30, 30}}, {3, kUnknownId, {40, 40}}}),
              buildings({{4, kSpikePit, {34, 34}}, {5, kBush, {50, 50}}, {6, kBallista, {60, 60}, 0, /*busy*/ 9}})});
    // Six are sent, but two have to fall, the town hall and the ballista, which counts even while
    // busy. The unknown type makes no defender at all.
    EXPECT_EQ(world().getDefenderAliveCount(), 2);
    EXPECT_EQ(findDefender(3), nullptr);
    EXPECT_TRUE(findDefender(6)->isDoBuilding());
}

TEST_F(BattleSetupTest, ADefenderNeedsACampThatWasKnownWhenItWasBuilt)
{
    // Hero 1 has two stations and takes the first. Hero 2's station arrives after camp 14 was
    // built, which is too late, and hero 3 has none.
    begin(2, {stations({{1, 11}, {1, 12}, {kUnknownId, 13}}),
              buildings({{11, kHeroCamp, {123, 220}},
                         {12, kHeroCamp, {40, 40}},
                         {13, kHeroCamp, {50, 50}},
                         {14, kHeroCamp, {60, 60}}}),
              stations({{2, 14}}), heroes(2655, {1, 2, 3, kUnknownId})});
    // The hundreds of a sent cell are dropped: 123, 220 becomes 23, 20. The hero stands one cell
    // further along both axes.
    EXPECT_EQ(findDefender(11)->getPos(), (CellPos{23, 20}));
    ASSERT_THAT(world().getHeros(), SizeIs(1));
    EXPECT_EQ(world().getHeros()[0]->getTypeID(), 1);
    EXPECT_EQ(world().getHeros()[0]->getDefendPos(), (CellPos{24, 21}));
}

TEST_F(BattleSetupTest, TrapSciencesAndGarrisonsStrengthenTheirBuildings)
{
    const MessageWriter defences = buildings({{1, kSpikePit, {20, 20}}, {2, kBallista, {30, 30}}});
    const auto damageOf = [](int index) { return findDefender(index)->getDamage(ATTR_COUNT::Battle); };
    begin(2, {defences});
    const int trapDamage = damageOf(1);
    const int towerDamage = damageOf(2);

    // Ids start at byte 24 and the 32-byte records at 64, so the same trap is listed twice, with
    // 40 and then 999. The first entry counts.
    const MessageWriter sciences =
        serverFrame(2680, 128).i32(4, 2).i32(24, kSpikePit).i32(28, kSpikePit).i32(64, 40).i32(96, 999);
    const MessageWriter garrison = serverFrame(2684, 36).i32(4, 1).i32(24, 2).i32(28, /*slot 1*/ 10).i32(32, 500);
    // Both tables must precede the buildings, which take their bonus when they are built.
    begin(2, {sciences, garrison, defences});
    EXPECT_EQ(damageOf(1), trapDamage + 40);
    EXPECT_GT(damageOf(2), towerDamage);

    begin(2, {defences});
    EXPECT_EQ(damageOf(1), trapDamage) << "nothing is left of the last battle";
}

TEST_F(BattleSetupTest, AttackersAreTheKnownOnesOfTheFirstFive)
{
    // The unknown id uses up one of the five places, so 1, 2, 3 and 4 remain while 5 and 6 are
    // cut. They wait with their troops outside the world's hero list until they are deployed.
    begin(2, {heroes(2656, {1, kUnknownId, 2, 3, 4, 5, 6})});
    EXPECT_THAT(session->getAttackerInfo(), SizeIs(4));
    EXPECT_EQ(world().getAttackerAliveCount(), 4 * (1 + kTroopSize));
    EXPECT_THAT(world().getHeros(), IsEmpty());
}

TEST_F(BattleSetupTest, CountsAreCutToWhatTheFrameHolds)
{
    std::vector<MessageWriter> setup;
    for (const int id : {2653, 2655, 2656, 2658, 2668, 2678, 2680, 2683, 2684, 2686})
    {
        for (const int count : {0x7fff7fff, -1})
        {
            // The lengths end before the count, right after it, or at various points in the
            // entries. Only the count is written, so no frame names a hero, flag or building.
            for (const size_t length : {4, 8, 27, 45, 100})
                setup.push_back(serverFrame(id, length).i32(4, count));
        }
    }
    begin(2, setup);
    step(5);
    EXPECT_THAT(session->getAttackerInfo(), IsEmpty());
    EXPECT_EQ(session->getConsortiaFlag(0), nullptr);
    EXPECT_EQ(world().getDefenderAliveCount(), 0);
}

TEST_F(BattleSetupTest, TheCityCentresCellIsKeptUntilAnotherCentreIsPlaced)
{
    EXPECT_EQ(session->getCityCenterCell(), (CellPos{-1, -1}));
    begin(2, {buildings({{1, kGoldStore, {30, 30}}, {2, kTownHall, {20, 24}}, {3, kWall, {40, 40}}})});
    EXPECT_EQ(session->getCityCenterCell(), (CellPos{20, 24}));

    // This town has no hall, so the cell of the previous battle survives the new set-up.
    begin(2, {buildings({{4, kGoldStore, {50, 50}}})});
    EXPECT_EQ(session->getCityCenterCell(), (CellPos{20, 24}));
}

TEST_F(BattleSetupTest, SetUpThatComesAgainAndAgainFillsTheBattleOnlyUpToABound)
{
    // 10 MB of the whole set-up sent again and again: 62 buildings a frame, five heroes of each side, five spells, four
    // flags, and the tables of the towers and traps.
    constexpr size_t kBytes = 10'000'000;
    // The camp and its station go first, so that the camp is built before the bound on buildings
    // is reached; the defending heroes of every round are placed through it.
    std::vector<MessageWriter> setup = {stations({{1, 65000}}), buildings({{65000, kHeroCamp, {40, 40}}})};
    size_t bytes = 0;
    for (int round = 0; bytes < kBytes; ++round)
    {
        std::vector<SentBuilding> town;
        for (int i = 0; i < 62; ++i)
            town.push_back({round * 62 + i, kGoldStore, {i % 80, i / 80}, 100});
        // Indexes go on from round to round, so each frame brings new towers and traps instead of
        // repeating known ones.
        MessageWriter towers = serverFrame(2684, 24 + 12 * 40).i32(4, 40);
        for (int i = 0; i < 40; ++i)
            towers.i32(24 + 12 * i, round * 40 + i).i32(28 + 12 * i, 10).i32(32 + 12 * i, 500);
        MessageWriter traps = serverFrame(2680, 64 + 32 * 10).i32(4, 10);
        for (int i = 0; i < 10; ++i)
            traps.i32(24 + 4 * i, round * 10 + i);
        for (const MessageWriter& message : std::initializer_list<MessageWriter>{
                 buildings(town), heroes(2656, {1, 2, 3, 4, 5}), heroes(2655, {1, 1, 1, 1, 1}), spells({1, 2, 1, 2, 1}),
                 serverFrame(2678, 40).i32(4, 4).i32(24, 2).i32(28, 2).i32(32, 2).i32(36, 2), towers, traps})
        {
            bytes += message.frame().size();
            setup.push_back(message);
        }
    }
    begin(2, setup);

    // A thousand buildings, far more than any town holds.
    EXPECT_EQ(std::ranges::count_if(world().getToyList(CAMP_TYPE::Defender), &CToy::isBuilding), 1000);
    EXPECT_EQ(world().getDefenderAliveCount(), 1000);
    // Far more than a battle brings, of each kind.
    EXPECT_THAT(world().getHeros(), SizeIs(64));
    EXPECT_THAT(session->getAttackerInfo(), SizeIs(64));
    EXPECT_THAT(session->getStragyInfo(), SizeIs(64));
    EXPECT_NE(session->getConsortiaFlag(63), nullptr);
    EXPECT_EQ(session->getConsortiaFlag(64), nullptr);
    step(2);
}
