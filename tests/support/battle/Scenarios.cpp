/*
 * Fills a BattleWorld with bases, buildings and heroes, then plays it a second at a time through
 * play(), which hands control back between seconds so that a scenario can cast, deploy or plant.
 * The fixed scenarios take their layout and line-up from tables written here. The random ones draw
 * them, and there the order of the draws is part of the result: a draw added, dropped or moved
 * changes what the same seed produces from that point on.
 */
#include "support/battle/Scenarios.h"

#include "battle/ai/CAIBase.h"
#include "battle/units/LayChoice.h"
#include "battle/world/CRaidRandom.h"

#include <span>

using namespace fixture;

namespace
{
constexpr int kWallSize = 2;
constexpr int kSecondMs = 1000;
constexpr int kLaneCount = 3;

// Calls `everySecond` with the seconds played, until the battle is over or the time is up.
void play(BattleWorld& world, int limitMs, const std::function<void(int)>& everySecond)
{
    // The limit is tested before the world runs, so a last part of a second is not played: 2500 ms
    // gives two seconds. When runUntil reports the end of the battle, the loop stops without
    // calling everySecond for that second.
    const auto isOver = [&world] { return world.outcome().has_value(); };
    for (int second = 1; second * kSecondMs <= limitMs && !world.runUntil(isOver, kSecondMs); ++second)
        everySecond(second);
}

void addArenaBases(BattleWorld& world)
{
    for (const auto& [typeId, camp] :
         {std::pair{kAttackerBase, CAMP_TYPE::Attacker}, {kDefenderBase, CAMP_TYPE::Defender}})
    {
        auto base = world.make(E_TOY_TYPE::Building, typeId, camp);
        base->setArenaToy(true);
        // The cell is read before the base is moved into the world, since `base` must not be used
        // after that.
        const CellPos cell{base->getConfigPosX(), base->getConfigPosY()};
        world.join(std::move(base), cell);
    }
}

void addArenaHero(BattleWorld& world, const HeroSpec& spec, CAMP_TYPE camp, int lane)
{
    auto hero = world.makeHero(spec, camp, /*arena*/ true);
    hero->setArenaRoads(lane);
    // Lanes 0, 1 and 2 start at y 30, 42 and 54, with the two sides 34 cells apart.
    world.join(std::move(hero), {camp == CAMP_TYPE::Attacker ? 24 : 58, 30 + 12 * lane});
}

// Makes up a battle with a random source of its own, so that the battle's draws do not depend on it.
class RandomBattle
{
public:
    RandomBattle(BattleWorld& world, std::uint32_t seed) : m_world(world) { m_random.reset(seed); }

    void playArena()
    {
        addArenaBases(m_world);
        for (int lane = 0; lane < kLaneCount; ++lane)
        {
            addArenaHero(m_world, hero(/*maxTroop*/ 0), CAMP_TYPE::Attacker, lane);
            addArenaHero(m_world, hero(/*maxTroop*/ 0), CAMP_TYPE::Defender, lane);
        }
        play(m_world, kTimeMs, [](int) {});
    }

    void playRaid()
    {
        buildCity();
        deploy();
        play(m_world, kTimeMs, [this](int) { act(); });
    }

    int roll(int low, int high) { return m_random.getRandInt(low, high); }

private:
    static constexpr int kTimeMs = 40'000;

    int pick(std::span<const int> choices) { return choices[roll(0, static_cast<int>(choices.size()) - 1)]; }

    // The last column is area.x + area.w - 1, because roll may return either bound: x 12 and w 24
    // give 12 to 35.
    CellPos cellIn(const Rangle& area)
    {
        const int x = roll(area.x, area.x + area.w - 1);
        return {x, roll(area.y, area.y + area.h - 1)};
    }

