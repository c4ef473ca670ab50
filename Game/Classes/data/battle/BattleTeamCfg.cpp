/*
 * Fills a map from battle type to team id out of team.xml and answers lookups from it, giving 0
 * for a battle type without a row.
 */
#include "data/battle/BattleTeamCfg.h"

#include "data/TableLookup.h"
#include "data/TableReader.h"

BattleTeamCfg* BattleTeamCfg::singleton()
{
    return loadedOnce(&BattleTeamCfg::loadTeamConfig);
}

void BattleTeamCfg::loadTeamConfig()
{
    const TableFile file("resource/xml/team.xml", "BattleTeamCfg");

    // A row inherits what it leaves out from the row before it.
    int battleType = 0;
    int teamId = 0;
    for (const TableRow& row : file.root().children())
    {
        row.read("BattleType", battleType);
        row.read("TeamId", teamId);
        // Assignment lets the last row win for a repeated battle type.
        m_teamByBattleType[battleType] = teamId;
    }
}

int BattleTeamCfg::getTeamID(int battleType) const
{
    return valueOrZero(findRecord(m_teamByBattleType, battleType));
}
