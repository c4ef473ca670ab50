/*
 * Turns the building table into records that are looked up by building id and level. initialize
 * reads the queue prices from the root's attributes, then walks the rows; for a row that belongs
 * to a building, the helpers fill the shared fields first and the levels after them. The records
 * live in nested maps owned by the manager, and the getters hand out pointers into these. Levels
 * point back to their building, which ties them to the place where the building is stored.
 */
#include "data/city/BuildConfigManager.h"

#include "data/TableLookup.h"
#include "data/TableReader.h"

#include <algorithm>

namespace
{
void readEconomy(const TableRow& row, BuildConfigLV& level)
{
    level.upgradeTime = row.integer("Upgrade_Time");
    level.upgradeGold = row.integer("Upgrade_Gold");
    level.upgradeCrystal = row.integer("Upgrade_Crystal");
    level.upgradeHonor = row.integer("Upgrade_Honor");
    level.upgradePoint = row.integer("Upgrade_Point");
    level.heroEnterNum = row.integer("HeroEnterNum");
    level.heroAddin = row.integer("HeroAddin");
    level.heroMaxNumber = row.integer("Hero_Max_Number");
    level.resourceType = row.integer("Resource_Type");
    level.resourceProductivity = row.integer("Resource_Productivity");
    level.resourcesStored = row.integer("Resources_Stored");
    level.maxBuyMagicKind = row.integer("MaxBuyMagicKind");
    level.soldiersTotalNumber = row.integer("Soldiers_Total_Number");
    level.fightingPower = row.integer("Fighting_Power");
    level.pointReturn = row.integer("Point_Return");
    level.resurrection = row.integer("Resurrection");
    level.shortenTime = row.integer("Shorten_Time");
}

void readCombat(const TableRow& row, BuildConfigLV& level)
{
    level.defenseAttack = row.integer("Defense_Attack");
    level.attackPercent = row.integer("Attack_Percent");
    level.attackType = row.integer("Attack_Type");
    level.attackFavorite = row.integer("Attack_Favorite");
    level.attackTarget = row.integer("Attack_Target");
    level.warType = row.integer("War_Type");
    level.aoeType = row.integer("AOE_Type");
    level.aoeNumber = row.integer("AOE_Number");
    level.aoeRange = row.integer("AOE_Range");
    level.defenseNumerical = row.integer("Defense_Numerical");
    level.defenseType = row.integer("Defense_Type");
    level.defenseHp = row.integer("Defense_Hp");
    level.defenseWeight = row.integer("Defense_Weight");
    level.defenseRange = row.integer("Defense_Range");
    level.defenseRange2 = row.integer("Defense_Range2");
    level.defenseAttackSpeed = row.integer("Defense_Attack_Speed");
    level.cd = row.integer("CD");
    level.singTime = row.integer("SingTime");
    level.projectile = row.integer("Projectile");
    level.projectileSpeed = row.integer("ProjectileSpeed");
    level.snareEffectId = row.integer("Snare_Effect_ID");
    level.snareType = row.integer("Snare_Type");
    level.snareMaxNum = row.integer("Snare_Max_Num");
}

// The first two numbers of an entry are the building and its count; further numbers are ignored,
// so 5, 2, 9 stores 2 for building 5. When a building is listed twice, the later count wins.
void readCounts(const TableRow& row, const char* attribute, std::map<int, int>& countByBuilding)
{
    for (const std::vector<int>& entry : row.entriesOfAtLeast(attribute, 2))
        countByBuilding[entry[0]] = entry[1];
}

void readLevel(const TableRow& row, BuildConfigLV& level)
{
    level.level = row.integer("Lvl");
    readEconomy(row, level);
    readCombat(row, level);
    // The first number is the key and the other two form the value, so a repeated key replaces the
    // earlier value.
    for (const std::vector<int>& entry : row.entriesOf("Building_Evolution", 3))
        level.evolution[entry[0]] = {entry[1], entry[2]};
    // Adds at most one condition per call. A level whose row has no readable condition keeps its
    // list as it was, so callers must expect an empty one.
    if (NumberValue condition; row.readExactly("Upgrade_Condition", condition))
        level.upgradeConditions.push_back(condition);
    // The extension is added only after a path was read; otherwise a level without a model would
    // hold a bare ".ccbi" and no longer count as empty.
    if (row.readPath("ModelFile", "resource/building/", level.modelFile))
        level.modelFile += ".ccbi";
    row.read("Button_Type", level.buttonType);
    readCounts(row, "Number_Of_Buildings", level.numberOfBuildings);
    readCounts(row, "BuildingsNumberShow", level.buildingsNumberShow);
}

// Fields are assigned, not merged: when several rows feed the same building, the last row decides
// all of these. The two flags are true for positive numbers, so 0 and negative values both mean
// false.
void readKind(const TableRow& row, BuildConfig& building)
{
    building.size = row.integer("Size");
    building.type = row.integer("Type");
    building.subType = row.integer("SubType");
    building.classType = row.integer("Class");
    building.posX = row.integer("PosX");
    building.posY = row.integer("PosY");
    building.whetherGift = row.integer("Whether_Gift");
    building.lattice1 = row.integer("Lattice1");
    building.lattice2 = row.integer("Lattice2");
    building.lattice3 = row.integer("Lattice3");
    building.dependBaseId = row.integer("DependBaseId");
    building.detonate = row.integer("Detonate");
    building.gameObjectType = row.integer("GameObjectType");
    building.visible = row.integer("Visible") > 0;
    building.contBuild = row.integer("ContBuild") > 0;
    building.width = row.integer("Width");
    building.height = row.integer("Height");
    building.buildingWidth = row.integer("BuildingWidth");
    building.buildingHeight = row.integer("BuildingHeight");
}

void readPresentation(const TableRow& row, BuildConfig& building)
{
    building.nameId = row.text("NameId");
    building.textId = row.text("TextId");
    row.read("BeHitAction", building.beHitAction);
    building.attackEffect = row.integer("AttackEffect");
    building.groundEffect = row.integer("GroundEffect");
    building.hitEffect = row.integer("HitEffect");
    building.beHitEffect = row.integer("BeHitEffect");
    building.beHitEffectEx = row.integer("BeHitEffectEx");
    building.dieEffect = row.integer("DieEffect");
    building.placeEffect = row.integer("PlaceEffect");
    building.upEffect = row.integer("UpEffect");
    building.upEffect2 = row.integer("UpEffect2");
    building.deathSound = row.integer("Death_Sound");
    building.attackSound = row.integer("Attack_Sound");
    building.hitSound = row.integer("Hit_Sound");
    building.chooseSound = row.integer("Choose_Sound");
    building.shopOffset = row.single("ShopOffset");
    building.modelShowScale = row.single("ModelShowScale", 1);
}

void readLevels(const TableRow& row, BuildConfig& building)
{
    // Ends up as the highest level number among this row's children, not their count: levels 1, 2
    // and 5 give 5. With no children it stays 0.
    building.maxLevel = 0;
    for (const TableRow& levelRow : row.children())
    {
        // A level number that comes up again reuses its record: plain numbers are overwritten,
        // while the maps and the condition list keep what they already hold.
        BuildConfigLV& level = building.levels[levelRow.integer("Lvl")];
        // The address stays good because the building already sits in m_buildings, and std::map
        // does not move its elements when others are added. Filling a local BuildConfig and
        // copying it into the map would leave this pointer aimed at the local one.
        level.building = &building;
        readLevel(levelRow, level);
        building.maxLevel = std::max(building.maxLevel, level.level);
    }
}

// Every player starts with two queues; "Thread1" is the price of the third.
std::vector<int> readQueueCosts(const TableRow& root)
{
    // The two zeros take up entries 0 and 1, so "Thread1" lands at entry 2: prices of 100 and 300
    // give 0, 0, 100, 300.
    std::vector<int> costs = {0, 0};
    for (int number = 1;; ++number)
    {
        const std::string attribute = "Thread" + std::to_string(number);
        // The numbering must have no gap: reading ends at the first missing attribute, so
        // "Thread3" without "Thread2" is not reached.
        if (!root.has(attribute.c_str()))
            return costs;
        costs.push_back(root.integer(attribute.c_str()));
    }
}
} // namespace

