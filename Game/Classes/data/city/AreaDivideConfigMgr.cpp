/*
 * Builds the area records and block lists from the table, then answers lookups from memory. init
 * works in two steps: the first fills two maps keyed by area number, the second joins the blocks
 * into one list and notes where each area ends. The second step reads what the first one filled,
 * and both append, so the order matters and a second run would add the blocks again.
 */
#include "data/city/AreaDivideConfigMgr.h"

#include "data/TableLookup.h"
#include "data/TableReader.h"

namespace
{
// The casts cut silently: id and level must lie in 0 to 255 and the position in 0 to 65535. An id
// of 300 would be stored as 44.
AreaBuildInfo makeBuilding(int id, int level, int x, int y)
{
    return {static_cast<std::uint8_t>(id), static_cast<std::uint8_t>(level), static_cast<std::uint16_t>(x),
            static_cast<std::uint16_t>(y)};
}

void readArea(const TableRow& row, AreaDivideData& area)
{
    row.read("AreaNum", area.areaNum);
    row.read("UnLockLv", area.unlockLv);
    row.read("CopyType", area.copyType);
    row.read("CopyId", area.copyId);
    row.read("HeroId", area.heroId);
    row.read("TextTid", area.textTid);
    row.appendExactly("RewardAttri", area.rewardAttri);
    // The table's order is id, x, y, level, unlike the parameters of makeBuilding: the entry 5,
    // 10, 20, 3 is building 5 of level 3 at (10, 20).
    for (const std::vector<int>& entry : row.entriesOf("RewardBuilding", 4))
        area.rewardBuildings.push_back(makeBuilding(entry[0], /*level*/ entry[3], /*x*/ entry[1], /*y*/ entry[2]));
    for (const TableRow& site : row.children())
    {
        area.buildings.push_back(makeBuilding(site.integer("BuildingID"), site.integer("Level"), site.integer("PosX"),
                                              site.integer("PosY")));
    }
}

void readBlocks(const TableRow& row, std::vector<AreaBlockInfo>& blocks)
{
    for (const std::vector<int>& entry : row.entriesOf("BlockInfo", std::tuple_size_v<AreaBlockInfo>))
    {
        AreaBlockInfo& block = blocks.emplace_back();
        for (size_t i = 0; i < block.size(); ++i)
            block[i] = static_cast<std::uint16_t>(entry[i]);
    }
}
} // namespace

AreaDivideConfigMgr* AreaDivideConfigMgr::singleton()
{
    return loadedOnce(&AreaDivideConfigMgr::init);
}

void AreaDivideConfigMgr::init()
{
    loadAreaDivideConfig();
    loadExtraData();
}

void AreaDivideConfigMgr::loadAreaDivideConfig()
{
    const TableFile file("resource/xml/area_divide.xml", "loadItemConfig");
    for (const auto& [areaNum, row] : childrenWithRequiredKey(file.root(), "AreaNum"))
    {
        readArea(row, m_areas[areaNum]);
        // Needed for an area without blocks too: the subscript creates its empty list, which gives
        // the area an entry in m_areaEnds and keeps later indexes in step.
        readBlocks(row, m_blocksByArea[areaNum]);
    }
}

void AreaDivideConfigMgr::loadExtraData()
{
    for (const auto& [areaNum, blocks] : m_blocksByArea)
    {
        m_allBlocks.insert(m_allBlocks.end(), blocks.begin(), blocks.end());
        // A running total: areas with 2 and 3 blocks give the ends 2 and 5.
        m_areaEnds.push_back(m_allBlocks.size());
    }
}

const AreaDivideData* AreaDivideConfigMgr::getAreaDivideData(int areaNum) const
{
    return findRecord(m_areas, areaNum);
}

std::optional<AreaDivideConfigMgr::BlockView> AreaDivideConfigMgr::getBlockForBattle(int index) const
{
    const size_t* end = rowAt(m_areaEnds, index);
    return end ? std::optional(BlockView(m_allBlocks).first(*end)) : std::nullopt;
}

// Index 0 is the area with the lowest number, whatever that number is. With the ends 2 and 5,
// index 0 yields the blocks from position 2 on, and index 1 an empty view, which differs from the
// nullopt for an index without an area.
std::optional<AreaDivideConfigMgr::BlockView> AreaDivideConfigMgr::getBlockForCity(int index) const
{
    const size_t* end = rowAt(m_areaEnds, index);
    return end ? std::optional(BlockView(m_allBlocks).subspan(*end)) : std::nullopt;
}
