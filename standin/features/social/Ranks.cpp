// The rankings by battle power and of the guilds, and the members of a guild, each page by page. The arena's ranking
// is the arena's; the account's guild, its members and its wealth are those that the guild's members keep.
#include "standin/Server.h"
#include "standin/features/social/Crowd.h"
#include "standin/features/social/GuildMembers.h"

#include <algorithm>
#include <cctype>

namespace standin
{
namespace
{
constexpr size_t kPageRows = 10;
constexpr size_t kNameSize = 32;
// The last field that writePlayer fills is the two bytes at 86, which end the row at 88.
constexpr size_t kRankRowSize = 88;
constexpr int kGuildsByPower = 0;
constexpr int kGuildsByWealth = 1;
constexpr int kGuildsToJoin = 2;
constexpr int kGuildsByName = 3;
constexpr int kGuildMembers = 0;
constexpr int kRankingMembers = 2;
constexpr uint8_t kLeader = 1;
constexpr uint8_t kElder = 3;
constexpr uint8_t kMember = 4;

// A careless server cuts names by bytes, even inside a character.
std::string_view cut(const std::string& name)
{
    // The view points into the name passed in, which therefore has to outlive it. One byte of the
    // 32 is left over, so at most 31 are sent.
    return std::string_view(name).substr(0, kNameSize - 1);
}

// Keeps no data of its own: each request builds its list anew from the crowd and from
// GuildMembers, sorts it and cuts out one page. A change of power, wealth or membership therefore
// shows in the next answer, and two pages asked for at different times may overlap if the order
// changed in between.
class Ranks : public Feature
{
public:
    void install() override
    {
        // Pages of this ranking count from 1, those of the guilds and members from 0; the lower
        // bounds of the two differ for that reason.
        server().onRequest(MsgId::GetPowerRanking,
                           [this](const MessageReader& request) { pushPowerPage(std::max(request.i32(16), 1)); });
        server().onRequest(MsgId::GetGuildList, [this](const MessageReader& request) {
            // A kind other than these four gets no answer.
            const int kind = request.i32(16);
            if (kind == kGuildsByPower || kind == kGuildsByWealth)
                pushGuildPage(kind, std::max(request.i32(20), 0));
            else if (kind == kGuildsToJoin || kind == kGuildsByName)
                pushGuildList(kind, std::max(request.i32(20), 0), request.text(24, kNameSize));
        });
        server().onRequest(MsgId::GetGuildMembers, [this](const MessageReader& request) {
            const int kind = request.i32(24);
            const int guildId = request.i32(20);
            // The order of the checks matters. The rank screen's kind is paged here even for the
            // account's own guild; any other kind for that guild goes to GuildMembers, which
            // answers it itself; for another guild only kGuildMembers is answered.
            if (kind == kRankingMembers)
                pushMemberPage(guildId, std::max(request.i32(16), 0), kind);
            else if (isAccountsGuild(guildId))
                membership().answerMemberList(request);
            else if (kind == kGuildMembers)
                pushMemberPage(guildId, std::max(request.i32(16), 0), kind);
        });
    }

private:
    // A member as a guild's list shows him.
    struct MemberRow
    {
        // Keep the order of these fields: membersOf fills a row by position in one place, where
        // swapping battlePower and donation, both int, would compile and mix up their values.
        std::string name;
        int battlePower = 0;
        int donation = 0;
        int64_t id = 0;
        uint8_t daysAway = 0;
        uint8_t job = kMember;
    };

    // Dereferenced without a check, so the GuildMembers feature has to exist before a request
    // arrives here.
    GuildMembers& membership() const { return *server().feature<GuildMembers>(); }
    int ownGuildId() const { return membership().guildId(); }

    RankedPlayer self() const
    {
        return {.id = account().userId,
                .name = account().name,
                .battlePower = server().balance(Balance::BattlePower),
                .guildId = ownGuildId()};
    }

    // The strongest first, the account among them.
    std::vector<RankedPlayer> powerRanking() const
    {
        // Works on a copy, so the account never enters the crowd's own list. Appended last and
        // sorted stably, the account stands behind players of equal power.
        std::vector<RankedPlayer> ranking = crowd::players();
        ranking.push_back(self());
        std::ranges::stable_sort(ranking, std::greater{}, &RankedPlayer::battlePower);
        return ranking;
    }

    // Offsets count from at, so that one function writes both the rows of a page, from 24 on, and
    // the account's single row at 16. For a player whose guild is not found, the guild's name, id
    // and flag are not written.
    static void writePlayer(MessageWriter& message, size_t at, const RankedPlayer& player, int rankChange)
    {
        const RankedGuild* guild = crowd::guild(player.guildId);
        message.bytes(at, cut(player.name)).i64(at + 64, player.id).i32(at + 76, player.battlePower);
        message.i8(at + 84, -1).i16(at + 86, static_cast<int16_t>(rankChange));
        if (guild)
            message.bytes(at + 32, cut(guild->name)).i32(at + 72, guild->id).u8(at + 85, guild->flagId);
    }

