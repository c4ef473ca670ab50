/*
 * Loads the growth tables that heroes share and looks values up by type, then by star or level.
 * init reads three files in turn; each section of hero_expand.xml fills its own map, so a hero's
 * record needs to hold just the type numbers. Lookups that return a record give null for a missing
 * key, and those that return a number give 0. Loading appends to lists as well as setting fields,
 * so init is meant to run once, by way of singleton.
 */
#include "data/hero/HeroExConfigMgr.h"

#include "data/TableLookup.h"
#include "data/TableReader.h"

namespace
{
constexpr const char* kBoxTitle = "HeroExConfigMgr";

void readRageRule(const TableRow& row, FightRageAddRules& rule)
{
    row.overwrite("RageTime", rule.rageTime);
    row.overwrite("RageNormalAttack", rule.rageNormalAttack);
    row.overwrite("RageUnderArmy", rule.rageUnderArmy);
    row.overwrite("RageUnderHero", rule.rageUnderHero);
    row.overwrite("RageUnderBuilding", rule.rageUnderBuilding);
    row.overwrite("RageUnderHeroSkill", rule.rageUnderHeroSkill);
    row.overwrite("RageUnderTrap", rule.rageUnderTrap);
    row.overwrite("RageKillHero", rule.rageKillHero);
    row.overwrite("RageKillArmy", rule.rageKillArmy);
    row.overwrite("RageKillBuilding", rule.rageKillBuilding);
    row.overwrite("RageATKBegin", rule.rageAtkBegin);
    row.overwrite("RageDEFBegin", rule.rageDefBegin);
    row.overwrite("RangeMax", rule.rageMax);
}
} // namespace

HeroExConfigMgr* HeroExConfigMgr::singleton()
{
    return loadedOnce(&HeroExConfigMgr::init);
}

void HeroExConfigMgr::init()
{
    loadHeroExpand();
    loadHeroWeight();
    loadHeroPlayerInit();
}

// The four sections fill separate members and do not depend on each other, so their order is free.
void HeroExConfigMgr::loadHeroExpand()
{
    const TableFile file("resource/xml/hero_expand.xml", kBoxTitle);
    loadUpStar(file.root().child("LvType"));
    loadHeroUpgrade(file.root().child("ExpType"));
    loadMoveSpeed(file.root().child("SpeedType"));
    loadRageStar(file.root().child("RageType"));
}

// The outer key is the type and the inner one the star: a hero with lvType 2 at star 3 finds its
// limits in m_stars[2][3]. Indexing creates either level of the map when it is new.
void HeroExConfigMgr::loadUpStar(const TableRow& section)
{
    for (const auto& [type, group] : section.childrenByKey("ID"))
    {
        for (const auto& [number, row] : group.childrenByKey("Star"))
        {
            HeroStarLV& star = m_stars[type][number];
            row.overwrite("MaxLvl", star.maxLvl);
            row.overwrite("NeedLvl", star.needLvl);
            row.overwrite("DungeonStar", star.dungeonStar);
            row.appendExactly("Need_Use", star.needUse);
        }
    }
}

void HeroExConfigMgr::loadHeroUpgrade(const TableRow& section)
{
    for (const auto& [type, group] : section.childrenByKey("ID"))
    {
        for (const auto& [lv, row] : group.childrenByKey("Lv"))
        {
            HeroUpgradeLV& level = m_levels[type][lv];
            row.overwrite("Exp", level.exp);
            // The order of these numbers matters: getHeroMaxSoldier takes the position in the list
            // for the soldier id.
            row.append("Num", level.num);
        }
    }
}

void HeroExConfigMgr::loadMoveSpeed(const TableRow& section)
{
    for (const auto& [type, group] : section.childrenByKey("ID"))
    {
        for (const auto& [star, row] : group.childrenByKey("Star"))
            row.read("MoveSpeed", m_moveSpeeds[type][star]);
    }
}

// Unlike the other sections, this one has no second key. All rows under one ID are read into the
// same rule, so a type ends up with a single record however many rows it is spread over.
void HeroExConfigMgr::loadRageStar(const TableRow& section)
{
    for (const auto& [type, group] : section.childrenByKey("ID"))
    {
        FightRageAddRules& rule = m_rageRules[type];
        for (const TableRow& row : group.children())
            readRageRule(row, rule);
    }
}

// The two coefficients are attributes of the root itself, while the weights are rows below it, one
// for each rank.
void HeroExConfigMgr::loadHeroWeight()
{
    const TableFile file("resource/xml/hero_weight.xml", kBoxTitle);
    file.root().overwrite("speed_coefficient", m_speedCoefficient);
    file.root().overwrite("star_coefficient", m_starCoefficient);
    for (const auto& [rank, row] : file.root().childrenByKey("rank"))
        row.read("weight", m_weights[rank]);
}

void HeroExConfigMgr::loadHeroPlayerInit()
{
    const TableFile file("resource/xml/player_init.xml");
    for (const TableRow& row : file.root().child("Hero").children())
    {
        // Rows without the attribute are passed over, so the list has an entry just for rows that
        // give a hero. The text is stored as it stands and is left for the caller to interpret.
        if (row.has("Hero"))
            m_initHeroes.push_back(row.text("Hero"));
    }
}

const HeroStarLV* HeroExConfigMgr::getHeroStarLV(int levelType, int star) const
{
    return findRecord(m_stars, levelType, star);
}

const HeroUpgradeLV* HeroExConfigMgr::getHeroUpgradeLV(int expType, int level) const
{
    return findRecord(m_levels, expType, level);
}

// A result of 0 can mean a missing row as well as a cost of 0; getHeroUpgradeLV tells the two
// apart.
int HeroExConfigMgr::getHeroUpgradeExp(int expType, int level) const
{
    return fieldOrZero(getHeroUpgradeLV(expType, level), &HeroUpgradeLV::exp);
}

// Soldier ids count from 1 and the list from 0. With the numbers 50, 80 and 120, soldier 2 reads
// index 1 and gets 80, while soldier 4 reads index 3, past the end, and gets 0. A level without a
// row also gives 0.
int HeroExConfigMgr::getHeroMaxSoldier(int expType, int level, int soldierId) const
{
    const HeroUpgradeLV* record = getHeroUpgradeLV(expType, level);
    return record ? valueOrZero(rowAt(record->num, soldierId - 1)) : 0;
}

int HeroExConfigMgr::getMoveSpeed(int speedType, int star) const
{
    return valueOrZero(findRecord(m_moveSpeeds, speedType, star));
}

const FightRageAddRules* HeroExConfigMgr::getRageRule(int rageType) const
{
    return findRecord(m_rageRules, rageType);
}

// A rank that the table does not list weighs 0.
int HeroExConfigMgr::getHeroWeight(int rank) const
{
    return valueOrZero(findRecord(m_weights, rank));
}
