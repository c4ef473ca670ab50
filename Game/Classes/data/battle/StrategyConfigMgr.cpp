/*
 * Loads strategic.xml into a map of strategies, each with its upgrades in a vector, and takes the
 * skill bar thresholds, default skills and image folder from the root's attributes. The lookups by
 * level all go through the position of an upgrade in that vector, which makes the order of the
 * rows in the file significant.
 */
#include "data/battle/StrategyConfigMgr.h"

#include "data/TableLookup.h"
#include "data/TableReader.h"

#include <algorithm>

namespace
{
// Each read leaves its field at the default when the attribute is absent or malformed.
StrategyUpgradeData readUpgrade(const TableRow& row)
{
    StrategyUpgradeData upgrade;
    row.read("Lv", upgrade.lv);
    row.read("TextID", upgrade.textId);
    row.read("UpgradeBuildLv", upgrade.upgradeBuildLv);
    row.read("UpExp", upgrade.upExp);
    row.read("UpTime", upgrade.upTime);
    row.read("Fatigue", upgrade.fatigue);
    row.read("FightingPower", upgrade.fightingPower);
    row.read("BuffId", upgrade.buffId);
    row.read("Raidus", upgrade.radius);
    row.read("InRaidus", upgrade.inRadius);
    row.read("LastTime", upgrade.lastTime);
    row.read("EffectId", upgrade.effectId);
    row.read("Cost", upgrade.cost);
    row.read("Time", upgrade.time);
    return upgrade;
}

void readStrategy(const TableRow& row, StrategyConfig& strategy)
{
    row.read("ID", strategy.id);
    row.read("NameID", strategy.nameId);
    row.read("Icon", strategy.icon);
    row.readPositive("legal", strategy.legal);
    row.read("HitEffect", strategy.hitEffect);
    row.read("SoundID", strategy.soundId);
    row.readPositive("SoundCycle", strategy.soundCycle);
    row.read("ClassTpye", strategy.classType);
    row.read("BaseEffectRange", strategy.baseEffectRange);
    row.read("CoolDownTime", strategy.coolDownTime);
    row.read("DelayTime", strategy.delayTime);
    // Upgrades are appended in file order and the first becomes level 0, whatever its Lv says. A
    // second row with the same ID would add its upgrades behind those of the first.
    for (const TableRow& upgradeRow : row.children())
        strategy.upgrades.push_back(readUpgrade(upgradeRow));
}
} // namespace

StrategyConfigMgr* StrategyConfigMgr::singleton()
{
    return loadedOnce(&StrategyConfigMgr::loadStrategyConfig);
}

void StrategyConfigMgr::loadStrategyConfig()
{
    const TableFile file("resource/xml/strategic.xml", "loadItemConfig");
    const TableRow root = file.root();
    m_imagePath = root.text("ImagePath");
    m_skillBar = root.integers("SkillGrid");
    // The value of first is not used. It only tests that the attribute starts out readable as a
    // number; otherwise the list is left alone.
    if (int first = 0; root.read("DefaultSkill", first))
        m_defaultSkills = root.integers("DefaultSkill");

    for (const auto& [id, row] : childrenWithRequiredKey(root, "ID"))
    {
        StrategyConfig& strategy = m_strategies[id];
        readStrategy(row, strategy);
        // Tested after readStrategy, which sets the flag. The flag starts as false, so a strategy
        // without the attribute is not listed.
        if (strategy.legal)
            m_legalIds.push_back(id);
    }
}

const StrategyConfig* StrategyConfigMgr::getStrategyConfig(int id) const
{
    return findRecord(m_strategies, id);
}

const StrategyUpgradeData* StrategyConfigMgr::getStrategyUpgradeData(int id, unsigned char lv) const
{
    const StrategyConfig* strategy = getStrategyConfig(id);
    return strategy ? rowAt(strategy->upgrades, lv) : nullptr;
}

int StrategyConfigMgr::getMaxLevel(int id) const
{
    const StrategyConfig* strategy = getStrategyConfig(id);
    // The highest level, not the number of levels: 11 upgrades give 10. A strategy without
    // upgrades gives -1, an unknown id 0.
    return strategy ? static_cast<int>(strategy->upgrades.size()) - 1 : 0;
}

int StrategyConfigMgr::getUpgradeExp(int id, unsigned char lv) const
{
    const StrategyUpgradeData* upgrade = getStrategyUpgradeData(id, lv);
    return upgrade ? upgrade->upExp : -1;
}

int StrategyConfigMgr::getSkillBarOpenNum(int value) const
{
    // Counts the thresholds before the first one above the value, so they must be in ascending
    // order. With 0,5,10 and a value of 7 the search stops at 10, index 2, and two slots are open.
    // If none is above the value, all are open.
    const auto firstShut = std::ranges::find_if(m_skillBar, [value](int threshold) { return threshold > value; });
    // At least one slot is open, even with an empty list or a value below the first threshold.
    return std::max(1, static_cast<int>(firstShut - m_skillBar.begin()));
}
