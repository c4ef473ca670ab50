// The account's teams of heroes. The client edits its own copy and expects no answer, but to a change that the
// server refuses: it is told the team as it stands.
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
    void update() override;

    // The ids of the heroes that fight a battle of that type, in the order of their places.
    const std::vector<int>& teamFor(int battleType);
    const std::vector<int>& team(int id) { return m_teams[id]; }
    // The hero, away on an extortion, leaves every team that he stands in; back from it, he takes his place again where
    // the camps leave room for him. The client is told each time.
    void standDown(int heroId);

private:
    void pushTeam(int team);
    void addMember(const MessageReader& request);
    void removeMember(const MessageReader& request);

    std::map<int, std::vector<int>> m_teams;
    std::map<int, std::vector<int>> m_awayFrom; // The teams that each hero away on an extortion has left, by hero.
};
} // namespace standin
