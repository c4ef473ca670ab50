/*
 * Turns a town drawn as rows of signs into the list of buildings that stand in it, and holds the
 * sample drawings. layOut() walks the blocks from the top left, and for each one levelOf() finds
 * the sign's type in the legend, then that type's config at the level the plan asks for. Only the
 * first block met of a building places it; its other blocks are recognised as covered by the area
 * of what already stands.
 */
#include "standin/features/city/TownPlan.h"

#include "data/city/BuildingTypeIds.h"

#include <algorithm>

namespace standin
{
namespace
{
using namespace building_type;

// Signs can put a building only on every second cell from the origin, and a drawing 4 blocks wide,
// as the town hall's, stands for 8 cells.
constexpr int kBlockCells = 2;
// The sign and the space after it: column 3 is read at character 6. The last sign needs no space,
// so a row of 16 blocks has 31 characters.
constexpr size_t kCharactersPerBlock = 2;

// clang-format off
const std::map<char, int> kTypesBySign = {
    {'H', kTownHall}, {'P', kHeroPub}, {'C', kHeroCamp}, {'A', kArena}, {'U', kGuild}, {'S', kStrategyHouse},
    {'W', kTrapResearch}, {'G', kGoldStore}, {'E', kElixirStore}, {'#', kWall},
    {'m', 12}, {'n', 13}, {'k', 14},                       // Mine, mint, market
    {'w', 15}, {'d', 16}, {'g', 17},                       // Well, distillery, garden
    {'t', 31}, {'b', 32}, {'z', 33}, {'r', 34}, {'c', 35}, // Watchtower, ballista, mage tower, mortar, cannon
    {'1', 40}, {'2', 41}, {'3', 42}, {'4', 43}, {'5', 44}, // Traps
    {'f', 101}, {'*', 201}, {'o', 202},                    // Fountain, bush, boulder
};
// clang-format on

const BuildConfigLV* levelOf(const TownPlan& plan, char sign)
{
    // The dot of the drawings has no entry, which is what makes it open ground. Any other sign
    // left out of the legend is passed over just as silently, so a new sign needs its entry before
    // a plan uses it.
    const auto type = kTypesBySign.find(sign);
    const BuildConfig* config =
        type == kTypesBySign.end() ? nullptr : BuildConfigManager::singleton()->getConfig(type->second);
    // Covers both a sign without a type and a type without a config.
    if (!config)
        return nullptr;
    // An exception replaces the plan's level, whether higher or lower. In the veteran's plan the
    // hall asks for 3 and a cannon, which has no exception, for 2.
    const auto exception = plan.levelsByType.find(config->id);
    const int wanted = exception == plan.levelsByType.end() ? plan.level : exception->second;
    return config->GetConfigByLV(std::min(wanted, config->maxLevel));
}
} // namespace

std::vector<Building> TownPlan::layOut() const
{
    // The number of rows sets the number of columns too, so a plan has to be square. With 16 rows
    // each needs at least 31 characters, or at() throws std::out_of_range; signs beyond column 15
    // are not read.
    const int blocks = static_cast<int>(rows.size());
    // Centres the plan: 16 blocks take 32 cells, and half of what is left of kGridSize lies before
    // them. A plan larger than the grid would start at a negative cell.
    const int origin = (kGridSize - blocks * kBlockCells) / 2;

    std::vector<Building> buildings;
    for (int row = 0; row < blocks; ++row)
    {
        for (int column = 0; column < blocks; ++column)
        {
            const CellPos cell{origin + column * kBlockCells, origin + row * kBlockCells};
            const BuildConfigLV* config = levelOf(*this, rows[row].at(column * kCharactersPerBlock));
            // Tests the block against the whole area of the buildings placed so far, whatever
            // their sign. If a drawing is smaller than the building's real area, other signs under
            // that area are dropped; if it is larger, the first block left uncovered starts a
            // second building.
            const auto covers = [cell](const Building& placed) { return placed.area().contains(cell); };
            if (!config || std::ranges::any_of(buildings, covers))
                continue;

            // Blocks that place nothing use up no number. In the new player's plan the watchtower
            // at the top is 1 and the bush in the next row 2, so a building drawn in ahead of
            // others shifts their numbers.
            const int index = static_cast<int>(buildings.size()) + 1;
            // The level comes from the config found, so it is the one after the cap.
            buildings.push_back({index, config->building->id, config->level, cell});
            // The product comes first because 25 / 100 between ints would give 0: 150 stored at 25
            // percent makes 3750 / 100, or 37 in whole numbers.
            buildings.back().setStock(config->resourcesStored * stockPercent / 100);
        }
    }
    return buildings;
}

// clang-format off
const TownPlan kVeteranPlan{
    .level = 2,
    .levelsByType = {{kTownHall, 3}, {kGoldStore, 3}, {kWall, 3}},
    .stockPercent = 25,
    .rows = {
        ". . . o . . . . . . . . . . . . . S S S . . . . . . . .",
        ". . . . . m m . . m m . . n n . . S S S . . . . . . * .",
        ". * . . . m m . . m m . . n n . . S S S . . . . . . . .",
        ". . . . . . . . . . . . . . . . . . . . . . . . . . . .",
        ". . . . # # # # # # # # # 1 2 # # # # # # # # # . . . .",
        ". w w . # t t . . c c . . . . . . . . . . b b # . . . .",
        ". w w . # t t . . c c . . . . . . . . . . b b # . . . .",
        ". . . . # . . . . . . . . C C C . . . . . . . # . . . .",
        ". . . . # . . . G G G . . C C C . E E E . . . # . W W W",
        ". w w . # . . . G G G . . C C C . E E E . . . # . W W W",
        ". w w . # . . . G G G . . . . . . E E E . . . # . W W W",
        ". . . . # . . . . . . . . . . . . . . . . . . # . . . .",
        ". d d . # . . C C C . . H H H H . . C C C . . # . . . .",
        ". d d . 1 . . C C C . . H H H H . . C C C . . . . . . .",
        ". . . . 3 . . C C C . . H H H H . . C C C . . 5 . . . .",
        ". . . . # . . . . . . . H H H H . . . . . . . # . . . .",
        "A A A . # . . . . . . . . . . . . . . . . . . # . . . .",
        "A A A . # . . . E E E . . . . . . G G G . c c # . . . .",
        "A A A . . . . . E E E . . . . . . G G G . c c # . . . .",
        ". . . . . . . . E E E U U U . . . G G G . . . # . . . .",
        ". . . . . . . . . . . U U U . . . . . . . . . # . . . .",
        ". . . . . . . z z f f U U U . . . r r . . t t # . . . .",
        ". . . . . . . z z f f . . . . . . r r . . t t # . . . .",
        ". . . . # # # # # # # # # 4 . # # # # # # # # # . . . .",
        ". . . . . . . . . . . . . . . . . . . . . . . . . . o .",
        ". * . . . . . . P P P . . . . . . . . . . . . . . . . .",
        ". . . . . . . . P P P . . . . . . . . . . . . * . . . .",
        ". . . . . . . . P P P . . . . . . . . . . . . . . . . .",
    },
};

// Sets neither level nor stock, so the buildings ask for level 1 and the stores are empty. The
// hall's first sign is in row 6, column 6, which puts its corner 12 cells from the origin both
// ways.
const TownPlan kNewPlayerPlan{
    .rows = {
        ". . . . . . . . . . t t . . . .",
        ". * . . . . . . . . t t . . . .",
        ". . S S S . . E E E . . . . m m",
        ". . S S S . . E E E . . . . m m",
        ". . S S S . . E E E . . . . . .",
        ". . . . . . . . . . . . . . . .",
        ". . G G G . H H H H . . . . . .",
        ". . G G G . H H H H . C C C . .",
        ". . G G G . H H H H . C C C . .",
        ". w w . . . H H H H . C C C . .",
        ". w w . . . . . . . . . . . . .",
        ". . . . . . A A A . . . . . . .",
        ". . . . . . A A A . . . . . . .",
        ". . . . . . A A A . . . . . o .",
        ". . . . . . . . . . . . . . . .",
        ". . . . . . . . . . . . . . * .",
    },
};

// A farmstead with a single watchtower, which a new chief's first hero can take: its hall stands where the new
// player's does, so that the first raid's lesson finds it, but nothing else of the player's own city is there.
// Its stores stand on the attackers' side of the hall: beyond it, the battle's opening view had cut them off.
const TownPlan kCroftPlan{
    .stockPercent = 50,
    .rows = {
        ". . . * . w w . * . . . . . . .",
        ". * . . . w w . . . . . . . . .",
        ". . . . . . . E E E . . . . . .",
        ". . . g g . . E E E . . . . . .",
        ". . . g g . . E E E . . . . . .",
        ". . . . . . . . . . . . . . . .",
        ". * . . . . H H H H . . m m . .",
        ". . . G G G H H H H . . m m . .",
        ". . . G G G H H H H . . . . . .",
        ". . . G G G H H H H . . . o . .",
        ". . . . . . . . . . . . . . . .",
        ". . . o . . . t t . . . . . . .",
        ". d d . . . . t t . . . . . . .",
        ". d d . . . * . . . . . . . . .",
        ". . * . . . . . . . . . . . . .",
        ". . . . . . . . . . . . . . . .",
    },
};

// Tilda's farm, the first raid from the city, has what the croft of the lesson has, laid out otherwise: the lesson's
// raid is on the Toll Bridge, and she should not be found living there.
const TownPlan kFarmPlan{
    .stockPercent = 50,
    .rows = {
        ". . . . . . . . . . . . . . * .",
        ". . o . . . . . . . . . . . . .",
        ". . . . G G G . . . . . . d d .",
        ". . . . G G G . . . . . . d d .",
        ". * . . G G G . . . . . . . . .",
        ". . . . . . . . . . . . . . . .",
        ". . E E E . . H H H H . t t . .",
        ". . E E E . . H H H H . t t . .",
        ". . E E E . . H H H H . . . . .",
        ". . . . . . . H H H H . . . * .",
        ". . . . . . . . . . . . . . . .",
        ". . . . . . . . . . . m m . * .",
        ". . . g g . . . . . . m m . . .",
        ". . . g g . . . w w . . . o . .",
        ". * . . . . . . w w . . . . . .",
        ". . . . . . * . . . . . . . . .",
    },
};

// The hall asks for level 2 and all else for 1. The wall has a gap in each side, and signs 1 and 3
// stand in the top and left ones: a block holds one sign, so a trap there takes the place of a
// wall.
const TownPlan kHamletPlan{
    .levelsByType = {{kTownHall, 2}},
    .stockPercent = 60,
    .rows = {
        ". . . . . . . . . . . . . . . . . . . .",
        ". . . . . m m . . . . . . . . . . . o .",
        ". . . . . m m . . . . . . . . . . . . .",
        ". . . # # # # # # 1 . # # # # # # . . .",
        ". . . # . . . . . . . . . . . . # . . .",
        ". m m # . G G G . c c . . t t . # P P P",
        ". m m # . G G G . c c . . t t . # P P P",
        ". . . # . G G G . . . . . . . . # P P P",
        ". . . # . . . . H H H H . . . . # . . .",
        ". . . . . . . . H H H H . . . . . . . .",
        ". . . 3 . . . . H H H H . . . . . . . .",
        ". . . # . C C C H H H H . . . . # . . .",
        ". . . # . C C C . . . . E E E . # w w .",
        ". . . # . C C C . t t . E E E . # w w .",
        ". . . # . . . . . t t . E E E . # . . .",
        ". . . # . . . . . . . . . . . . # . . .",
        ". . . # # # # # # . . # # # # # # . . .",
        ". * . . . . . . . . . . w w . . . . . .",
        ". . . . . . . . . . . . w w . . . . . .",
        ". . . . . . . . . . . . . . . . . . . .",
    },
};

// Walls ask for level 1 here, as only the hall and the stores have exceptions. The left wall is
// closed, with signs 3 and 4 just inside it; the other three sides have a gap two blocks wide.
const TownPlan kFortressPlan{
    .levelsByType = {{kTownHall, 3}, {kGoldStore, 2}, {kElixirStore, 2}},
    .stockPercent = 40,
    .rows = {
        ". . . . . . w w . . . . . . . . . . d d . . . . . .",
        ". * . . . . w w . . . . . . . . . . d d . . . . . .",
        ". . . . . . . . . . . . . . . . . . . . . . . . . .",
        ". . . # # # # # # # # # 1 2 # # # # # # # # # . . .",
        ". . . # b b . . c c . . . . . . . . . . t t # . . .",
        ". . . # b b . . c c . . . . . . . . . . t t # . . .",
        "m m . # . . . . . . . . C C C . . . . . . . # . . .",
        "m m . # . . . G G G . . C C C . E E E . . . # P P P",
        ". . . # c c . G G G . . C C C . E E E . . . # P P P",
        ". . . # c c . G G G . . . . . . E E E . . . # P P P",
        ". . . # . . . . . . . . . . . . . . . . . . # . . .",
        ". . . # . . C C C . . H H H H . . U U U . . # . . .",
        ". . . # 3 . C C C . . H H H H . . U U U . . . . . .",
        ". . . # 4 . C C C . . H H H H . . U U U . . 1 . . .",
        ". . . # . . . . . . . H H H H . . . . . . . # . . .",
        ". . . # . . . . . . . . . . . . . . . . . . # . . .",
        ". . . # . . . E E E . . . . . . G G G . . . # A A A",
        ". . . # . . . E E E . . r r . . G G G . . . # A A A",
        "n n . # . . . E E E . . r r . . G G G . . . # A A A",
        "n n . # . . . . . . . . . . . . . . . . . . # . . .",
        ". . . # t t . . . . . . . . . . . . . . z z # . . .",
        ". . . # t t . . . . . . . . . . . . . . z z # . . .",
        ". . . # # # # # # # # # 5 . # # # # # # # # # . . .",
        ". . . . . . . S S S . . . . . . W W W . . . . . . .",
        ". . . . . . . S S S . . . . . . W W W . . . . . o .",
        ". . . . . . . S S S . . . . . . W W W . . . . . . .",
    },
};
// clang-format on
} // namespace standin
