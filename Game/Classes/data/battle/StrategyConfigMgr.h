// The strategies, which are spells cast into a battle, and their upgrades (strategic.xml).
#pragma once

#include "data/TableTypes.h"

#include <map>
#include <string>
#include <vector>

struct StrategyUpgradeData
{
    int lv = 0; // as written; lookups go by the row's position
    std::string textId;
    NumberValue upgradeBuildLv;
    int upExp = 0;
    int upTime = 0;
    NumberValue fatigue;
    int fightingPower = 0;
    int buffId = 0;
    int radius = 0;
    int inRadius = 0;
    int lastTime = 0;
    int effectId = 0;
    NumberValue cost;
    int time = 0;
};

struct StrategyConfig
{
    int id = 0;
    std::string nameId;
    std::string icon; // without the folder: see getImgPath
    bool legal = false;
    int hitEffect = 0;
    int soundId = 0;
    bool soundCycle = false;
    int classType = 0;
    int baseEffectRange = 0;
    int coolDownTime = 0;
    int delayTime = 0;
    std::vector<StrategyUpgradeData> upgrades;
};

class StrategyConfigMgr
{
public:
    static StrategyConfigMgr* singleton();
    void loadStrategyConfig();

    const StrategyConfig* getStrategyConfig(int id) const;
    // Levels count from 0.
    const StrategyUpgradeData* getStrategyUpgradeData(int id, unsigned char lv) const;
    int getMaxLevel(int id) const;
    // -1 when there is no such level.
    int getUpgradeExp(int id, unsigned char lv) const;
    int getSkillBarOpenNum(int value) const;

    // The thresholds at which the skill bar's slots open.
    const std::vector<int>& getSkillBarList() const { return m_skillBar; }
    // The ids of the legal strategies, in file order.
    const std::vector<int>& getStrategySkillList() const { return m_legalIds; }
    const std::vector<int>& getDefaultSkill() const { return m_defaultSkills; }
    std::string getImgPath() const { return m_imagePath; }

private:
    std::map<int, StrategyConfig> m_strategies;
    std::vector<int> m_skillBar;
    std::vector<int> m_legalIds;
    std::vector<int> m_defaultSkills;
    std::string m_imagePath;
};
