/*
 * Keeps each team as a list of hero ids by place, and two refill settings, and mirrors changes to
 * the server. Edits change the local copy and send a request; a team reply then replaces the whole
 * list through setTeamInfo. The settings travel one at a time when sent, but arrive together in
 * one message.
 */
#include "player/squads/SquadMgr.h"

#include "core/CEventCenter.h"
#include "data/TableLookup.h"
#include "net/MessageWriter.h"

#include <algorithm>

namespace
{
constexpr int kAutoRecoverSoldierSetting = 0;
constexpr int kAutoRecoverSkillSetting = 1;

void sendSetting(int kind, bool isOn)
{
    MessageWriter(MsgId::ChangeSetting, 16).i32(8, kind).u32(12, isOn).send();
}
} // namespace

void SquadMgr::init()
{
    listen(MsgId::TeamInfo, &SquadMgr::onRespTeamInfo);
    listen(MsgId::Settings, &SquadMgr::dealAutoMsg);
}

const std::vector<int>& SquadMgr::getTeamInfo(int team) const
{
    // Static, so that the reference returned for an unknown team stays valid after the call.
    static const std::vector<int> noHeroes;
    const std::vector<int>* heroes = findRecord(m_teams, team);
    return heroes ? *heroes : noHeroes;
}

int SquadMgr::getAddHeroIndex(int team) const
{
    const std::vector<int>& heroes = getTeamInfo(team);
    // Without an empty place the search stops at the end, which is the next free place of a short
    // list. {7, 0, 9} gives 1, {7, 9} gives 2, and five heroes give 5, which becomes kTeamFull.
    const auto place = std::ranges::find(heroes, kEmptyPlace) - heroes.begin();
    return place < kTeamSize ? static_cast<int>(place) : kTeamFull;
}

void SquadMgr::addTeamMember(int team, int heroId)
{
    const int place = getAddHeroIndex(team);
    std::vector<int>& heroes = m_teams[team];
    // A list shorter than the team has to grow, since there is no element yet to overwrite.
    if (place == std::ssize(heroes))
        heroes.push_back(heroId);
    else if (place != kTeamFull)
        heroes[place] = heroId;
    // The server is asked even when the team is full.
    onRequestAddTeamMember(team, heroId);
}

void SquadMgr::delTeamMember(int team, int index)
{
    std::vector<int> heroes = getTeamInfo(team);
    // A negative place would read before the list; like one past its end, it only closes the ranks.
    if (index >= 0 && index < std::ssize(heroes))
    {
        // The id must be sent before its place is emptied in the next step.
        onRequestDelTeamMember(team, heroes[index]);
        heroes[index] = kEmptyPlace;
    }
    // Keeps the heroes in order and the list at its length. Removing index 0 from {3, 0, 5, 0, 0}
    // leaves {5, 0, 0, 0, 0}.
    std::stable_partition(heroes.begin(), heroes.end(), [](int heroId) { return heroId > kEmptyPlace; });
    setTeamInfo(team, std::move(heroes));
}

void SquadMgr::onRequestTeamInfo(int team)
{
    MessageWriter(MsgId::GetTeamInfo, 12).i32(8, team).send();
}

void SquadMgr::onRequestAddTeamMember(int team, int heroId)
{
    MessageWriter(MsgId::AddTeamMember, 16).i32(8, team).i32(12, heroId).send();
    CEventCenter::Dispatch(kMemberAddedEvent);
}

void SquadMgr::onRequestDelTeamMember(int team, int heroId)
{
    MessageWriter(MsgId::RemoveTeamMember, 16).i32(8, team).i32(12, heroId).send();
    CEventCenter::Dispatch(kMemberRemovedEvent);
}

void SquadMgr::setAutoRecoverSoldier(bool isOn)
{
    // Stored first, because the sending method reads the member.
    m_autoRecoverSoldier = isOn;
    synAutoRecoverSoldierToServer();
}

void SquadMgr::setAutoRecoverSkill(bool isOn)
{
    m_autoRecoverSkill = isOn;
    synAutoRecoverSkillToServer();
}

void SquadMgr::synAutoRecoverSoldierToServer() const
{
    sendSetting(kAutoRecoverSoldierSetting, m_autoRecoverSoldier);
}

void SquadMgr::synAutoRecoverSkillToServer() const
{
    sendSetting(kAutoRecoverSkillSetting, m_autoRecoverSkill);
}

void SquadMgr::onRespTeamInfo(const MessageReader& msg)
{
    std::vector<int> heroes;
    // A reply fills all five places, empty ones included, from offset 8 up to the last at 24.
    for (int place = 0; place < kTeamSize; ++place)
        heroes.push_back(msg.i32(8 + 4 * place));
    setTeamInfo(msg.i32(4), std::move(heroes));
}

void SquadMgr::dealAutoMsg(const MessageReader& msg)
{
    // Written straight to the members: the setters would send the values back to the server.
    m_autoRecoverSoldier = msg.i32(16) > 0;
    m_autoRecoverSkill = msg.i32(20) > 0;
}
