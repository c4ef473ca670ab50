// The members of the veteran's guild, Hearthguard, and the requests to join it: the lists, expelling, the posts and
// answering a request. Other features reach it through Server::feature<GuildMembers>().
#pragma once

#include "standin/Server.h"

#include <cstdint>
#include <deque>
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
    void update() override;
    void keep(Archive& archive) override;

    bool isMember() const { return m_guildId > 0; }
    int guildId() const { return m_guildId; }
    const std::vector<Member>& members() const { return m_members; }
    // The list that 2203 asks for: kind 0 the members, 1 by donation. Pages after the first follow a moment later.
    void answerMemberList(const MessageReader& request);
    // The account now belongs to that guild with that post and wealth, 0 to none: a guild of the rankings brings its
    // players along, the strongest its master, and a new one has the account alone.
    void adopt(int guildId, uint8_t job, int funds);
    // The account's post in the guild, 0 outside one.
    uint8_t ownJob();

    // The guild's wealth, as the broadcasts tell it.
    int funds() const { return m_funds; }
    void spend(int amount) { m_funds -= amount; }
    // What the account gave adds to the guild's wealth and to the account's place among the donors.
    void donate(int value);
    // Tells every member of a change of that kind (2235), about that member.
    void broadcast(uint8_t kind, const Member& member, const std::function<void(MessageWriter&)>& fill = {});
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
    struct Delayed
    {
        int64_t dueMs = 0;
        MessageWriter frame;
    };

    void pushRequests();
    void onAnswerRequest(const MessageReader& request);
    void onExpel(const MessageReader& request);
    void onSetJob(const MessageReader& request);
    void onHandOver(const MessageReader& request);
    bool onApplyOrder(const Words& words);
    bool onMasterOrder(const Words& words);

    void changeLeader(int64_t leaderId);
    Member* findMember(int64_t userId);

    int m_guildId = 0;
    int m_funds = 12000;           // What the broadcasts tell the client.
    std::vector<Member> m_members; // In the order of the member list.
    std::vector<Applicant> m_applicants;
    std::deque<Delayed> m_delayed;
};
} // namespace standin