const BuildConfigLV* BuildConfig::GetConfigByLV(int level) const
{
    return findRecord(levels, level);
}

BuildConfigManager* BuildConfigManager::singleton()
{
    return loadedOnce(&BuildConfigManager::initialize);
}

void BuildConfigManager::initialize()
{
    // Makes a repeated call harmless to pointers already handed out. After a load that produced no
    // building, a later call tries again.
    if (!m_buildings.empty())
        return;

    const TableFile file("resource/xml/building.xml");
    // Leaves the queue prices empty as well, without even the two free entries.
    if (!file.root())
        return;
    m_queueCosts = readQueueCosts(file.root());
    // A row without an Id adds to the building of the row before it; before the first Id there is none to add to.
    int id = 0;
    bool hasId = false;
    for (const TableRow& row : file.root().children())
    {
        // The read must stand to the left of ||. With hasId first, short-circuiting would skip the
        // read after the first Id and put all later rows into one building. Rows with the Ids 7,
        // none and 9 go to 7, 7 and 9.
        hasId = row.read("Id", id) || hasId;
        if (!hasId)
            continue;
        BuildConfig& building = m_buildings[id];
        readKind(row, building);
        // Set from the carried id, since the row itself may have none.
        building.id = id;
        readPresentation(row, building);
        readLevels(row, building);
    }
}

const BuildConfig* BuildConfigManager::getConfig(int id) const
{
    return findRecord(m_buildings, id);
}

// Null when either the building or the level is unknown, so one check by the caller covers both.
const BuildConfigLV* BuildConfigManager::getConfig(int id, int level) const
{
    const BuildConfig* building = getConfig(id);
    return building ? building->GetConfigByLV(level) : nullptr;
}
