// The fate roulette of the recruit screens: its settings, the cost of each spin and its cells (fate.xml).
#pragma once

#include <vector>

struct FateBasicConfig
{
    int free = 0;
    int gem = 0;
    int gem10 = 0;
    int numberFirst = 0;
    int numberMax = 0;
    int time = 0;
    int playerCost = 0;
    int playerDrop = 0;
    int spinBar = 0;
    bool autoRefresh = false;
    int spinsCount = 0;
};

struct FateCostConfig
{
    int degree = 0;
    int cost = 0;
    int unit = 0;
};

struct CellConfig
{
    int cell = 0;
    int value = 0;
    int cellUnit = 0; // 1 multiplies; anything else adds
    std::vector<int> chances;
};

class CFateConfigManager
{
public:
    static CFateConfigManager* singleton();
    void init();

    const FateBasicConfig& getFateBasicConfig() const { return m_basic; }
    const std::vector<FateCostConfig>& getFateCostConfig() const { return m_costs; }
    const FateCostConfig* getFateCostConfig(int degree) const;
    const FateCostConfig* getFateCostConfigByCostTimes(int spinsDone) const;
    const std::vector<CellConfig>& getFateCellConfig() const { return m_cells; }
    const CellConfig* getFateCellConfigByIndex(int index) const;
    // The cells' chances on that spin, counted from 1.
    std::vector<int> getRandByTimes(int times) const;

private:
    FateBasicConfig m_basic;
    std::vector<FateCostConfig> m_costs;
    std::vector<CellConfig> m_cells;
};
