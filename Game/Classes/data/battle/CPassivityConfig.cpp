/*
 * Turns each child of the root of passivity.xml into a PassivitySkillInfo and keeps it in a map by
 * id. The constructor runs load(), so the map is filled before the first lookup and is only read
 * afterwards.
 */
#include "data/battle/CPassivityConfig.h"

#include "data/TableLookup.h"
#include "data/TableReader.h"

namespace
{
PassivitySkillInfo readSkill(const TableRow& row, const std::string& imagePath)
{
    // Designated initializers must stand in the order in which the struct declares its fields, so
    // a new field goes to the same place in both. An absent attribute gives 0 or an empty text.
    return {
        .id = row.integer("ID"),
        .level = row.integer("Level"),
        .maxLevel = row.integer("MaxLevel"),
        .attackPer = row.integer("AttackPer"),
        .hpPer = row.integer("HpPer"),
        .speedPer = row.integer("SpeedPer"),
        .mitigationPer = row.integer("MitigationPer"),
        .defendPer = row.integer("DefendPer"),
        .initAddRage = row.integer("InitAddRage"),
        .cdPer = row.integer("cd_per"),
        .refelectPer = row.integer("RefelectPer"),
        .missRate = row.integer("MissRate"),
        .vertigoRate = row.integer("VertigoRate"),
        .trebleDamageRate = row.integer("TrebleDamageRate"),
        .fightingPower = row.integer("FightingPower"),
        .fullRageRate = row.integer("FullRageRate"),
        .reliveRate = row.integer("ReliveRate"),
        .attackTwiceRate = row.integer("AttackTwiceRate"),
        .attackTwiceSame = row.integer("AttackTwiceSame"),
        .fastToResource = row.integer("FastToResource"),
        .healSelf = row.integer("HealSelf"),
        .decTargetRage = row.integer("DecTargetRage"),
        .decDamage = row.integer("DecDamage"),
        .refelectDamage = row.integer("RefelectDamage"),
        .suckHp = row.integer("SuckHp"),
        .attackRange = row.integer("AttackRange"),
        .attackAoe = row.integer("AttackAoe"),
        .attackBuff = row.integer("AttackBuff"),
        .preferTarget = row.integer("PreferTarget"),
        .nameTid = row.text("NameTid"),
        .infoTid = row.text("InfoTid"),
        .icon = imagePath + row.text("IconAddress"),
    };
}
} // namespace

void CPassivityConfig::load()
{
    const TableFile file("resource/xml/passivity.xml");
    const std::string imagePath = file.root().text("ImagePath");
    // emplace keeps the first row of a repeated id and discards later ones. The folder is joined
    // to the icon's name as it stands, so ImagePath has to end with its own separator.
    for (const TableRow& row : file.root().children())
        m_skills.emplace(row.integer("ID"), readSkill(row, imagePath));
}

const PassivitySkillInfo* CPassivityConfig::getPassivityInfo(int id) const
{
    return findRecord(m_skills, id);
}
