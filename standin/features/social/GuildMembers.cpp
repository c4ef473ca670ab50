/*
 * Keeps the roster of the account's guild in memory and turns client requests and console orders
 * into changes of it. loadScenario() and adopt() build the rows from the ranked players. Later
 * changes edit m_members in place and then go out through broadcast(), which also feeds the
 * listener set by onBroadcast(). The account's own row goes stale as it plays, so code that needs
 * its power or post goes through self(), which refreshes it first. A membership exists while
 * m_guildId is above 0, and the handlers test that before they touch the rows.
 */
#include "standin/features/social/GuildMembers.h"

#include "Engine/base/Clock.h"
#include "data/social/CorpsConfig.h"
#include "standin/base/Archive.h"
#include "standin/base/ScriptWords.h"
#include "standin/features/social/Crowd.h"
#include "standin/features/social/People.h"

#include <algorithm>
#include <limits>

namespace standin
{
namespace
{
// Width of a fixed name field. cut() keeps one byte less, so a name of 40 bytes is sent as its
// first 31 and the last byte of the field stays free.
constexpr size_t kNameSize = 32;
constexpr size_t kPageRows = 10;
constexpr int kByDonation = 1;
// The furthest byte written here is the post at offset 362, so a broadcast needs at least 363
// bytes.
constexpr size_t kBroadcastSize = 363;
constexpr size_t kApplicantSize = 48;
constexpr int kMaxAssistants = 2;
constexpr int kMaxMembers = 20;

// These values go out in byte 356 of a broadcast, so they are fixed by the message and must not be
// renumbered.
enum Broadcast : uint8_t
{
    kJoined = 0,
    kLeft = 1,
    kDonation = 2,
    kLeaderChanged = 4,
    kJobChanged = 9,
};

// A careless server cuts names by bytes, even inside a character.
std::string_view cut(const std::string& name)
{
    return std::string_view(name).substr(0, kNameSize - 1);
}
} // namespace

void GuildMembers::install()
{
    // The member list has no handler here; answerMemberList() is public and is called from outside
    // the class.
    server().onRequest(MsgId::GetJoinRequests, [this](const MessageReader&) { pushRequests(); });
    server().onRequest(MsgId::AnswerJoinRequest, [this](const MessageReader& request) { onAnswerRequest(request); });
    server().onRequest(MsgId::ExpelGuildMember, [this](const MessageReader& request) { onExpel(request); });
    server().onRequest(MsgId::SetGuildJob, [this](const MessageReader& request) { onSetJob(request); });
    server().onRequest(MsgId::HandOverGuild, [this](const MessageReader& request) { onHandOver(request); });
    server().onOrder("guild-apply", "PLAYER", [this](const Words& words) { return onApplyOrder(words); });
    server().onOrder("guild-master", "", [this](const Words& words) { return onMasterOrder(words); });
}

// The veteran's guild: Maren leads it, Tobias assists her, the account and two others are elders. Two players without
// a guild have asked to join.
void keep(Archive& archive, GuildMembers::Member& member)
{
    archive("userId", member.userId)("name", member.name)("battlePower", member.battlePower);
    archive("donation", member.donation)("daysAway", member.daysAway)("job", member.job);
}

// Applicant is a private type of GuildMembers, and the friend declaration in the class is what
// lets this function name it.
void keep(Archive& archive, GuildMembers::Applicant& applicant)
{
    archive("userId", applicant.userId)("name", applicant.name)("battlePower", applicant.battlePower);
}

// What waits to be broadcast is left out: it lasts seconds.
void GuildMembers::keep(Archive& archive)
{
    archive("guildId", m_guildId)("funds", m_funds)("members", m_members)("applicants", m_applicants);
    archive("leftAt", m_leftAt);
}

void GuildMembers::loadScenario(Scenario scenario)
{
    // The guild comes first because isMember() reads it, and both the funds and the early return
    // below depend on the answer.
    m_guildId = crowd::accountGuildId(scenario);
    m_leftAt = 0;
    m_funds = isMember() ? kVeteranFunds : 0;
    m_members.clear();
    m_applicants.clear();
    if (!isMember())
        return;
    int place = 0;
    for (const RankedPlayer& player : crowd::players())
    {
        if (player.guildId == m_guildId)
        {
            // place counts the guild's players from 0 in the order of the rankings. Whoever is not
            // one of the two named ids is an elder at places 0 to 3 and a plain member from place
            // 4 on.
            const uint8_t job = player.id == 200001   ? kMaster
                                : player.id == 200002 ? kAssistant
                                : place < 4           ? kElder
                                                      : kMember;
            // Donation and absence are derived, so each load gives the same rows: a power of 9000
            // gives a donation of 1000, and places 0, 1, 2, 3 give 0, 5, 1, 6 days away.
            m_members.push_back({.userId = player.id,
                                 .name = player.name,
                                 .battlePower = player.battlePower,
                                 .donation = player.battlePower / 9,
                                 .daysAway = static_cast<uint8_t>(place * 5 % 9),
                                 .job = job});
            ++place;
        }
        else if (player.guildId == 0 && m_applicants.size() < 2)
            m_applicants.push_back({.userId = player.id, .name = player.name, .battlePower = player.battlePower});
    }
    // The account becomes the third row, which requires two rows before it. It is inserted after
    // the loop so that it does not shift the places counted there. Its power of 0 lasts until
    // self() first refreshes the row.
    m_members.insert(m_members.begin() + 2, {.userId = account().userId,
                                             .name = account().name,
                                             .battlePower = 0,
                                             .donation = 0,
                                             .daysAway = 0,
                                             .job = kElder});
}

// Replaces the whole membership, and with a guildId of 0 empties it, in which case job is ignored.
// It does not touch m_leftAt, so leaving through leave() alone starts no waiting time.
void GuildMembers::adopt(int guildId, uint8_t job, int funds)
{
    m_guildId = guildId;
    m_funds = funds; // A guild joined or founded has its own wealth, not that of the one before.
    m_members.clear();
    m_applicants.clear();
    for (const RankedPlayer& player : crowd::players())
    {
        if (guildId != 0 && player.guildId == guildId)
            m_members.push_back({.userId = player.id,
                                 .name = player.name,
                                 .battlePower = player.battlePower,
                                 .donation = player.battlePower / 9,
                                 .daysAway = static_cast<uint8_t>(m_members.size() * 5 % 9),
                                 .job = kMember});
    }
    // Sorting has to come before the master is picked, since the front row is then the strongest.
    // The account's row is added after that, so it stands last whatever its power and cannot be
    // picked as the strongest.
    std::ranges::stable_sort(m_members, std::greater{}, &Member::battlePower);
    if (!m_members.empty() && job != kMaster)
        m_members.front().job = kMaster;
    // Outside a guild self() must not be called, as it would add a row to a list that has to stay
    // empty.
    if (guildId != 0)
        self().job = job;
}

GuildMembers::Member* GuildMembers::findMember(int64_t userId)
{
    const auto found = std::ranges::find(m_members, userId, &Member::userId);
    return found == m_members.end() ? nullptr : &*found;
}

// Finds the account's row, adding it if it is absent, and brings its name and power up to date.
// Callers check first that the account is in a guild. Adding a row can move the vector's storage,
// which would invalidate pointers to other rows.
GuildMembers::Member& GuildMembers::self()
{
    Member* own = findMember(account().userId);
    if (!own)
        own = &m_members.emplace_back(Member{
            .userId = account().userId, .name = {}, .battlePower = 0, .donation = 0, .daysAway = 0, .job = kMember});
    // The account's name and power change as it plays.
    own->name = account().name;
    own->battlePower = server().balance(Balance::BattlePower);
    return *own;
}

int GuildMembers::battlePower()
{
    if (!isMember())
        return 0;
    // Called for its effect alone: it refreshes the account's power before the sum is taken.
    self();
    long long sum = 0;
    for (const Member& member : m_members)
        sum += member.battlePower;
    // The sum is taken in a wider type and capped: two members of 1,500,000,000 each give
    // 2,147,483,647 instead of overflowing.
    return static_cast<int>(std::min<long long>(sum, std::numeric_limits<int>::max()));
}

// Among equals, the guilds of the rankings keep their order; a guild founded since comes after them.
int GuildMembers::place()
{
    const int power = battlePower();
    const std::vector<RankedGuild>& guilds = crowd::guilds();
    const auto own = std::ranges::find(guilds, m_guildId, &RankedGuild::id);
    int ahead = 0;
    // The guild's own ranking entry is skipped, because its power there is not the one just
    // computed. With rankings of 500, 300 and 300, the last being this guild at a power of 300,
    // two are ahead and the place is 3. For a guild not in the rankings own is the end, so every
    // equal counts as ahead.
    for (auto guild = guilds.begin(); guild != guilds.end(); ++guild)
        ahead += guild != own && (guild->battlePower > power || (guild->battlePower == power && guild < own));
    return ahead + 1;
}

int GuildMembers::secondsBeforeJoining() const
{
    if (m_leftAt == 0)
        return 0;
    // With a leaving time of 1000, a wait of 3600 and a clock at 1600, 3000 seconds remain. Once
    // the wait has passed the difference is negative and becomes 0.
    const std::time_t allowedAt = m_leftAt + CorpsConfig::singleton()->getQuitCD();
    return static_cast<int>(std::max<std::time_t>(allowedAt - engine::Clock::wallSeconds(), 0));
}

uint8_t GuildMembers::ownJob()
{
    return isMember() ? self().job : 0;
}

void GuildMembers::donate(int value)
{
    if (isMember())
        addDonation(self(), value);
}

void GuildMembers::donateFrom(int64_t userId, int value)
{
    if (Member* donor = isMember() ? findMember(userId) : nullptr)
        addDonation(*donor, value);
}

void GuildMembers::addDonation(Member& donor, int value)
{
    // The funds must rise before the broadcast, which reports the new total. A gift of 500 to
    // funds of 12000 sends 12500 as the wealth and 500 as the gift.
    m_funds += value;
    donor.donation += value;
    broadcast(kDonation, donor, [value](MessageWriter& message) { message.i32(344, value); });
}

void GuildMembers::takeIn(int64_t userId, const std::string& name, int battlePower)
{
    // Someone already in the guild or a full guild ends the call with no message and no change.
    if (!isMember() || findMember(userId) || m_members.size() >= kMaxMembers)
        return;
    // A player can be taken in without his request being answered, so a request still waiting is
    // dropped here, or he would stay listed as an applicant.
    std::erase_if(m_applicants, [userId](const Applicant& applicant) { return applicant.userId == userId; });
    const Member& member = m_members.emplace_back(Member{
        .userId = userId, .name = name, .battlePower = battlePower, .donation = 0, .daysAway = 0, .job = kMember});
    // The client hears of the new member first. The callback, through which Guild sends its record
    // again with the new count, comes after.
    broadcast(kJoined, member);
    if (m_onRosterChanged)
        m_onRosterChanged();
}

void GuildMembers::answerMemberList(const MessageReader& request)
{
    if (!isMember() || request.i32(20) != m_guildId)
        return;
    // Refreshes the account's row before the copy below is made, so that the list shows its
    // present name and power.
    self();
    const int kind = request.i32(24);
    // A copy is sorted, so the order of m_members stays as it was. Equal donors keep their member
    // order because the sort is stable.
    std::vector<Member> rows = m_members;
    if (kind == kByDonation)
        std::ranges::stable_sort(rows, std::greater{}, &Member::donation);

    // Rounds up: 12 rows make two pages, of 10 and 2.
    const size_t pages = std::max<size_t>(1, (rows.size() + kPageRows - 1) / kPageRows);
    for (size_t page = 0; page < pages; ++page)
    {
        const size_t first = page * kPageRows;
        const size_t end = std::min(first + kPageRows, rows.size());
        size_t length = 32;
        // A row takes a two-byte length, the cut name and 24 bytes of numbers, so a name of 5
        // bytes needs 31. This sum must match the steps of at in the loop that writes the rows.
        for (size_t row = first; row < end; ++row)
            length += 2 + cut(rows[row].name).size() + 24;
        MessageWriter message(MsgId::GuildMembers, length);
        message.i32(12, static_cast<int>(rows.size())).i32(16, static_cast<int>(page)).i32(20, m_guildId);
        message.i32(24, static_cast<int>(end - first)).i32(28, kind);
        size_t at = 32;
        for (size_t row = first; row < end; ++row)
        {
            const Member& member = rows[row];
            message.prefixedText(at, cut(member.name));
            at += 2 + cut(member.name).size();
            message.i32(at, member.battlePower).i32(at + 4, member.donation).i64(at + 8, member.userId);
            message.u8(at + 21, member.daysAway).u8(at + 23, member.job);
            at += 24;
        }
        server().push(message);
    }
}

// As many pages as the requests fill, all at once, each within a frame; the first starts the client's list anew.
void GuildMembers::pushRequests()
{
    constexpr size_t kFirstApplicant = 24;
    // Whole records only: whatever is left of the frame after the last full 48 bytes stays unused.
    constexpr size_t kPageApplicants = (MsgHead::kMaxFrameSize - kFirstApplicant) / kApplicantSize;
    size_t first = 0;
    int page = 0;
    // The body runs once even without applicants, so the client gets a page with a count of 0 and
    // can clear its list.
    do
    {
        const size_t count = std::min(kPageApplicants, m_applicants.size() - first);
        MessageWriter reply(MsgId::JoinRequests, kFirstApplicant + kApplicantSize * count);
        reply.i32(4, static_cast<int>(count)).i32(16, page++);
        for (size_t index = 0; index < count; ++index)
        {
            const Applicant& applicant = m_applicants[first + index];
            const size_t at = kFirstApplicant + kApplicantSize * index;
            reply.bytes(at, cut(applicant.name)).i64(at + 32, applicant.userId).i32(at + 40, applicant.battlePower);
        }
        server().push(reply);
        first += count;
    } while (first < m_applicants.size());
}

// The common fields are written first, then fill adds those of the kind, so fill may also
// overwrite a common one. m_funds is read here, so a change of wealth must be made before the
// call.
void GuildMembers::broadcast(uint8_t kind, const Member& member, const std::function<void(MessageWriter&)>& fill)
{
    MessageWriter message(MsgId::GuildBroadcast, kBroadcastSize);
    message.i64(8, member.userId).bytes(24, cut(member.name)).i32(348, m_funds).u8(356, kind);
    if (fill)
        fill(message);
    server().push(message);
    if (m_onBroadcast)
        m_onBroadcast(MessageReader(message.frame()));
}

// Only the master, an assistant or an elder may answer.
void GuildMembers::onAnswerRequest(const MessageReader& request)
{
    // A lower number is a higher post, so anything above kElder is a plain member.
    if (!isMember() || self().job > kElder)
        return;
    const auto applicant = std::ranges::find(m_applicants, request.i64(16), &Applicant::userId);
    if (applicant == m_applicants.end())
        return;
    // Copied because erasing the entry invalidates the iterator, while takeIn() still needs the
    // values. The request is gone whatever the answer; only 1 takes the player in.
    const Applicant joining = *applicant;
    m_applicants.erase(applicant);
    if (request.i32(24) == 1)
        takeIn(joining.userId, joining.name, joining.battlePower);
}

// The account in both places leaves; anyone else is expelled by one who outranks him.
void GuildMembers::onExpel(const MessageReader& request)
{
    if (!isMember())
        return;
    const int64_t memberId = request.i64(16);
    const Member* member = findMember(memberId);
    const uint8_t ownJob = self().job;
    const bool leaves = memberId == account().userId;
    // Among others than the account itself, the master may expel anyone, an assistant (2) an elder
    // (3) or a member (4), and an elder only a member. A refusal sends no reply.
    if (!member || (!leaves && (ownJob > kElder || (ownJob != kMaster && member->job <= ownJob && member->job != 0))))
        return;
    // The broadcast still needs the name and id after the row has been erased.
    const Member gone = *member;
    std::erase_if(m_members, [memberId](const Member& each) { return each.userId == memberId; });
    // This has to precede leave(), which sets the funds to 0; the message would otherwise report a
    // guild without wealth.
    broadcast(kLeft, gone);
    if (leaves)
    {
        leave();
        // This is where the wait before joining another guild begins; being expelled is not a case
        // for the account here.
        m_leftAt = engine::Clock::wallSeconds();
    }
    else if (m_onRosterChanged)
        m_onRosterChanged();
}

void GuildMembers::onSetJob(const MessageReader& request)
{
    Member* member = isMember() && self().job == kMaster ? findMember(request.i64(16)) : nullptr;
    const bool appoint = request.u8(25) == 0;
    const auto assistants = std::ranges::count(m_members, kAssistant, &Member::job);
    // The limit applies to appointing alone. With two assistants a third is refused, yet either of
    // them can still be put back to plain member.
    const bool allowed = member && member->job != kMaster && (!appoint || assistants < kMaxAssistants);
    MessageWriter reply(MsgId::GuildJobSet, 32);
    // The reply goes out on refusal too, with 1 in place of 0 and no post filled in.
    reply.i32(4, allowed ? 0 : 1).i64(16, request.i64(16));
    if (allowed)
    {
        member->job = appoint ? kAssistant : kMember;
        reply.u8(24, member->job);
    }
    server().push(reply);
    if (allowed)
        broadcast(kJobChanged, *member, [job = member->job](MessageWriter& message) { message.u8(362, job); });
}

// Handing over to oneself, to someone outside the guild or without being master does nothing and
// sends nothing.
void GuildMembers::onHandOver(const MessageReader& request)
{
    Member* heir = isMember() && self().job == kMaster ? findMember(request.i64(16)) : nullptr;
    if (heir && heir->userId != account().userId)
        changeLeader(heir->userId);
}

void GuildMembers::changeLeader(int64_t leaderId)
{
    // Looked up before anyone is demoted, so an unknown id leaves the guild with the master it
    // had.
    Member* leader = findMember(leaderId);
    if (!leader)
        return;
    for (Member& member : m_members)
    {
        if (member.job == kMaster)
            member.job = kMember;
    }
    // Must follow the loop, which would otherwise demote the new leader as well. The former master
    // ends as a plain member.
    leader->job = kMaster;
    broadcast(kLeaderChanged, *leader, [leader](MessageWriter& message) {
        message.i64(16, leader->userId).bytes(56, cut(leader->name)).u8(362, kMaster);
    });
}

// "guild-apply 400123": that player asks to join.
bool GuildMembers::onApplyOrder(const Words& words)
{
    const std::optional<int64_t> userId = words.size() == 1 ? parseNumber(words[0]) : std::nullopt;
    if (!userId || !isMember())
        return false;
    const Person person = personOf(*userId);
    const auto ranked = std::ranges::find(crowd::players(), *userId, &RankedPlayer::id);
    // A player in the rankings brings his name and power from there; anyone else gets the name
    // from personOf() and a power of 1000.
    m_applicants.push_back({.userId = *userId,
                            .name = ranked != crowd::players().end() ? ranked->name : person.name,
                            .battlePower = ranked != crowd::players().end() ? ranked->battlePower : 1000});
    return true;
}

// "guild-master": the master hands the guild over to the account.
bool GuildMembers::onMasterOrder(const Words& words)
{
    if (!words.empty() || !isMember())
        return false;
    // Taking the id through self() makes sure that the account has a row for changeLeader() to
    // find.
    changeLeader(self().userId);
    return true;
}

const Feature::Registration<GuildMembers> registration("guild-members");
} // namespace standin