    // Ten rows, sent in two frames as a busy server may, then the account's own row and the size of the ranking.
    void pushPowerPage(int page)
    {
        const std::vector<RankedPlayer> ranking = powerRanking();
        // Page 3 begins at row 20. A page beyond the end has first equal to end; both frames are
        // still sent, with no rows, and the account's row and the size follow as usual.
        const size_t first = std::min(static_cast<size_t>(page - 1) * kPageRows, ranking.size());
        const size_t end = std::min(first + kPageRows, ranking.size());
        // A full page of 10 splits into 6 and 4 rows; a last page with one row splits into 0 and
        // 1.
        const size_t middle = first + (end - first) * 3 / 5;
        for (const auto& [from, to] : {std::pair{first, middle}, {middle, end}})
        {
            MessageWriter rows(MsgId::PowerRankingPage, 24 + (to - from) * kRankRowSize);
            // The change of rank is worked out from the row number alone: rows 0 to 4 show -2 to
            // 2, and row 5 starts again at -2.
            for (size_t row = from; row < to; ++row)
                writePlayer(rows, 24 + (row - from) * kRankRowSize, ranking[row], static_cast<int>(row % 5) - 2);
            // Counts the rows of this frame, not of the whole page.
            server().push(rows.i32(16, static_cast<int>(to - from)));
        }

        // powerRanking() has put the account into the list, so the search finds it and the result
        // may be dereferenced. Its distance from the beginning plus one is the rank: index 0 is
        // rank 1.
        const auto own = std::ranges::find(ranking, account().userId, &RankedPlayer::id);
        MessageWriter ownRow(MsgId::OwnPowerRank, 16 + kRankRowSize);
        writePlayer(ownRow, 16, *own, 0);
        server().push(ownRow.i32(4, static_cast<int>(own - ranking.begin()) + 1));
        server().push(MessageWriter(MsgId::PowerRankingEnd, 20).i32(16, static_cast<int>(ranking.size())));
    }

    // Id 0 is ruled out first; otherwise an own guild id of 0 would match a request or a player
    // with guild 0.
    bool isAccountsGuild(int guildId) const { return guildId != 0 && guildId == ownGuildId(); }

    int memberCount(int guildId) const
    {
        if (isAccountsGuild(guildId))
            return static_cast<int>(membership().members().size());
        return static_cast<int>(std::ranges::count(crowd::players(), guildId, &RankedPlayer::guildId));
    }

    // The guilds by battle power, the account's with the wealth and the power of its members as they stand.
    std::vector<RankedGuild> guildsNow() const
    {
        std::vector<RankedGuild> ranking = crowd::guilds();
        for (RankedGuild& guild : ranking)
        {
            // Only the account's guild is brought up to date, and before the sort, so that its
            // place follows from its members' present power.
            if (!isAccountsGuild(guild.id))
                continue;
            guild.wealth = membership().funds();
            guild.battlePower = membership().battlePower();
        }
        std::ranges::stable_sort(ranking, std::greater{}, &RankedGuild::battlePower);
        return ranking;
    }

    void pushGuildPage(int kind, int page)
    {
        std::vector<RankedGuild> ranking = guildsNow();
        // The list arrives sorted by power, and a stable sort keeps that order among guilds of
        // equal wealth.
        if (kind == kGuildsByWealth)
            std::ranges::stable_sort(ranking, std::greater{}, &RankedGuild::wealth);
        const size_t first = std::min(static_cast<size_t>(page) * kPageRows, ranking.size());
        // The ranking sends the index of its first row where the other lists send the page number:
        // page 2 is answered with 20 here, but with 2 by pushGuildList.
        pushGuildRows(kind, first, static_cast<int>(first), ranking);
    }

    // A page of the guilds that the account may join, or of those whose name holds the text whatever its case. Only
    // the page asked for: the guild hall asks for the first, and a later page that came unasked would move its list.
    void pushGuildList(int kind, int page, const std::string& text)
    {
        const auto lower = [](std::string name) {
            // Taken as unsigned char because std::tolower is undefined for negative values, which
            // the bytes of names outside ASCII can be.
            std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
            return name;
        };
        std::vector<RankedGuild> guilds;
        std::ranges::copy_if(guildsNow(), std::back_inserter(guilds), [&](const RankedGuild& guild) {
            // The text counts only in a search by name; an empty one is found in each name and so
            // lists all guilds, the account's included.
            return kind == kGuildsToJoin ? !isAccountsGuild(guild.id)
                                         : lower(guild.name).find(lower(text)) != std::string::npos;
        });
        const size_t first = std::min(static_cast<size_t>(page) * kPageRows, guilds.size());
        pushGuildRows(kind, first, page, guilds);
    }

