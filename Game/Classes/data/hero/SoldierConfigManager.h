// The kinds of soldier that heroes lead, and their levels (soldier.xml).
#pragma once

#include "data/TableTypes.h"

#include <map>
#include <string>

// What one level of a soldier adds to its kind. Range, speed and attack type do not vary by level
// and are in SoldierConfig, so a full picture of a troop needs both records.
struct SoldierConfigLV
{
    int lv = 0; // 0 is the row of a soldier that has no level yet
    int attack = 0;
    int defense = 0;
    int hp = 0;
    int num = 0; // soldiers in the troop
    int heroInherit = 0;
    int heroLv = 0;
    int time = 0;
    int power = 0;
    int passivity = 0; // a row of CPassivityConfig
    std::string modelFile;
    NumberValue upgradeAttribute;
    NumberValue upgradeItem;
    NumberValue build;
};

// One of a soldier's texts, together with the key that it has in the characters map.
struct SoldierCharacter
{
    int key = 0;
    std::string text;
};

struct SoldierConfig
{
    const SoldierConfigLV* GetConfigByLV(int lv) const;

    int id = 0;
    int occupationType = 0;
    int attackType = 0;
    int defenseType = 0;
    int range = 0;
    int cd = 0;
    int singTime = 0;
    int moveSpeed = 0;
    int attackFavorite = 0;
    int rangeTarget = 0;
    int attackTarget = 0;
    int moveType = 0;
    int deathSound = 0;
    int attackSound = 0;
    int birthSound = 0;
    int hitSound = 0;
    int damageReduce = 0;
    int frame = 0;
    int hitEffect = 0;
    int groundEffect = 0;
    int deadEffect = 0;
    int projectile = 0;
    int projectileSpeed = 0;
    std::string nameId;
    std::string textId;
    std::string iconFileR;
    std::string iconFileS;
    std::string bodyFile;
    // Keyed by the level number, not by position, so a gap in the levels is harmless to lookups.
    std::map<int, SoldierConfigLV> levels;
    std::map<int, SoldierCharacter> characters;
};

class SoldierConfigManager
{
public:
    static SoldierConfigManager* singleton();
    void init();

    const SoldierConfig* GetConfig(int id) const;
    const SoldierConfigLV* GetConfig(int id, int lv) const;
    int getSoldierMaxSoldier(int id, int lv) const;
    // Hands out the live map, in order of id, without a copy.
    const std::map<int, SoldierConfig>& getAllConfig() const { return m_soldiers; }

private:
    // init takes an empty map to mean that nothing is loaded, so no entry may be added before it
    // has run.
    std::map<int, SoldierConfig> m_soldiers;
};
