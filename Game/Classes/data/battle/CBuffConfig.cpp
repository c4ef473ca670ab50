/*
 * Loads buff.xml into a map of buffs keyed by id, from which getBuffConfig hands out pointers.
 * Calling init() again clears the map first, which invalidates the pointers handed out before.
 */
#include "data/battle/CBuffConfig.h"

#include "data/TableLookup.h"
#include "data/TableReader.h"

namespace
{
// Only attributes that are present change the buff. A second row with the same id that holds just
// buff_time therefore alters the duration and leaves the rest as the first row set it.
void readBuff(const TableRow& row, buffInfo& buff)
{
    row.overwrite("id", buff.id);
    row.overwrite("buff_time", buff.duration);
    row.overwrite("add_attack_value", buff.attackValue);
    row.overwrite("add_attack_per", buff.attackPer);
    row.overwrite("add_hp_value", buff.hpValue);
    row.overwrite("add_hp_per", buff.hpPer);
    row.overwrite("add_speed_per", buff.speed);
    row.overwrite("DefenderValue", buff.defenderValue);
    row.overwrite("DefenderPer", buff.defenderPer);
    row.overwrite("chg_hp_time", buff.chgHpTime);
    row.overwrite("mitigation_per", buff.mitigationPer);
    row.overwrite("invincible", buff.invincible);
    row.overwrite("vertigo_time", buff.vertigoTime);
    row.overwrite("cd_per", buff.cd);
    row.overwrite("RefelectPer", buff.refelectPer);
    row.overwrite("nHealSelf", buff.healSelf);
    row.overwrite("SuckHp", buff.suckHp);
    row.overwrite("Slient", buff.slient);
    // Without this check an absent attribute would replace an earlier effect with an empty text.
    if (row.has("effect"))
        buff.effect = row.text("effect");
}
} // namespace

CBuffConfig* CBuffConfig::singleton()
{
    return loadedOnce(&CBuffConfig::init);
}

void CBuffConfig::init()
{
    m_buffs.clear();
    const TableFile file("resource/xml/buff.xml", "CBuffConfig");
    for (const TableRow& row : file.root().children())
        readBuff(row, m_buffs[row.integer("id")]);
}

const buffInfo* CBuffConfig::getBuffConfig(int id) const
{
    return findRecord(m_buffs, id);
}
