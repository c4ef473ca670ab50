#include "standin/features/army/Squads.h"

#include "data/battle/BattleTeamCfg.h"
#include "data/city/BuildingTypeIds.h"
#include "standin/base/Archive.h"
#include "standin/features/Extort.h"
#include "standin/features/army/Heroes.h"
#include "standin/features/city/City.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace standin
{
namespace
{
constexpr size_t kTeamSize = 5;
constexpr int kRaidTeam = 1;
constexpr int kArenaTeam = 2;

// As the extortion's screens tell a rest: "1h05m00s", "47m59s".
std::string restText(int seconds)
{
    char text[32];
    if (seconds >= 3600)
        std::snprintf(text, sizeof text, "%dh%02dm%02ds", seconds / 3600, seconds / 60 % 60, seconds % 60);
    else
        std::snprintf(text, sizeof text, "%dm%02ds", seconds / 60, seconds % 60);
    return text;
}

const Feature::Registration<Squads> registration("squads");
} // namespace

void Squads::install()
{
    server().atLogin(LoginPhase::Features, [this] {
        for (const auto& [team, heroes] : m_teams)
            pushTeam(team);
    });
    server().onRequest(MsgId::GetTeamInfo, [this](const MessageReader& request) { pushTeam(request.i32(8)); });
    server().onRequest(MsgId::AddTeamMember, std::bind_front(&Squads::addMember, this));
    server().onRequest(MsgId::RemoveTeamMember, std::bind_front(&Squads::removeMember, this));
}

void Squads::keep(Archive& archive)
{
    archive("teams", m_teams)("awayFrom", m_awayFrom);
    // A kept team of more heroes than a team has places fights with its first: the rest would go past the frames
    // that tell of it.
    for (auto& [team, heroes] : m_teams)
        heroes.resize(std::min(heroes.size(), kTeamSize));
}

void Squads::loadScenario(Scenario scenario)
{
    // A team has a place for each hero camp of the city.
    if (scenario == Scenario::Veteran)
        m_teams = {{kRaidTeam, {1, 2, 3}}, {kArenaTeam, {1, 2, 4}}};
    else
        m_teams = {{kRaidTeam, {1}}, {kArenaTeam, {1}}};
    m_awayFrom.clear();
}

void Squads::update()
{
    if (m_awayFrom.empty())
        return;
    const Extort* extort = server().feature<Extort>();
    for (auto away = m_awayFrom.begin(); away != m_awayFrom.end();)
    {
        if (extort && extort->isAway(away->first))
        {
            ++away;
            continue;
        }
        const size_t places = std::min(server().feature<City>()->indexesOf(building_type::kHeroCamp).size(), kTeamSize);
        for (const int team : away->second)
        {
            std::vector<int>& heroes = m_teams[team];
            if (heroes.size() >= places || std::ranges::count(heroes, away->first) > 0)
                continue;
            heroes.push_back(away->first);
            pushTeam(team);
        }
        away = m_awayFrom.erase(away);
    }
}

const std::vector<int>& Squads::teamFor(int battleType)
{
    return m_teams[BattleTeamCfg::singleton()->getTeamID(battleType)];
}

void Squads::pushTeam(int team)
{
    MessageWriter message(MsgId::TeamInfo, 8 + 4 * kTeamSize);
    message.i32(4, team);
    const std::vector<int>& heroes = m_teams[team];
    for (size_t place = 0; place < heroes.size(); ++place)
        message.i32(8 + 4 * place, heroes[place]);
    server().push(message);
}

void Squads::standDown(int heroId)
{
    for (auto& [team, heroes] : m_teams)
    {
        if (std::erase(heroes, heroId) == 0)
            continue;
        m_awayFrom[heroId].push_back(team);
        pushTeam(team);
    }
}

// A hero away on an extortion joins no team until he is back. The client has already put him in: it is told the team
// as it stands, and why, so that his slot shows free again.
void Squads::addMember(const MessageReader& request)
{
    const int team = request.i32(8);
    std::vector<int>& heroes = m_teams[team];
    const int heroId = request.i32(12);
    const bool isOwned = server().feature<Heroes>()->find(heroId) != nullptr;
    const Extort* extort = server().feature<Extort>();
    if (isOwned && extort && extort->isAway(heroId))
    {
        pushTeam(team);
        server().tell("o_lineup_hero_away", {restText(extort->secondsLeft(heroId))});
        return;
    }
    if (isOwned && heroes.size() < kTeamSize && std::ranges::count(heroes, heroId) == 0)
        heroes.push_back(heroId);
}

void Squads::removeMember(const MessageReader& request)
{
    std::erase(m_teams[request.i32(8)], request.i32(12));
}
} // namespace standin
