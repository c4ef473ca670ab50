// Every type of building with its levels, and the prices of extra building queues (building.xml).
#pragma once

#include "data/TableTypes.h"

#include <map>
#include <string>
#include <vector>

// The two types refer to each other: a level needs just a pointer to its building, while a
// building holds its levels by value, so the level type has to be defined first.
struct BuildConfig;

struct BuildConfigLV
{
    // Not owned. readLevels sets it to the building whose map holds this level; it is valid as
    // long as that building stays where it is.
    const BuildConfig* building = nullptr;
    int level = 0;
    int upgradeTime = 0;
    int upgradeGold = 0;
    int upgradeCrystal = 0;
    int upgradeHonor = 0;
    int upgradePoint = 0;
    int heroEnterNum = 0;
    int defenseAttack = 0;
    int attackPercent = 0;
    int heroAddin = 0;
    int attackType = 0;
    int attackFavorite = 0;
    int attackTarget = 0;
    int warType = 0;
    int aoeType = 0;
    int aoeNumber = 0;
    int aoeRange = 0;
    int defenseNumerical = 0;
    int defenseType = 0;
    int defenseHp = 0;
    int defenseWeight = 0;
    int defenseRange = 0;
    int defenseRange2 = 0;
    int defenseAttackSpeed = 0;
    // Keyed by the first number of a "Building_Evolution" entry; the value holds the second and
    // third.
    std::map<int, NumberValue> evolution;
    int heroMaxNumber = 0;
    int resourceType = 0;
    int resourceProductivity = 0;
    int resourcesStored = 0;
    int maxBuyMagicKind = 0;
    std::vector<NumberValue> upgradeConditions;
    int soldiersTotalNumber = 0;
    int fightingPower = 0;
    int pointReturn = 0;
    int resurrection = 0;
    int shortenTime = 0;
    int cd = 0;
    int singTime = 0;
    int projectile = 0;
    int projectileSpeed = 0;
    int snareEffectId = 0;
    int snareType = 0;
    int snareMaxNum = 0;
    // Includes the folder and the ".ccbi" extension; empty when no model was read.
    std::string modelFile;
    NumberValue buttonType;
    // Building to count, as filled by readCounts; a building that the table does not list has no
    // entry here.
    std::map<int, int> numberOfBuildings;
    std::map<int, int> buildingsNumberShow;
};

// Copying a building copies its levels with their back pointers unchanged, so the copy's levels
// still refer to the original. Pass it by reference or pointer.
struct BuildConfig
{
    const BuildConfigLV* GetConfigByLV(int level) const;
    const std::map<int, BuildConfigLV>& getAllConfig() const { return levels; }

    int id = 0;
    std::string nameId;
    std::string textId;
    std::string beHitAction;
    int size = 0;
    int type = 0;
    int subType = 0;
    int classType = 0;
    int posX = 0;
    int posY = 0;
    int whetherGift = 0;
    int lattice1 = 0;
    int lattice2 = 0;
    int lattice3 = 0;
    int dependBaseId = 0;
    int attackEffect = 0;
    int groundEffect = 0;
    int hitEffect = 0;
    int beHitEffect = 0;
    int beHitEffectEx = 0;
    int dieEffect = 0;
    int placeEffect = 0;
    int upEffect = 0;
    int upEffect2 = 0;
    int deathSound = 0;
    int attackSound = 0;
    int hitSound = 0;
    int chooseSound = 0;
    int detonate = 0;
    int gameObjectType = 0;
    bool visible = false;
    bool contBuild = false;
    int width = 0; // the footprint on the city grid, in cells
    int height = 0;
    int buildingWidth = 0;
    int buildingHeight = 0;
    float shopOffset = 0;
    float modelShowScale = 1;
    // The highest key in levels for a building read from one row, or 0 without levels; gaps below
    // it are possible.
    int maxLevel = 0;
    // Keyed by the table's level number, not by position, so look levels up with GetConfigByLV
    // instead of counting through them.
    std::map<int, BuildConfigLV> levels;
};

class BuildConfigManager
{
public:
    static BuildConfigManager* singleton();
    void initialize();

    const BuildConfig* getConfig(int id) const;
    const BuildConfigLV* getConfig(int id, int level) const;
    const std::map<int, BuildConfig>& getAllConfig() const { return m_buildings; }
    // Entry n is the gem price of the next queue for a player who has n.
    const std::vector<int>& getBuildQueueCost() const { return m_queueCosts; }

private:
    // The levels' back pointers and the results of getConfig point into this map. A container that
    // moves its elements as it grows would break them.
    std::map<int, BuildConfig> m_buildings;
    std::vector<int> m_queueCosts;
};
