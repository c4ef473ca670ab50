// The areas of the player's city, which are unlocked one after another (area_divide.xml).
#pragma once

#include "data/TableTypes.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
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
    using BlockView = std::span<const AreaBlockInfo>;

    static AreaDivideConfigMgr* singleton();
    void init();

    const AreaDivideData* getAreaDivideData(int areaNum) const;
    int getMaxAreaId() const { return m_areas.empty() ? 0 : m_areas.rbegin()->first; }
    // The blocks of the areas up to and including the index-th, and of those after it; none past the last area.
    // Both are views of one list of all blocks, so that a table of many areas costs what it holds.
    std::optional<BlockView> getBlockForBattle(int index) const;
    std::optional<BlockView> getBlockForCity(int index) const;

private:
    void loadAreaDivideConfig();
    void loadExtraData();

    std::map<int, AreaDivideData> m_areas;
    std::map<int, Blocks> m_blocksByArea;
    // The blocks of all areas in ascending area number, and where each area's blocks end in it.
    Blocks m_allBlocks;
    std::vector<size_t> m_areaEnds;
};