    void pushGuildRows(int kind, size_t first, int page, const std::vector<RankedGuild>& ranking)
    {
        const size_t end = std::min(first + kPageRows, ranking.size());
        size_t length = 28;
        // Has to match what the loop below writes: two bytes before the name, the name, two for
        // the empty text, then 24 of numbers. A name of 6 bytes makes a row of 34.
        for (size_t row = first; row < end; ++row)
            length += 2 + ranking[row].name.size() + 2 + 20 + 4;
        MessageWriter message(MsgId::GuildList, length);
        // Offset 20 holds the size of the whole list and offset 24 the rows on this page.
        message.i32(12, kind).i32(16, page).i32(20, static_cast<int>(ranking.size()));
        message.i32(24, static_cast<int>(end - first));
        size_t at = 28;
        for (size_t row = first; row < end; ++row)
        {
            const RankedGuild& guild = ranking[row];
            message.prefixedText(at, guild.name).prefixedText(at + 2 + guild.name.size(), "");
            at += 2 + guild.name.size() + 2;
            // The position counts through the whole list, so the first row of page 1 is number 11.
            message.i32(at, guild.id).i32(at + 4, static_cast<int>(row) + 1).i32(at + 8, guild.wealth);
            message.i32(at + 12, guild.battlePower).i32(at + 16, crowd::entryRequirement(guild));
            message.u8(at + 21, static_cast<uint8_t>(memberCount(guild.id))).u8(at + 22, guild.memberMax);
            message.u8(at + 23, guild.flagId);
            at += 24;
        }
        server().push(message);
    }

    // The account's guild as its members are kept; another's by battle power, the strongest its leader and the next
    // two its elders.
    std::vector<MemberRow> membersOf(int guildId) const
    {
        std::vector<MemberRow> rows;
        if (isAccountsGuild(guildId))
        {
            membership().self();
            for (const GuildMembers::Member& member : membership().members())
                rows.push_back(
                    {member.name, member.battlePower, member.donation, member.userId, member.daysAway, member.job});
            return rows;
        }
        std::vector<RankedPlayer> members;
        std::ranges::copy_if(crowd::players(), std::back_inserter(members),
                             [guildId](const RankedPlayer& player) { return player.guildId == guildId; });
        std::ranges::stable_sort(members, std::greater{}, &RankedPlayer::battlePower);
        for (const RankedPlayer& member : members)
        {
            // Read before the row is added, so it is the member's index: 0 leads, 1 and 2 are
            // elders, 3 and beyond plain members. This relies on the sort above.
            const size_t row = rows.size();
            // The crowd has no donations or absences, so both are derived from fixed data and stay
            // the same on each request: a power of 7000 gives 1000 donated, and id 100 gives 100 %
            // 48 = 4 days.
            rows.push_back({.name = member.name,
                            .battlePower = member.battlePower,
                            .donation = member.battlePower / 7,
                            .id = member.id,
                            .daysAway = static_cast<uint8_t>(member.id % 48),
                            .job = row == 0  ? kLeader
                                   : row < 3 ? kElder
                                             : kMember});
        }
        return rows;
    }

    // A page of a guild's members, as the guild list's preview and the rank screen's guild page ask for it.
    void pushMemberPage(int guildId, int page, int kind)
    {
        // The whole list is built even for one page, since the answer also tells its size. A page
        // beyond the end is answered with that size and no rows.
        const std::vector<MemberRow> members = membersOf(guildId);
        const size_t first = std::min(static_cast<size_t>(page) * kPageRows, members.size());
        const size_t end = std::min(first + kPageRows, members.size());

        size_t length = 32;
        // Has to match the steps of at below: a name of 5 bytes takes 2 + 5 + 24 = 31.
        for (size_t row = first; row < end; ++row)
            length += 2 + members[row].name.size() + 24;
        MessageWriter message(MsgId::GuildMembers, length);
        message.i32(12, static_cast<int>(members.size())).i32(16, page).i32(20, guildId);
        message.i32(24, static_cast<int>(end - first)).i32(28, kind);
        size_t at = 32;
        for (size_t row = first; row < end; ++row)
        {
            const MemberRow& member = members[row];
            message.prefixedText(at, member.name);
            // The numbers follow the name directly, so their offsets differ from row to row and at
            // has to pass the name first.
            at += 2 + member.name.size();
            message.i32(at, member.battlePower).i32(at + 4, member.donation).i64(at + 8, member.id);
            message.u8(at + 21, member.daysAway).u8(at + 23, member.job);
            at += 24;
        }
        server().push(message);
    }
};

const Feature::Registration<Ranks> registration("ranks");
} // namespace
} // namespace standin
