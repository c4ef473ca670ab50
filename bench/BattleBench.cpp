// How fast a big raid is simulated: three minutes against 60 buildings inside and around 200 walls.
#include "Figures.h"

#include "support/battle/Scenarios.h"

#include <algorithm>
#include <chrono>
#include <numeric>

using namespace fixture;

namespace
{

using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr int kSteps = kRaidTimeMs / kBattleStepMs;
constexpr int kStepsBetweenCasts = 25;
constexpr int kRuns = 5;
constexpr int kHeroes = 5;
constexpr size_t kBuildings = 60;

// Everything gets more HP, the more so the bigger the army, so that the fight lasts the whole three minutes.
constexpr int kAttackerExtraHp = 6000;
constexpr int kBuildingExtraHpPerAttacker = 80;

void addToughBuilding(BattleWorld& world, int typeId, const CellPos& cell, int attackers)
{
    auto building = world.make(E_TOY_TYPE::Building, typeId, CAMP_TYPE::Defender);
    building->addExtraAttr(ExtraAttr::MaxHp, kBuildingExtraHpPerAttacker * attackers);
    building->setStorage(kStoredPerStore);
    world.join(std::move(building), cell);
}

// Two closed rings of 128 and 72 walls, with the buildings on a lattice of which they take some places.
void buildCity(BattleWorld& world, int attackers)
{
    buildWallRing(world, {14, 8}, 33);
    buildWallRing(world, {28, 22}, 19);

    constexpr int kinds[] = {kArrowTower, kGoldStore, kBarracks, kMageTower, kElixirStore, kMortar, kBarracks};
    constexpr int offsets[] = {3, 9, 18, 27, 35, 43, 53, 59};
    addToughBuilding(world, kTownHall, {46, 38}, attackers);
    size_t count = 1;
    for (const int dx : offsets)
    {
        for (const int dy : offsets)
        {
            const bool isCentre = dx > 18 && dx < 43 && dy > 18 && dy < 43;
            if (!isCentre && count < kBuildings)
                addToughBuilding(world, kinds[count++ % std::size(kinds)], {14 + dx, 8 + dy}, attackers);
        }
    }
}

void deployArmy(BattleWorld& world, int attackers)
{
    constexpr int troops[kHeroes] = {kSwordsman, kArcher, kFlier, kHound, kSwordsman};
    for (int i = 0; i < kHeroes; ++i)
    {
        const HeroSpec spec{
            .heroId = kCleaver + i, .level = 10, .soldierId = troops[i], .soldierCount = attackers / kHeroes - 1};
        CToy* const hero = world.deployHero(spec, {6, 16 + 12 * i});
        hero->addExtraAttr(ExtraAttr::MaxHp, kAttackerExtraHp);
        for (CToy* const soldier : hero->getMyTroop())
            soldier->addExtraAttr(ExtraAttr::MaxHp, kAttackerExtraHp);
    }
}

// Plays the raid once and lowers each step's time to what it took now. False when the fight ended early.
bool timeRaid(int attackers, std::vector<Milliseconds>& stepTimes)
{
    BattleWorld world;
    buildCity(world, attackers);
    world.step();
    deployArmy(world, attackers);

    for (int step = 0; step < kSteps; ++step)
    {
        const auto start = std::chrono::steady_clock::now();
        if (step % kStepsBetweenCasts == 0)
            castWhateverIsReady(world);
        world.toys().trigger();
        world.toys().run();
        stepTimes[step] = std::min<Milliseconds>(stepTimes[step], std::chrono::steady_clock::now() - start);
    }
    return !world.outcome();
}

// Every run does the same work in each step, so a step's best time is its cost without the machine's other work.
void battle(benchmark::State& state, int attackers, const std::string& suffix)
{
    std::vector<Milliseconds> stepTimes(kSteps, Milliseconds::max());
    for ([[maybe_unused]] auto run : state)
    {
        if (!timeRaid(attackers, stepTimes))
            state.SkipWithError("the raid ended before its time was up");
    }
    const Milliseconds total = std::accumulate(stepTimes.begin(), stepTimes.end(), Milliseconds{});
    reportFigure(state, "battle_realtime_ratio" + suffix, Milliseconds(kRaidTimeMs) / total, "x");
    reportFigure(state, "battle_worst_step" + suffix, std::ranges::max(stepTimes).count(), "ms");
}

BENCHMARK_CAPTURE(battle, attackers_100, 100, "")->Iterations(kRuns);
BENCHMARK_CAPTURE(battle, attackers_400, 400, "_400")->Iterations(kRuns);

} // namespace
