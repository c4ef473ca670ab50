/*
 * Loads the upgrades and derives the lists that link them to buildings. loadPitConfig fills the
 * map of upgrades; initExtraData then splits them into those for one building and those for all,
 * and adds the latter to each building's list up to a limit. It has to run second and once, since
 * it appends to its lists. The effect getters share one writer that differs only in the column it
 * copies.
 */
#include "data/city/PitConfigMgr.h"

#include "data/TableLookup.h"
#include "data/TableReader.h"

#include "Engine/base/Log.h"

namespace
{
// An upgrade for every building is listed once for each building: the sample table makes 5 such entries. A table of
// 100,000 upgrades of each kind would ask for ten thousand million.
constexpr size_t kMostCommonEntries = size_t{1} << 20;

// Starts from a fresh record for each row, so an attribute that is left out stays at its default
// and is not inherited from the level before.
PitUpgradeData readLevel(const TableRow& row)
{
    PitUpgradeData level;
    row.read("Cost", level.cost);
    row.read("Time", level.time);
    row.read("Value", level.value);
    row.read("ShowValue", level.showValue);
    row.read("Upgrade", level.upgrade);
    row.read("Maintain", level.maintain);
    row.read("BattlePower", level.battlePower);
    return level;
}
} // namespace

PitConfigMgr* PitConfigMgr::singleton()
{
    return loadedOnce(&PitConfigMgr::init);
}

void PitConfigMgr::init()
{
    loadPitConfig();
    initExtraData();
}

void PitConfigMgr::loadPitConfig()
{
    const TableFile file("resource/xml/pit_science.xml", "loadItemConfig");
    m_iconPath = file.root().text("Icon");
    for (const auto& [id, row] : childrenWithRequiredKey(file.root(), "ID"))
    {
        // Keeps the order in which the rows arrive, whereas the lists made from m_upgrades follow
        // ascending id.
        m_upgradeIds.push_back(id);
        PitConfig& upgrade = m_upgrades[id];
        upgrade.id = id;
        row.read("Name", upgrade.name);
        row.read("Description", upgrade.description);
        row.read("Icon", upgrade.icon);
        row.overwrite("PitID", upgrade.pitId);
        row.overwrite("Effect", upgrade.effect);
        // The position in this list is the level: the first child row is level 0.
        for (const TableRow& levelRow : row.children())
            upgrade.levels.push_back(readLevel(levelRow));
    }
}

void PitConfigMgr::initExtraData()
{
    for (const auto& [id, upgrade] : m_upgrades)
    {
        if (upgrade.pitId == PitConfig::EveryBuilding)
            m_commonUpgradeIds.push_back(id);
        else
            m_upgradeIdsByBuilding[upgrade.pitId].push_back(id);
    }
    // Can be taken only now that the loop above has found all buildings with upgrades of their
    // own. The loop below adds no key, so the number holds throughout.
    const size_t entriesEach = m_upgradeIdsByBuilding.size();
    for (const int id : m_commonUpgradeIds)
    {
        // Checked before an upgrade is added, so it is listed for all the buildings or for none.
        // With 3 buildings and 2 common upgrades, m_buildings gets 6 entries. Each upgrade needs
        // the same room, so once one does not fit, no later one would.
        if (m_buildings.size() + entriesEach > kMostCommonEntries)
        {
            engine::logError("pit_science.xml: the upgrades for every building from %d on are left out, as listing "
                             "them for each of %zu buildings passes %zu entries",
                             id, entriesEach, kMostCommonEntries);
            break;
        }
        for (auto& [building, upgradeIds] : m_upgradeIdsByBuilding)
        {
            m_buildings.push_back(building);
            upgradeIds.push_back(id);
        }
    }
}

const PitConfig* PitConfigMgr::getPitConfig(int id) const
{
    return findRecord(m_upgrades, id);
}

const PitUpgradeData* PitConfigMgr::getPitUpgradeData(int id, int level) const
{
    const PitConfig* upgrade = getPitConfig(id);
    return upgrade ? rowAt(upgrade->levels, level) : nullptr;
}

// The last level's index: 4 levels give 3. An unknown id gives 0, the same as an upgrade with a
// single level, and an upgrade without level rows gives -1.
int PitConfigMgr::getMaxLevel(int id) const
{
    const PitConfig* upgrade = getPitConfig(id);
    return upgrade ? static_cast<int>(upgrade->levels.size()) - 1 : 0;
}

const std::vector<int>* PitConfigMgr::getBuildBindPit(int building) const
{
    return findRecord(m_upgradeIdsByBuilding, building);
}

void PitConfigMgr::getPitShowEffectData(int id, int level, ShowPitEffectData& out) const
{
    _writeEffect(id, level, &PitUpgradeData::showValue, out);
}

void PitConfigMgr::getPitEffectData(int id, int level, PitEffectData& out) const
{
    _writeEffect(id, level, &PitUpgradeData::value, out);
}

void PitConfigMgr::_writeEffect(int id, int level, int PitUpgradeData::*amount, PitEffectData& out) const
{
    const PitUpgradeData* row = getPitUpgradeData(id, level);
    if (!row)
        return;

    // Needs no null check: a level row was found, so its upgrade exists.
    const int effect = getPitConfig(id)->effect;
    // Effect 3 goes to index 2. An effect outside 1 to 7 writes no slot, but the maintain value
    // below is still written.
    if (effect >= 1 && effect <= std::ssize(out.effects))
        out.effects[static_cast<size_t>(effect - 1)] = row->*amount;
    out.maintain = row->maintain;
}
