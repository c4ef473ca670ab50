/*
 * Reads units that the table groups by kind into one flat map, and finds them by a key made of id
 * and kind. Reading the rows and looking them up both go through unitKey, so the two must keep
 * agreeing on it.
 */
#include "data/battle/CBattleAIConfig.h"

#include "data/TableLookup.h"
#include "data/TableReader.h"

namespace
{
int unitKey(int id, int kind)
{
    // Id 102 as a Hero (2) becomes 1022. Keys stay distinct only while a kind is a single digit.
    return id * 10 + kind;
}

CBattleAiData readUnit(const TableRow& row)
{
    CBattleAiData unit;
    unit.id = row.integer("id");
    unit.buffId = row.integer("buff_id");
    unit.eventAddBuff = row.integer("event_add_buff");
    unit.attackAi = row.integer("attack_ai");
    unit.attackBehavior = row.integer("attack_behavior");
    unit.attackChoice = row.integer("attack_choice");
    unit.defendAi = row.integer("defend_ai");
    unit.defendBehavior = row.integer("defend_behavior");
    unit.defendChoice = row.integer("defend_choice");
    // emplace keeps the first behaviour given for a skill level.
    for (const TableRow& skill : row.children())
        unit.skillBehaviors.emplace(skill.integer("skill_lev"), skill.integer("skill_behavior"));
    return unit;
}
} // namespace

CBattleAIConfig* CBattleAIConfig::singleton()
{
    return loadedOnce(&CBattleAIConfig::Initialize);
}

void CBattleAIConfig::release()
{
    releaseLoaded<CBattleAIConfig>();
}

void CBattleAIConfig::Initialize()
{
    // A second call changes nothing, so reloading takes a release() first.
    if (!m_units.empty())
        return;

    const TableFile file(pszBattleAiFile);
    for (const TableRow& group : file.root().children())
    {
        for (const TableRow& row : group.children())
            m_units[unitKey(row.integer("id"), group.integer("type"))] = readUnit(row);
    }
}

const CBattleAiData* CBattleAIConfig::getConfig(int id, E_TOY_TYPE kind) const
{
    return findRecord(m_units, unitKey(id, static_cast<int>(kind)));
}
