#include "data/hero/SoldierConfigManager.h"

#include "data/TableLookup.h"
#include "data/TableReader.h"

namespace
{
void readLevel(const TableRow& row, SoldierConfigLV& level)
{
    row.read("Lv", level.lv);
    row.read("Attack", level.attack);
    row.read("Defense", level.defense);
    row.read("HP", level.hp);
    row.read("Num", level.num);
    row.read("HeroInherit", level.heroInherit);
    row.read("HeroLv", level.heroLv);
    row.read("Time", level.time);
    row.read("Power", level.power);
    row.read("Passivity", level.passivity);
    row.readPath("ModelFile", "resource/army/", level.modelFile);
    row.read("Upgrade_Attribute", level.upgradeAttribute);
    row.read("Upgrade_Item", level.upgradeItem);
    row.read("Build", level.build);
}

void readCombat(const TableRow& row, SoldierConfig& soldier)
{
    row.read("OccupationType", soldier.occupationType);
    row.read("Attack_Type", soldier.attackType);
    row.read("Defense_Type", soldier.defenseType);
    row.read("Range", soldier.range);
    row.read("CD", soldier.cd);
    row.read("SingTime", soldier.singTime);
    row.read("Move_Speed", soldier.moveSpeed);
    row.read("Attack_Favorite", soldier.attackFavorite);
    row.read("Range_Target", soldier.rangeTarget);
    row.read("Attack_Target", soldier.attackTarget);
    row.read("Move_Type", soldier.moveType);
    row.read("Damage_Reduce", soldier.damageReduce);
    row.read("Projectile", soldier.projectile);
    row.read("ProjectileSpeed", soldier.projectileSpeed);
}

void readPresentation(const TableRow& row, const std::string& imagePath, SoldierConfig& soldier)
{
    row.read("Death_Sound", soldier.deathSound);
    row.read("Attack_Sound", soldier.attackSound);
    row.read("Birth_Sound", soldier.birthSound);
    row.read("HitSound", soldier.hitSound);
    row.read("Frame", soldier.frame);
    row.read("HitEffect", soldier.hitEffect);
    row.read("GroundEffect", soldier.groundEffect);
    row.read("DeadEffect", soldier.deadEffect);
    row.read("NameId", soldier.nameId);
    row.read("TextId", soldier.textId);
    row.readPath("IconFile_R", imagePath, soldier.iconFileR);
    row.readPath("IconFile_S", imagePath, soldier.iconFileS);
    row.readPath("BodyFile", imagePath, soldier.bodyFile);

    soldier.characters.clear();
    for (const auto& [key, text] : row.keyedTexts("Character"))
        soldier.characters[key] = {key, text};
}
} // namespace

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
    if (!m_soldiers.empty())
        return;

    const TableFile file("resource/xml/soldier.xml");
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

const SoldierConfigLV* SoldierConfigManager::GetConfig(int id, int lv) const
{
    const SoldierConfig* soldier = GetConfig(id);
    return soldier ? soldier->GetConfigByLV(lv) : nullptr;
}

int SoldierConfigManager::getSoldierMaxSoldier(int id, int lv) const
{
    return fieldOrZero(GetConfig(id, lv), &SoldierConfigLV::num);
}
