// Towns made from a seed, so that each other player has a town of his own, and each wild land of the PvE stages looks
// like its name, always the same way.
#include "standin/features/city/Town.h"

#include "data/city/BuildingTypeIds.h"
#include "data/hero/HeroConfigManager.h"
#include "data/world/PveLevelConfigMgr.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <random>
#include <set>

namespace standin
{
namespace
{
using namespace building_type;

constexpr int kCentre = kGridSize / 2;
constexpr int kPlacementTries = 80;
constexpr int kWallStep = 2; // A wall is 2 x 2 cells.
constexpr uint8_t kHeroCount = 8;

constexpr int kWatchtower = 31;
constexpr int kBallista = 32;
constexpr int kMageTower = 33;
constexpr int kMortar = 34;
constexpr int kCannon = 35;
constexpr int kFirstTrap = 40;
constexpr int kTrapKinds = 5;
constexpr int kGoldMine = 12;
constexpr int kElixirWell = 15;
constexpr int kDistillery = 16;
constexpr int kFountain = 101;
constexpr int kBush = 201;
constexpr int kBoulder = 202;
constexpr int kDefences[] = {kWatchtower, kBallista, kMageTower, kMortar, kCannon};
constexpr int kProducers[] = {12, 13, 14, 15, 16, 17};

const char* const kOwners[] = {"Hilde", "Garrick", "Wenna", "Tobin", "Elsbet", "Rook",  "Adela", "Corin",
                               "Ivo",   "Mirren",  "Sten",  "Agna",  "Lorcan", "Petra", "Ulric", "Bryn"};

// Cells, the whole map when w and h are 0.
struct Area
{
    int x = 0;
    int y = 0;
    int w = kGridSize;
    int h = kGridSize;
};

Area around(int halfSide)
{
    return {kCentre - halfSide, kCentre - halfSide, 2 * halfSide, 2 * halfSide};
}

// How far from the middle of the map a building may reach, counted along both axes, as a diamond through the corners
// of the square around(halfSide): its corner cells lie halfSide - 1/2 cell from the middle on each axis. Unbounded
// when 0.
struct Reach
{
    int halfSide = 0;