    // Each field is drawn in a statement of its own, which fixes the order of the draws. How many
    // there are varies, as only kPolymath draws a skill behaviour. A passiveId of 0 is possible
    // and is not one of the fixture's passives.
    HeroSpec hero(int maxTroop)
    {
        constexpr int skillBehaviours[] = {3,  4,  5,  6,  7,  8,  9,  14, 15, 16, 17, 18, 19, 20, 21, 22,
                                           23, 24, 25, 27, 29, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40};
        HeroSpec spec;
        spec.heroId = roll(0, 1) ? kPolymath : roll(kCleaver, kIllusionist);
        spec.level = roll(1, 20);
        spec.skillLevel = spec.heroId == kPolymath ? pick(skillBehaviours) : 1;
        spec.tacticId = roll(kWarCry, kSiege);
        spec.passiveId = roll(0, kLastPassive);
        spec.soldierId = roll(kSwordsman, kHound);
        spec.soldierCount = roll(0, maxTroop);
        return spec;
    }

    // Buildings may overlap each other and hang over the edge of the map, which a server could send as well.
    void buildCity()
    {
        constexpr int kinds[] = {kBarracks, kGoldStore, kElixirStore, kArrowTower, kMageTower,  kMortar,
                                 kSpikePit, kTarPit,    kPowderKeg,   kKennel,     kSpringTrap, kOrnament};
        constexpr int kSide = 24;

        m_city = {roll(12, 20), roll(0, kGridSize - kSide), kSide, kSide};
        m_world.addBuilding(kTownHall, cellIn(m_city));
        for (int count = roll(4, 16); count > 0; --count)
        {
            // The kind is drawn ahead of the call because C++ does not fix the order in which
            // arguments are evaluated; drawn inside it, kind and cell could swap draws between
            // compilers.
            const int kind = pick(kinds);
            m_world.addBuilding(kind, cellIn(m_city), kStoredPerStore);
        }
        // The corner stays in the quarter of the city nearest its origin. At most it is 11 cells
        // in, and seven pieces reach 12 further, so the last piece starts at 23, still inside the
        // side of 24. A roll of 1 builds no wall.
        const CellPos corner = cellIn({m_city.x, m_city.y, kSide / 2, kSide / 2});
        buildWallRing(m_world, corner, roll(1, 7));
        for (int count = roll(0, 2); count > 0; --count)
        {
            const HeroSpec guard = hero(/*maxTroop*/ 4);
            CellPos post = cellIn(m_city);
            m_world.map().getLayPos(post);
            m_world.addHero(guard, CAMP_TYPE::Defender, post);
        }
    }

    // Needs m_city, so buildCity must come first. Only the row of the drawn cell is used, but its
    // x is drawn too and moves the generator on.
    void deploy()
    {
        const HeroSpec spec = hero(/*maxTroop*/ 6);
        m_world.deployHero(spec, m_line.getPushPos(cellIn(m_city).y));
        ++m_deployed;
    }

    void act()
    {
        constexpr int kLineUpSize = 5;

        if (m_deployed < kLineUpSize && roll(0, 1))
            deploy();
        if (roll(0, 1))
            castWhateverIsReady(m_world);
        // The roll runs from 1 to 28 and only 1 to 7 are spells, so about one second in four casts
        // one, with equal chances for each.
        if (const int spell = roll(1, 4 * kLastSpell); spell <= kLastSpell)
            m_world.castSpell(spell, cellIn(m_city));
        if (roll(1, 40) == 1)
            m_world.plantFlag(kGuardFlag, cellIn(m_city));
    }

    BattleWorld& m_world;
    CRaidRandom m_random;
    CLayChoiceLine m_line;
    Rangle m_city;
    int m_deployed = 0;
};
} // namespace

// Each side stops one piece short of its far corner, which the next side begins with, so no corner
// is built twice. Three pieces a side give far = 4 and offsets 0 and 2, hence eight walls; one
// piece gives far = 0 and none.
void buildWallRing(BattleWorld& world, const CellPos& corner, int piecesPerSide)
{
    const int far = (piecesPerSide - 1) * kWallSize;
    for (int offset = 0; offset < far; offset += kWallSize)
    {
        world.addBuilding(kWall, {corner.x + offset, corner.y});
        world.addBuilding(kWall, {corner.x + far, corner.y + offset});
        world.addBuilding(kWall, {corner.x + far - offset, corner.y + far});
        world.addBuilding(kWall, {corner.x, corner.y + far - offset});
    }
}

