/*
 * Reads soldier.xml into a map of soldier kinds, each with its own map of levels, and looks
 * records up by id and level. init passes each row to one helper for combat values and one for
 * looks and sounds, then reads the nested level rows into the same record. Later lookups go from
 * the soldier to the level and give null, or 0 for the troop size, when either is missing.
 */
#include "data/hero/SoldierConfigManager.h"

#include "data/TableLookup.h"
#include "data/TableReader.h"

namespace
{
// Holds what changes as a soldier levels up. The model is among it, so each level can look
// different, whereas the icons and the body picture are read once for the whole kind.
void readLevel(const TableRow& row, SoldierConfigLV& level)
{
    row.read("Lv", level.lv);
    row.overwrite("Attack", level.attack);
    row.overwrite("Defense", level.defense);
    row.overwrite("HP", level.hp);
    row.overwrite("Num", level.num);
    row.overwrite("HeroInherit", level.heroInherit);
    row.overwrite("HeroLv", level.heroLv);
    row.overwrite("Time", level.time);
    row.overwrite("Power", level.power);
    row.overwrite("Passivity", level.passivity);
    row.readPath("ModelFile", "resource/army/", level.modelFile);
    row.read("Upgrade_Attribute", level.upgradeAttribute);
    row.read("Upgrade_Item", level.upgradeItem);
    row.read("Build", level.build);
}

void readCombat(const TableRow& row, SoldierConfig& soldier)
{
    row.overwrite("OccupationType", soldier.occupationType);
    row.overwrite("Attack_Type", soldier.attackType);
    row.overwrite("Defense_Type", soldier.defenseType);
    row.overwrite("Range", soldier.range);
    row.overwrite("CD", soldier.cd);
    row.overwrite("SingTime", soldier.singTime);
    row.overwrite("Move_Speed", soldier.moveSpeed);
    row.overwrite("Attack_Favorite", soldier.attackFavorite);
    row.overwrite("Range_Target", soldier.rangeTarget);
    row.overwrite("Attack_Target", soldier.attackTarget);
    row.overwrite("Move_Type", soldier.moveType);
    row.overwrite("Damage_Reduce", soldier.damageReduce);
    row.overwrite("Projectile", soldier.projectile);
    row.overwrite("ProjectileSpeed", soldier.projectileSpeed);
}

void readPresentation(const TableRow& row, const std::string& imagePath, SoldierConfig& soldier)
{
    row.overwrite("Death_Sound", soldier.deathSound);
    row.overwrite("Attack_Sound", soldier.attackSound);
    row.overwrite("Birth_Sound", soldier.birthSound);
    row.overwrite("HitSound", soldier.hitSound);
    row.overwrite("Frame", soldier.frame);
    row.overwrite("HitEffect", soldier.hitEffect);
    row.overwrite("GroundEffect", soldier.groundEffect);
    row.overwrite("DeadEffect", soldier.deadEffect);
    row.read("NameId", soldier.nameId);
    row.read("TextId", soldier.textId);
    row.readPath("IconFile_R", imagePath, soldier.iconFileR);
    row.readPath("IconFile_S", imagePath, soldier.iconFileS);
    row.readPath("BodyFile", imagePath, soldier.bodyFile);

    // The texts are emptied first so that the map holds just this row's entries; inserting alone
    // would keep old keys that the row no longer has. Each entry stores its key twice, as the map
    // key and inside the record.
    soldier.characters.clear();
    for (const auto& [key, text] : row.keyedTexts("Character"))
        soldier.characters[key] = {key, text};
}
} // namespace

// Level 0 is an ordinary key here, so callers must not take it for a missing level; null is the
// sign of that.
const SoldierConfigLV* SoldierConfig::GetConfigByLV(int lv) const
{
    return findRecord(levels, lv);
}

SoldierConfigManager* SoldierConfigManager::singleton()
{
    return loadedOnce(&SoldierConfigManager::init);
}

void SoldierConfigManager::init()
{
    // Soldiers already in the map mean that the table has been read, and a repeated call then
    // changes nothing.
    if (!m_soldiers.empty())
        return;

    const TableFile file("resource/xml/soldier.xml");
    // The folder is the same for every soldier, so it is fetched once before the loop.
    const std::string imagePath = file.root().text("ImagePath");
    for (const auto& [id, row] : file.root().childrenByKey("ID"))
    {
        SoldierConfig& soldier = m_soldiers[id];
        soldier.id = id;
        readCombat(row, soldier);
        readPresentation(row, imagePath, soldier);
        for (const auto& [lv, levelRow] : row.childrenByKey("Lv"))
            readLevel(levelRow, soldier.levels[lv]);
    }
}

const SoldierConfig* SoldierConfigManager::GetConfig(int id) const
{
    return findRecord(m_soldiers, id);
}

// The check on the soldier has to come first, since the level is looked up through that record.
const SoldierConfigLV* SoldierConfigManager::GetConfig(int id, int lv) const
{
    const SoldierConfig* soldier = GetConfig(id);
    return soldier ? soldier->GetConfigByLV(lv) : nullptr;
}

// Gives the num of the level's row, so 0 covers an unknown soldier, an unknown level and a row
// whose num is 0.
int SoldierConfigManager::getSoldierMaxSoldier(int id, int lv) const
{
    return fieldOrZero(GetConfig(id, lv), &SoldierConfigLV::num);
}
