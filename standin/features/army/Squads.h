// The account's teams of heroes. The client edits its own copy and expects no answer.
#pragma once

#include "standin/Server.h"

#include <vector>

namespace standin
{
class Squads : public Feature
{
public:
    void install() override;
    void loadScenario(Scenario scenario) override;
    void keep(Archive& archive) override;

    // The ids of the heroes that fight a battle of that type, in the order of their places.
    const std::vector<int>& teamFor(int battleType);
    const std::vector<int>& team(int id) { return m_teams[id]; }
    // The hero leaves every team that he stands in, and the client is told.
    void standDown(int heroId);

private:
    void pushTeam(int team);
    void addMember(const MessageReader& request);
    void removeMember(const MessageReader& request);

    std::map<int, std::vector<int>> m_teams;
};
} // namespace standin
