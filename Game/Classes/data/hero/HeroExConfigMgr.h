// How heroes grow, by the type fields of a HeroConfig: stars, levels, speed and rage (hero_expand.xml), the
// coefficients of battle power (hero_weight.xml) and a new player's heroes (player_init.xml).
#pragma once

#include "data/TableTypes.h"
#include "data/battle/FightRageAddRules.h"

#include <map>
#include <string>
#include <vector>

class TableRow;

struct HeroStarLV
{
    int maxLvl = 0; // the highest hero level at this star
    int needLvl = 0;
    int dungeonStar = 0;
    std::vector<NumberValue> needUse;
};

struct HeroUpgradeLV
{
    int exp = 0;
    std::vector<int> num; // extra capacity for soldier ids 1, 2, ...
};

class HeroExConfigMgr
{
public:
    static HeroExConfigMgr* singleton();
    void init();

    const HeroStarLV* getHeroStarLV(int levelType, int star) const;
    const HeroUpgradeLV* getHeroUpgradeLV(int expType, int level) const;
    int getHeroUpgradeExp(int expType, int level) const;
    int getHeroMaxSoldier(int expType, int level, int soldierId) const;
    int getMoveSpeed(int speedType, int star) const;
    int getSpeedCoefficient() const { return m_speedCoefficient; }
    int getStarCoefficient() const { return m_starCoefficient; }
    const FightRageAddRules* getRageRule(int rageType) const;
    int getHeroWeight(int rank) const;
    const std::vector<std::string>& getInitHero() const { return m_initHeroes; }

private:
    void loadHeroExpand();
    void loadHeroWeight();
    void loadHeroPlayerInit();
    void loadUpStar(const TableRow& section);
    void loadHeroUpgrade(const TableRow& section);
    void loadMoveSpeed(const TableRow& section);
    void loadRageStar(const TableRow& section);

    std::map<int, std::map<int, HeroStarLV>> m_stars;
    std::map<int, std::map<int, HeroUpgradeLV>> m_levels;
    std::map<int, std::map<int, int>> m_moveSpeeds;
    std::map<int, int> m_weights;
    std::vector<std::string> m_initHeroes;
    int m_speedCoefficient = 0;
    int m_starCoefficient = 0;
    std::map<int, FightRageAddRules> m_rageRules;
};
