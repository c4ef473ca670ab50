/*
 * Reads fate.xml into one set of basic settings, a list of spin costs and a list of cells, each
 * with its chances spin by spin. The cost and cell lists are also looked up by position, so the
 * order of their rows carries meaning. getRandByTimes ties the two together: the cost list decides
 * whether a spin exists, and the cells supply its chances.
 */
#include "data/items/CFateConfigManager.h"

#include "data/TableLookup.h"
#include "data/TableReader.h"

namespace
{
// Chance1 to Chance10 are looked for; a table with more spins needs a higher limit.
constexpr int kMostChances = 10;

void readBasic(const TableRow& row, FateBasicConfig& basic)
{
    row.read("Free", basic.free);
    row.read("Gem", basic.gem);
    row.read("Gem10", basic.gem10);
    row.read("Number_First", basic.numberFirst);
    row.read("Number_Max", basic.numberMax);
    row.read("Time", basic.time);
    row.read("PlayerCost", basic.playerCost);
    row.read("PlayerDrop", basic.playerDrop);
    row.read("SpinBar", basic.spinBar);
    basic.autoRefresh = row.integer("AutoRefresh") != 0;
    row.read("SpinsCount", basic.spinsCount);
}

std::vector<int> readChances(const TableRow& row)
{
    std::vector<int> chances;
    for (int spin = 1; spin <= kMostChances; ++spin)
    {
        // An absent chance is skipped, not stored as 0, so the numbering must have no gaps. With
        // just Chance1 and Chance3, the latter would land at index 1, the place of spin 2.
        if (int chance = 0; row.read(("Chance" + std::to_string(spin)).c_str(), chance))
            chances.push_back(chance);
    }
    return chances;
}
} // namespace

CFateConfigManager* CFateConfigManager::singleton()
{
    return loadedOnce(&CFateConfigManager::init);
}

void CFateConfigManager::init()
{
    const TableFile file("resource/xml/fate.xml", "CFateConfigManager");
    readBasic(file.root().child("Basic").child("List"), m_basic);
    for (const auto& [degree, row] : file.root().child("Cost").childrenByKey("Degree"))
        m_costs.push_back({degree, row.integer("Cost"), row.integer("Unit")});
    for (const auto& [cell, row] : file.root().child("Cell").childrenByKey("Cell"))
        m_cells.push_back({cell, row.integer("Value"), row.integer("CellUnit"), readChances(row)});
}

const FateCostConfig* CFateConfigManager::getFateCostConfig(int degree) const
{
    return findRow(m_costs, &FateCostConfig::degree, degree);
}

// The number of spins done is the index of the next spin's cost: after 2 spins, index 2 is the
// third row.
const FateCostConfig* CFateConfigManager::getFateCostConfigByCostTimes(int spinsDone) const
{
    return rowAt(m_costs, spinsDone);
}

const CellConfig* CFateConfigManager::getFateCellConfigByIndex(int index) const
{
    return rowAt(m_cells, index);
}

std::vector<int> CFateConfigManager::getRandByTimes(int times) const
{
    std::vector<int> chances;
    // Spins count from 1, so spin 3 needs the cost row at index 2 and then takes index 2 of each
    // cell's chances. A spin without a cost row gives an empty list.
    if (!getFateCostConfigByCostTimes(times - 1))
        return chances;
    for (const CellConfig& cell : m_cells)
    {
        if (const int* chance = rowAt(cell.chances, times - 1))
            chances.push_back(*chance);
    }
    return chances;
}
