// Which of the player's squads the line-up screen preselects for each type of battle (team.xml).
#pragma once

#include <map>

class BattleTeamCfg
{
public:
    static BattleTeamCfg* singleton();
    void loadTeamConfig();

    int getTeamID(int battleType) const;

private:
    std::map<int, int> m_teamByBattleType;
};