void castWhateverIsReady(BattleWorld& world)
{
    const ToyList heroes = world.toys().getHeros();
    for (const CToy* hero : heroes)
    {
        if (world.toys().heroToCastSkill(hero->getID()))
            hero->getAI()->toCastTacticSkill();
    }
}

void buildTown(BattleWorld& world)
{
    const std::pair<int, CellPos> buildings[] = {
        {kTownHall, {38, 38}},   {kGoldStore, {33, 33}},  {kElixirStore, {47, 47}}, {kGoldStore, {24, 52}},
        {kArrowTower, {33, 47}}, {kArrowTower, {47, 33}}, {kMageTower, {33, 40}},   {kMortar, {47, 40}},
        {kBarracks, {22, 28}},   {kOrnament, {20, 44}},   {kSpikePit, {27, 38}},    {kTarPit, {26, 42}},
        {kPowderKeg, {22, 35}},  {kKennel, {27, 48}},     {kSpringTrap, {18, 40}},
    };
    for (const auto& [typeId, cell] : buildings)
        world.addBuilding(typeId, cell, kStoredPerStore);
    buildWallRing(world, {30, 30}, 12);
    world.addHero({.heroId = kCleaver, .level = 5, .soldierId = kArcher, .soldierCount = 3}, CAMP_TYPE::Defender,
                  {41, 35});
}

void playRaid(BattleWorld& world)
{
    const HeroSpec lineUp[] = {
        {.heroId = kCleaver, .level = 10, .tacticId = kWarCry, .soldierId = kSwordsman, .soldierCount = 8},
        {.heroId = kMarksman, .level = 10, .tacticId = kSiege, .soldierId = kArcher, .soldierCount = 8},
        {.heroId = kChainMage, .level = 10, .passiveId = kGambler, .soldierId = kFlier, .soldierCount = 5},
        {.heroId = kHealer, .level = 10, .tacticId = kFocus, .soldierId = kBomber, .soldierCount = 4},
        {.heroId = kIllusionist, .level = 10, .tacticId = kDuel, .soldierId = kSwordsman, .soldierCount = 6},
    };
    constexpr int kSecondsBetweenSpells = 4;

    world.step();
    CLayChoiceLine line;
    for (const HeroSpec& hero : lineUp)
        world.deployHero(hero, line.getPushPos(40));
    world.plantFlag(kGuardFlag, {8, 40});

    play(world, kRaidTimeMs, [&world](int second) {
        castWhateverIsReady(world);
        // Seconds 4, 8 and so on up to 28 cast spells 1 to 7 in turn; later multiples of four
        // exceed kLastSpell and cast nothing.
        if (const int spell = second / kSecondsBetweenSpells;
            second % kSecondsBetweenSpells == 0 && spell <= kLastSpell)
            world.castSpell(spell, {30, 40});
    });
}

void playArenaFight(BattleWorld& world)
{
    addArenaBases(world);
    for (int lane = 0; lane < kLaneCount; ++lane)
    {
        // Attackers count up from hero 1 and defenders down from hero 5, so the last lane sets
        // hero 3 against itself at levels 15 and 3.
        addArenaHero(world, {.heroId = kCleaver + lane, .level = 15, .passiveId = kGambler}, CAMP_TYPE::Attacker, lane);
        addArenaHero(world, {.heroId = kIllusionist - lane, .level = 3}, CAMP_TYPE::Defender, lane);
    }
    play(world, kRaidTimeMs, [](int) {});
}

void playRandomBattle(BattleWorld& world, std::uint32_t seed)
{
    RandomBattle battle(world, seed);
    // One seed in eight or so gives an arena fight. This roll is the first draw of the same
    // sequence that then makes up the battle.
    if (battle.roll(1, 8) == 1)
        battle.playArena();
    else
        battle.playRaid();
}
