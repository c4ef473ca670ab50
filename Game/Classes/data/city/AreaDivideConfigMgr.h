// The areas of the player's city, which are unlocked one after another (area_divide.xml).
#pragma once

#include "data/TableTypes.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct AreaBuildInfo
{
    std::uint8_t buildingId = 0;
    std::uint8_t level = 0;
    std::uint16_t x = 0;
    std::uint16_t y = 0;
};

using AreaBlockInfo = std::array<std::uint16_t, 4>;

struct AreaDivideData
{
    int areaNum = 0;
    int unlockLv = 0; // of the town hall
    int copyType = 0; // the battle that wins it: 1 PvE, 2 arena
    int copyId = 0;
    int heroId = 0;
    std::string textTid;
    std::vector<NumberValue> rewardAttri; // currency, amount
    std::vector<AreaBuildInfo> rewardBuildings;
    std::vector<AreaBuildInfo> buildings; // what stands there while it is locked
};

class AreaDivideConfigMgr
{
public:
    using Blocks = std::vector<AreaBlockInfo>;

    static AreaDivideConfigMgr* singleton();
    void init();

    const AreaDivideData* getAreaDivideData(int areaNum) const;
    int getMaxAreaId() const { return m_areas.empty() ? 0 : m_areas.rbegin()->first; }
    // The blocks of the areas up to and including the index-th, and of those after it.
    const Blocks* getBlockForBattle(int index) const;
    const Blocks* getBlockForCity(int index) const;

private:
    void loadAreaDivideConfig();
    void loadExtraData();

    std::map<int, AreaDivideData> m_areas;
    std::map<int, Blocks> m_blocksByArea;
    std::vector<Blocks> m_battleBlocks;
    std::vector<Blocks> m_cityBlocks;
};
