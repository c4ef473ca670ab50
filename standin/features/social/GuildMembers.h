// The account's membership of a guild, kept here alone: which guild, its members with the account's own row and post,
// its wealth, and the requests to join it. It serves the lists, expelling and leaving, the posts and answering a
// request. Other features reach it through Server::feature<GuildMembers>().
#pragma once

#include "standin/Server.h"

#include <cstdint>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

namespace standin
{
class GuildMembers : public Feature
{
public:
    static constexpr uint8_t kMaster = 1;
    static constexpr uint8_t kAssistant = 2;
    static constexpr uint8_t kElder = 3;
    static constexpr uint8_t kMember = 4;

    struct Member
    {
        int64_t userId = 0;
        std::string name;
        int battlePower = 0;
        int donation = 0;
        uint8_t daysAway = 0;
        uint8_t job = kMember;
    };

    void install() override;
    void loadScenario(Scenario scenario) override;
    void keep(Archive& archive) override;

    bool isMember() const { return m_guildId > 0; }
    int guildId() const { return m_guildId; }
    const std::vector<Member>& members() const { return m_members; }
    // The list that 2203 asks for: kind 0 the members, 1 by donation. All its pages go out at once.
    void answerMemberList(const MessageReader& request);
    // The account now belongs to that guild with that post and wealth, 0 to none: a guild of the rankings brings its
    // players along, the strongest its master, and a new one has the account alone.
    void adopt(int guildId, uint8_t job, int funds);
    // The account belongs to no guild any more.
    void leave() { adopt(0, 0, 0); }
    // How long the account must still wait before it may join a guild, having left one: the guild table's hour.
    int secondsBeforeJoining() const;
    // The account's post in the guild, 0 outside one.
    uint8_t ownJob();

    // The guild's battle power: that of its members together, the account's as it stands now.
    int battlePower();
    // The guild's place among the guilds of the rankings by battle power, from 1.
    int place();

    // The guild's wealth, as the broadcasts tell it.
    int funds() const { return m_funds; }
    void spend(int amount) { m_funds -= amount; }
    // What the account gave adds to the guild's wealth and to the account's place among the donors.
    void donate(int value);
    // The same from another member; nothing for someone outside the guild.
    void donateFrom(int64_t userId, int value);
    // Another player joins the account's guild, if there is room.
    void takeIn(int64_t userId, const std::string& name, int battlePower);
    // Tells every member of a change of that kind (2235), about that member.
    void broadcast(uint8_t kind, const Member& member, const std::function<void(MessageWriter&)>& fill = {});
    // Called once a member other than the account has been taken in or expelled, and the members were told.
    void onRosterChanged(std::function<void()> callback) { m_onRosterChanged = std::move(callback); }
    // Tells the client the guild's record anew, as after such a change.
    void retellRoster() const
    {
        if (m_onRosterChanged)
            m_onRosterChanged();
    }
    // Called with each broadcast, once it has been pushed.
    void onBroadcast(std::function<void(const MessageReader& broadcast)> callback)
    {
        m_onBroadcast = std::move(callback);
    }
    Member& self();

private:
    struct Applicant
    {
        int64_t userId = 0;
        std::string name;
        int battlePower = 0;
    };
    friend void keep(Archive& archive, Member& member);
    friend void keep(Archive& archive, Applicant& applicant);
    void pushRequests();
    void onAnswerRequest(const MessageReader& request);
    void onExpel(const MessageReader& request);
    void onSetJob(const MessageReader& request);
    void onHandOver(const MessageReader& request);
    bool onApplyOrder(const Words& words);
    bool onMasterOrder(const Words& words);

    void changeLeader(int64_t leaderId);
    void addDonation(Member& donor, int value);
    Member* findMember(int64_t userId);

    static constexpr int kVeteranFunds = 12000;

    int m_guildId = 0;
    int m_funds = 0;               // What the broadcasts tell the client.
    std::time_t m_leftAt = 0;      // When the account last left a guild, in wall seconds; 0 for never.
    std::vector<Member> m_members; // In the order of the member list.
    std::vector<Applicant> m_applicants;
    std::function<void()> m_onRosterChanged;
    std::function<void(const MessageReader&)> m_onBroadcast;
};
} // namespace standin