    bool holds(CellPos cell) const
    {
        // In half cells, from the middle of the square, which lies between two cells.
        const auto offset = [](int coordinate) { return std::abs(2 * coordinate - (2 * kCentre - 1)); };
        return halfSide == 0 || offset(cell.x) + offset(cell.y) <= 2 * (2 * halfSide - 1);
    }
};

// std::minstd_rand is the same everywhere; the standard's distributions are not, so none is used.
class Maker
{
public:
    Maker(int64_t seed, int level)
        : m_random(static_cast<std::minstd_rand::result_type>(seed % 2'147'483'647 + 1)), m_level(level)
    {
    }

    int below(int count) { return count > 0 ? static_cast<int>(m_random() % static_cast<unsigned>(count)) : 0; }
    int level() const { return m_level; }

    // Somewhere free within the area and the reach, and outside the area to keep clear; false when there is no room.
    bool place(int type, Area within, Area clear = {0, 0, 0, 0}, Reach reach = {})
    {
        const BuildConfig* config = BuildConfigManager::singleton()->getConfig(type);
        if (!config)
            return false;
        const BuildConfigLV* level = config->GetConfigByLV(std::clamp(m_level, 1, config->maxLevel));
        for (int tries = 0; level && tries < kPlacementTries; ++tries)
        {
            const CellPos cell{within.x + below(std::max(within.w - config->width, 1)),
                               within.y + below(std::max(within.h - config->height, 1))};
            if (put(*level, cell, clear, reach))
                return true;
        }
        return false;
    }

    void placeSome(int type, int count, Area within, Area clear = {0, 0, 0, 0}, Reach reach = {})
    {
        for (int i = 0; i < count; ++i)
            place(type, within, clear, reach);
    }

    // A ring of walls on the area's edge, with traps in some of its gaps.
    void ring(Area edge, int gaps)
    {
        const BuildConfigLV* wall = levelOf(kWall);
        std::vector<CellPos> cells;
        for (int x = edge.x; x < edge.x + edge.w; x += kWallStep)
            cells.insert(cells.end(), {{x, edge.y}, {x, edge.y + edge.h - kWallStep}});
        for (int y = edge.y + kWallStep; y < edge.y + edge.h - kWallStep; y += kWallStep)
            cells.insert(cells.end(), {{edge.x, y}, {edge.x + edge.w - kWallStep, y}});
        std::set<size_t> openings;
        for (int i = 0; i < gaps; ++i)
            openings.insert(static_cast<size_t>(below(static_cast<int>(cells.size()))));
        for (size_t i = 0; i < cells.size(); ++i)
        {
            const BuildConfigLV* piece = openings.contains(i) ? levelOf(kFirstTrap + below(kTrapKinds)) : wall;
            if (piece)
                put(*piece, cells[i], {0, 0, 0, 0});
        }
    }

    // A straight line of walls from one cell to another, along x or y.
    void line(CellPos from, CellPos to)
    {
        const BuildConfigLV* wall = levelOf(kWall);
        const int dx = to.x > from.x ? kWallStep : to.x < from.x ? -kWallStep : 0;
        const int dy = to.y > from.y ? kWallStep : to.y < from.y ? -kWallStep : 0;
        for (CellPos cell = from; wall && cell != to; cell = {cell.x + dx, cell.y + dy})
            put(*wall, cell, {0, 0, 0, 0});
    }

    std::vector<Building> take(int stockPercent)
    {
        for (Building& building : m_buildings)
            building.setStock(building.config().resourcesStored * stockPercent / 100);
        return std::move(m_buildings);
    }

    std::vector<MSG_BATTLE_HERO_INFO> heroes(int count, int heroLevel, int soldiers)
    {
        // A hero table that lacks some of them gives fewer, where drawing for those missing never ended.
        int configured = 0;
        for (int id = 1; id <= kHeroCount; ++id)
            configured += HeroConfigManager::singleton()->GetConfig(id) != nullptr;
        count = std::min(count, configured);
        std::vector<MSG_BATTLE_HERO_INFO> chosen;
        while (static_cast<int>(chosen.size()) < count)
        {
            const auto id = static_cast<uint8_t>(1 + below(kHeroCount));
            const HeroConfig* config = HeroConfigManager::singleton()->GetConfig(id);
            if (!config || std::ranges::any_of(chosen, [id](const auto& hero) { return hero.heroId == id; }))
                continue;
            chosen.push_back({.heroId = id,
                              .level = static_cast<uint8_t>(heroLevel),
                              .skillLevel = 1,
                              .soldierId = static_cast<uint8_t>(config->baseSoldier.first),
                              .soldierLevel = 1,
                              .soldierCount = static_cast<uint8_t>(soldiers)});
        }
        return chosen;
    }

private:
    const BuildConfigLV* levelOf(int type) const
    {
        const BuildConfig* config = BuildConfigManager::singleton()->getConfig(type);
        return config ? config->GetConfigByLV(std::clamp(m_level, 1, config->maxLevel)) : nullptr;
    }

    bool put(const BuildConfigLV& level, CellPos cell, Area clear, Reach reach = {})
    {
        const Rangle area{cell.x, cell.y, level.building->width, level.building->height};
        const bool reached = reach.holds(cell) && reach.holds({area.x + area.w - 1, area.y + area.h - 1}) &&
                             reach.holds({area.x, area.y + area.h - 1}) && reach.holds({area.x + area.w - 1, area.y});
        const auto overlap = [](const Rangle& a, const Rangle& b) {
            return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
        };
        if (!reached || area.x < 0 || area.y < 0 || area.x + area.w > kGridSize || area.y + area.h > kGridSize ||
            overlap(area, {clear.x, clear.y, clear.w, clear.h}) ||
            std::ranges::any_of(m_buildings, [&](const Building& other) { return overlap(area, other.area()); }))
            return false;
        m_buildings.push_back({static_cast<int>(m_buildings.size()) + 1, level.building->id, level.level, cell});
        return true;
    }

    std::minstd_rand m_random;
    int m_level;
    std::vector<Building> m_buildings;
};

constexpr int kSecondLandFirstStage = 201;
const MSG_BATTLE_HERO_INFO kGorrim{
    .heroId = 5, .level = 4, .skillLevel = 1, .soldierId = 4, .soldierLevel = 1, .soldierCount = 3};

// What sets a stage's land apart.
enum class Land
{
    Bridge, // A river of walls to cross.
    Wood,   // Thick with brambles.
    Quarry, // Boulders and mines around a stronghold.
    Road,   // Walled on both sides, with towers along it.
    Mill,   // Wet ground of wells and stills among reeds.
    Tower,  // Mage towers behind a wall, on burnt rock.
};

// The sample stages by id, as their names describe them; others alternate.
Land landOf(const SubLevelConfig& stage)
{
    static const std::map<int, Land> kLands = {{101, Land::Bridge}, {102, Land::Wood}, {103, Land::Quarry},
                                               {201, Land::Road},   {202, Land::Mill}, {203, Land::Tower}};
    if (const auto known = kLands.find(stage.id); known != kLands.end())
        return known->second;
    return stage.bossCopy ? Land::Tower : stage.id % 2 != 0 ? Land::Road : Land::Wood;
}
} // namespace

Town Town::generated(int64_t playerId)
{
    const bool isBeginner = playerId >= kFirstBeginnerId && playerId < kFirstBeginnerId + kBeginnerCount;
    Maker maker(playerId, isBeginner ? 0 : 1 + static_cast<int>(playerId % 3));
    const int level = maker.level();
    const int halfSide = 10 + 2 * level + 2 * maker.below(2);
    const Area core = around(halfSide - kWallStep);

    Town town;
    town.ownerId = playerId;
    town.ownerName = kOwners[static_cast<size_t>(playerId) % std::size(kOwners)];
    town.homeAreaId = std::max(level - 1, 0);
    // A beginner's heroes are out, so that one who has just done the tutorial can take his town.
    if (!isBeginner)
        town.heroes = maker.heroes(1 + maker.below(level + 1), 2 + 3 * level + maker.below(3), 2 + 2 * level);
    town.trapScienceLevel = std::max(level - 1, 0);
    town.garrisonPower = level >= 2 ? 60 * level + 10 * maker.below(6) : 0;
    town.battlePower = isBeginner ? 150 + 50 * maker.below(8)
                                  : 1200 * level + 500 * static_cast<int>(town.heroes.size()) + 100 * maker.below(8);

    maker.place(kTownHall, around(6));
    maker.placeSome(kHeroCamp, isBeginner ? 1 : static_cast<int>(town.heroes.size()), core);
    maker.placeSome(kGoldStore, 1 + maker.below(2), core);
    maker.placeSome(kElixirStore, 1 + maker.below(2), core);
    // A beginner has one watchtower and no walls yet, as a new player's own town has them.
    if (isBeginner)
        maker.place(kWatchtower, core);
    for (int i = 0; !isBeginner && i < 2 + level + maker.below(3); ++i)
        maker.place(kDefences[maker.below(static_cast<int>(std::size(kDefences)))], core);
    if (!isBeginner)
        maker.ring(around(halfSide), 1 + level);

    // Outside its walls a town reaches no further than their corners do, along either axis: in the corners of the
    // map, the lowest of them beside the attackers' landing strip, a building would lie under the cards of the raid
    // that opens on the town. A beginner has no walls yet.
    const Area outside = around(halfSide + 12);
    const Area walled = around(halfSide);
    const Reach reach{isBeginner ? 0 : halfSide};
    maker.place(kHeroPub, outside, walled, reach);
    for (int i = 0; i < 3 + maker.below(4); ++i)
        maker.place(kProducers[maker.below(static_cast<int>(std::size(kProducers)))], outside, walled, reach);
    maker.placeSome(kBush, 2 + maker.below(5), {}, walled);
    maker.placeSome(kBoulder, 1 + maker.below(4), {}, walled);
    if (maker.below(3) == 0)
        maker.place(kFountain, outside, walled, reach);
    town.buildings = maker.take(/*stockPercent*/ 30 + 10 * maker.below(5));
    return town;
}

Town Town::wilds(const SubLevelConfig& stage)
{
    const Land land = landOf(stage);
    // The first land's boss, Gorrim, holds the Old Quarry with his own gang, no stronger than the first land's power
    // to beat that its venue names; the later lands' bosses hold theirs with the fortress's heroes.
    const bool isFirstLandBoss = stage.bossCopy && stage.id < kSecondLandFirstStage;
    Maker maker(stage.id, stage.bossCopy && !isFirstLandBoss ? 3 : 1 + stage.id / 200);
    Town town = stage.bossCopy && !isFirstLandBoss ? fortress() : hamlet();
    if (isFirstLandBoss)
        town.heroes = {kGorrim};
    town.ownerName.clear();
    town.garrisonPower = 0;

    const Area camp = around(12);
    maker.place(kTownHall, around(5));
    maker.placeSome(kHeroCamp, static_cast<int>(town.heroes.size()), camp);
    switch (land)
    {
    case Land::Bridge:
        // The river runs across the map, and the bridge is the one gap, held by two towers.
        maker.line({0, kCentre + 14}, {kCentre - 4, kCentre + 14});
        maker.line({kCentre + 4, kCentre + 14}, {kGridSize, kCentre + 14});
        maker.place(kWatchtower, {kCentre - 10, kCentre + 8, 6, 6});
        maker.place(kWatchtower, {kCentre + 4, kCentre + 8, 6, 6});
        maker.placeSome(kGoldStore, 1, camp);
        maker.placeSome(kBush, 8, {}, camp);
        maker.placeSome(kElixirWell, 2, around(24), camp);
        break;
    case Land::Wood:
        maker.placeSome(kBallista, 2, camp);
        maker.placeSome(kWatchtower, 1, camp);
        maker.placeSome(kElixirStore, 1, camp);
        maker.placeSome(kDistillery, 2, around(20), camp);
        // Poachers hide in the brambles, which close in on their camp.
        maker.placeSome(kBush, 70, around(34), camp);
        break;
    case Land::Quarry:
        maker.placeSome(kMortar, 2, camp);
        maker.placeSome(kCannon, 2, camp);
        maker.placeSome(kMageTower, 1, camp);
        maker.placeSome(kGoldStore, 2, camp);
        maker.ring(around(13), 3);
        // The mines lie around the stronghold, none in the map's lowest corner under the cards.
        maker.placeSome(kGoldMine, 4, around(26), around(13), Reach{20});
        maker.placeSome(kBoulder, 50, around(36), around(13));
        break;
    case Land::Road:
        maker.line({kCentre - 8, 0}, {kCentre - 8, kGridSize});
        maker.line({kCentre + 6, 0}, {kCentre + 6, kGridSize});
        maker.placeSome(kBallista, 2, {kCentre - 6, 0, 12, kGridSize});
        maker.placeSome(kWatchtower, 2, {kCentre - 6, 0, 12, kGridSize});
        maker.placeSome(kGoldStore, 1, camp);
        maker.placeSome(kBoulder, 12, {}, {kCentre - 8, 0, 16, kGridSize});
        break;
    case Land::Mill:
        maker.placeSome(kElixirWell, 5, around(22), camp);
        maker.placeSome(kDistillery, 2, camp);
        maker.placeSome(kMageTower, 1, camp);
        maker.placeSome(kElixirStore, 1, camp);
        maker.placeSome(kBush, 30, around(34), camp);
        break;
    case Land::Tower:
        maker.placeSome(kMageTower, 3, camp);
        maker.placeSome(kMortar, 2, camp);
        maker.placeSome(kElixirStore, 1, camp);
        maker.ring(around(13), 2);
        maker.placeSome(kBoulder, 30, around(32), around(13));
        break;
    }
    town.buildings = maker.take(/*stockPercent*/ 50);
    return town;
}
} // namespace standin
