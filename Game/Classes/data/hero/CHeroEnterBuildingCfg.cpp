/*
 * Works out what a hero stationed in a building brings: battle power is converted to experience,
 * and experience is compared with the thresholds of a position to find a level and its skill.
 * loadConfig fills the buildings and the conversion rows, and LoadDefaultEnterCfg reads the
 * initial stationings from another table. Since loadConfig clears those stationings too,
 * LoadDefaultEnterCfg has to come after it.
 */
#include "data/hero/CHeroEnterBuildingCfg.h"

#include "data/TableLookup.h"
#include "data/TableReader.h"

#include <algorithm>

namespace
{
HET_PosCfg readPosition(const TableRow& row)
{
    HET_PosCfg position;
    position.pos = row.integer("Pos");
    for (const TableRow& levelRow : row.children("Level"))
    {
        // Levels are numbered from 1 by their order in the table. The number is taken before the
        // insertion below changes the size.
        const auto level = static_cast<unsigned>(position.levels.size() + 1);
        position.levels[level] = {level, levelRow.integer("Exp"), levelRow.integer("SkillID"), levelRow.text("TID")};
    }
    return position;
}

HET_BuildingCfg readBuilding(const TableRow& row)
{
    HET_BuildingCfg building;
    building.id = row.integer("ID");
    building.settle = row.integer("Settle");
    for (const auto& [pos, positionRow] : row.childrenByKey("Pos", "Position"))
        building.positions[pos] = readPosition(positionRow);
    return building;
}

// The first level whose threshold `exp` has not passed; 0 when it has passed them all.
int firstLevelNotPassed(const HET_PosCfg& position, unsigned exp)
{
    // Goes up by level number, so the thresholds are expected to rise with it. With 0, 100 and
    // 250, an exp of 100 gives level 2, as reaching a threshold is not passing it; 101 gives 3 and
    // 251 gives 0.
    for (const auto& [number, level] : position.levels)
    {
        if (static_cast<unsigned>(level.exp) >= exp)
            return static_cast<int>(number);
    }
    return 0;
}
} // namespace

CHeroEnterBuildingCfg* CHeroEnterBuildingCfg::singleton()
{
    return loadedOnce(&CHeroEnterBuildingCfg::loadConfig);
}

void CHeroEnterBuildingCfg::loadConfig()
{
    const TableFile file("resource/xml/hero_enter_building.xml");
    if (!file.root())
        return;
    // Comes after the check of the root, so a table that cannot be read leaves the earlier data in
    // place; without it, a reload would append the conversion rows a second time.
    unloadConfig();
    for (const auto& [id, row] : file.root().childrenByKey("ID", "Building"))
        m_buildings[id] = readBuilding(row);

    for (const TableRow& row : file.root().child("ExpConvert").children("Level"))
    {
        m_conversions.push_back({
            .heroBattlePower = static_cast<unsigned>(row.integer("HeroBattlePower")),
            .baseExp = static_cast<unsigned>(row.integer("BaseExp")),
            .expRate = row.single("ExpRate"),
        });
    }
}

void CHeroEnterBuildingCfg::unloadConfig()
{
    m_buildings.clear();
    m_conversions.clear();
    m_initialStationings.clear();
}

void CHeroEnterBuildingCfg::LoadDefaultEnterCfg()
{
    m_initialStationings.clear();
    const TableFile file("resource/xml/player_init.xml");
    for (const TableRow& row : file.root().child("HeroEnterBuilding").children("Data"))
        m_initialStationings.push_back({row.integer("HeroId"), row.integer("BuildingIdx"), row.integer("BuildingPos")});
}

const HET_BuildingCfg* CHeroEnterBuildingCfg::getHET_BuildingCfg(int building) const
{
    return findRecord(m_buildings, building);
}

const HET_PosCfg* CHeroEnterBuildingCfg::getHET_PosCfg(int building, int pos) const
{
    const HET_BuildingCfg* record = getHET_BuildingCfg(building);
    return record ? findRecord(record->positions, pos) : nullptr;
}

const HET_LvCfg* CHeroEnterBuildingCfg::getHET_LvCfg(int building, int pos, int level) const
{
    const HET_PosCfg* position = getHET_PosCfg(building, pos);
    return position ? findRecord(position->levels, level) : nullptr;
}

int CHeroEnterBuildingCfg::getMaxHero(int building) const
{
    return fieldOrZero(getHET_BuildingCfg(building), &HET_BuildingCfg::settle);
}

unsigned CHeroEnterBuildingCfg::getExpByBattlePower(unsigned power) const
{
    // Takes the first match in table order, so the rows have to run from the highest battle power
    // down. If a row for 1000 has base 500 and rate 0.5, power 1200 gives 500 + 0.5 * 200 = 600.
    const auto row = std::ranges::find_if(
        m_conversions, [power](const ExpConversion& conversion) { return conversion.heroBattlePower <= power; });
    if (row == m_conversions.end() || row->heroBattlePower == 0)
        return 0;

    // Single precision: the result picks a tower's skill, so recorded battles depend on its rounding.
    const float exp =
        static_cast<float>(row->baseExp) + row->expRate * static_cast<float>(power - row->heroBattlePower);
    // Just below 2 to the power of 32, because converting a float beyond the range of unsigned is
    // undefined. The test for exp > 0 keeps out negative results for the same reason.
    constexpr float highest = 4e9f;
    return exp > 0 ? static_cast<unsigned>(std::min(exp, highest)) : 0;
}

// An unknown position counts as level 1. Once all thresholds are passed, the result is the number
// of levels, which is the last level.
int CHeroEnterBuildingCfg::getPosLv(unsigned building, unsigned pos, unsigned exp) const
{
    const HET_PosCfg* position = getHET_PosCfg(building, pos);
    if (!position)
        return 1;
    const int level = firstLevelNotPassed(*position, exp);
    return level > 0 ? level : static_cast<int>(position->levels.size());
}

int CHeroEnterBuildingCfg::getSkillId(unsigned building, unsigned pos, unsigned power) const
{
    const unsigned exp = getExpByBattlePower(power);
    const HET_PosCfg* position = getHET_PosCfg(building, pos);
    if (exp == 0 || !position)
        return 0;

    const int next = firstLevelNotPassed(*position, exp);
    // Uses the level below the one that getPosLv reports, but not below 1: with the thresholds 0,
    // 100 and 250, an exp of 101 gives 3 there and the skill of level 2 here. When all are passed,
    // both use the last level.
    const int level = next > 0 ? std::max(1, next - 1) : static_cast<int>(position->levels.size());
    return fieldOrZero(findRecord(position->levels, level), &HET_LvCfg::skillId);
}
