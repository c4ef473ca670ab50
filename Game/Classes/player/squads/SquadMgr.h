// The heroes of each of the player's teams, and whether troops and strategy skills are refilled before a battle.
// Edits take effect at once, without waiting for the server. A new login overwrites the teams but does not clear them.
#pragma once

#include "player/DataManager.h"

class SquadMgr : public DataManager<SquadMgr>
{
public:
    static constexpr int kTeamSize = 5;
    static constexpr int kEmptyPlace = 0;
    static constexpr int kTeamFull = -1;
    // Events of CEventCenter, dispatched after the request has been sent.
    static constexpr const char* kMemberAddedEvent = "AddSquadTeamMember";
    static constexpr const char* kMemberRemovedEvent = "DelSquadTeamMember";

    void init();

    // Hero ids by place; empty for an unknown team.
    const std::vector<int>& getTeamInfo(int team) const;
    void setTeamInfo(int team, std::vector<int> heroes) { m_teams[team] = std::move(heroes); }
    // The place that a new hero would take, or kTeamFull.
    int getAddHeroIndex(int team) const;
    void addTeamMember(int team, int heroId);
    // The other heroes close ranks.
    void delTeamMember(int team, int index);

    void onRequestTeamInfo(int team);
    void onRequestAddTeamMember(int team, int heroId);
    void onRequestDelTeamMember(int team, int heroId);

    bool isAutoRecoverSoldier() const { return m_autoRecoverSoldier; }
    bool isAutoRecoverSkill() const { return m_autoRecoverSkill; }
    void setAutoRecoverSoldier(bool isOn);
    void setAutoRecoverSkill(bool isOn);
    void synAutoRecoverSoldierToServer() const;
    void synAutoRecoverSkillToServer() const;

private:
    void onRespTeamInfo(const MessageReader& msg);
    void dealAutoMsg(const MessageReader& msg);

    std::map<int, std::vector<int>> m_teams;
    bool m_autoRecoverSoldier = true;
    bool m_autoRecoverSkill = true;
};
