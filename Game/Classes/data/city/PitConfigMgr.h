// Trap science: the upgrades ("pits") that improve traps level by level, and the traps they apply to (pit_science.xml).
#pragma once

#include "data/TableTypes.h"

#include <array>
#include <map>
#include <string>
#include <vector>

struct PitUpgradeData
{
    NumberValue cost; // currency, amount
    int time = 0;
    int value = 0;
    int showValue = 0;
    NumberValue upgrade; // what the level requires
    int maintain = 0;
    int battlePower = 0;
};

struct PitConfig
{
    static constexpr int EveryBuilding = -1;

    int id = 0;
    std::string name;
    std::string description;
    int pitId = 0;    // the building that it improves, or EveryBuilding
    int effect = 0;   // 1 to 7
    std::string icon; // without the folder: see getIconPath
    std::vector<PitUpgradeData> levels;
};

struct PitEffectData
{
    std::array<int, 7> effects{}; // effect type 1 is at index 0
    int maintain = 0;
};

struct ShowPitEffectData : PitEffectData
{
};

class PitConfigMgr
{
public:
    static PitConfigMgr* singleton();
    void init();

    const PitConfig* getPitConfig(int id) const;
    // Levels count from 0.
    const PitUpgradeData* getPitUpgradeData(int id, int level) const;
    int getMaxLevel(int id) const;
    // The upgrades that apply to a building; null when none does.
    const std::vector<int>* getBuildBindPit(int building) const;
    // The buildings with upgrades of their own, repeated for each upgrade that applies to every building.
    const std::vector<int>& getPitBuildList() const { return m_buildings; }
    const std::vector<int>& getPitSkillListByAllBuild() const { return m_commonUpgradeIds; }
    const std::vector<int>& getPitSkillIDList() const { return m_upgradeIds; }
    const std::string& getIconPath() const { return m_iconPath; }

    // These write one effect and the maintain value, and leave the rest of `out` alone.
    void getPitShowEffectData(int id, int level, ShowPitEffectData& out) const;
    void getPitEffectData(int id, int level, PitEffectData& out) const;

private:
    void loadPitConfig();
    void initExtraData();
    void _writeEffect(int id, int level, int PitUpgradeData::*amount, PitEffectData& out) const;

    std::map<int, PitConfig> m_upgrades;
    std::map<int, std::vector<int>> m_upgradeIdsByBuilding;
    std::vector<int> m_buildings;
    std::vector<int> m_commonUpgradeIds;
    std::vector<int> m_upgradeIds;
    std::string m_iconPath;
};
