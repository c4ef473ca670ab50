// The player's guild: the veteran is an elder of one, a new player is in none. A player in no guild applies to one,
// whose leader takes him in a moment later, or founds his own, paying in gold for the guild and its flag. This feature
// keeps what describes the guild; whether the account is in it, with its post, members and wealth, is the members'.
#include "Engine/base/Clock.h"
#include "data/social/CorpsConfig.h"
#include "standin/Server.h"
#include "standin/base/Archive.h"
#include "standin/features/social/Crowd.h"
#include "standin/features/social/GuildMembers.h"
#include "standin/features/social/GuildTreasury.h"

#include <algorithm>
#include <optional>

namespace standin
{
namespace
{
constexpr size_t kNameSize = 32;
constexpr size_t kSloganSize = 256;
// A leader answers an application after this long.
constexpr std::time_t kAnswerSeconds = 3;

// The answers to 2219 and 2215.
constexpr int kApplied = 0;
constexpr int kTooWeak = 2; // Below the battle power that the guild asks for.
constexpr int kTooSoon = 3; // After leaving a guild; the answer gives the seconds left.
constexpr int kCreated = 0;
constexpr int kNameTaken = 1;
constexpr int kNameRefused = 2;
constexpr int kInAGuild = 3;
constexpr int kTooPoor = 4;

const char* const kNotices[] = {
    "We raid at dusk. Bring your best heroes.", "Friendly guild, daily donations welcome.",
    "Top ten or bust. Active players only!",    "Builders helping builders since the first season.",
    "Quiet folk. We trade tips, not insults.",
};

// What describes the guild that the account is in.
struct OwnGuild
{
    int id = 0; // The guild described; 0 for none.
    std::string name;
    std::string slogan;
    int entryRequirement = 0;
    int memberMax = 0;
    int flagId = 0;
};

void keep(Archive& archive, OwnGuild& guild)
{
    archive("id", guild.id)("name", guild.name)("slogan", guild.slogan)("entryRequirement", guild.entryRequirement);
    archive("memberMax", guild.memberMax)("flagId", guild.flagId);
}

// A guild of the rankings as its record tells it.
OwnGuild described(const RankedGuild& ranked)
{
    return {.id = ranked.id,
            .name = ranked.name.substr(0, kNameSize - 1),
            .slogan = kNotices[static_cast<size_t>(ranked.id) % std::size(kNotices)],
            .memberMax = ranked.memberMax,
            .flagId = ranked.flagId};
}

class Guild : public Feature
{
public:
    void install() override
    {
        // A new login has been told nothing yet.
        server().atLogin(LoginPhase::Admitted, [this] { m_powerSent.reset(); });
        server().atLogin(LoginPhase::Features, [this] { pushOwnGuild(); });
        // The record tells the count of members anew when one comes or goes.
        if (GuildMembers* members = server().feature<GuildMembers>())
            members->onRosterChanged([this] { pushOwnGuild(); });
        server().onRequest(MsgId::GetGuildNotice,
                           [this](const MessageReader& request) { pushNotice(request.i32(16)); });
        server().onRequest(MsgId::ApplyToGuild, [this](const MessageReader& request) { apply(request.i32(16)); });
        server().onRefusal(MsgId::ApplyToGuild, [this](const MessageReader&, int code) {
            server().push(MessageWriter(MsgId::JoinGuildResult, 20).i32(4, code));
        });
        server().onRequest(MsgId::CreateGuild, [this](const MessageReader& request) { create(request); });
        server().onRequest(MsgId::EditGuild, [this](const MessageReader& request) { edit(request); });
        server().onRefusal(MsgId::CreateGuild, [this](const MessageReader&, int code) { pushCreated(code); });
        server().onOrder("guildless", "", [this](const Words& words) {
            if (!words.empty())
                return false;
            m_guild = {};
            members().leave();
            pushOwnGuild();
            return true;
        });
    }

    void loadScenario(Scenario scenario) override
    {
        m_guild = {};
        if (scenario != Scenario::Veteran)
            return;
        m_guild = {.id = crowd::kOwnGuildId,
                   .name = "Hearthguard",
                   .slogan = "Warm fires, high walls.",
                   .memberMax = 20,
                   .flagId = 1};
    }

    void update() override
    {
        // The record tells the guild's power anew once a member's has changed, as the account's does when a hero
        // grows.
        if (m_powerSent && members().isMember() && members().battlePower() != *m_powerSent)
            pushOwnGuild();
        if (m_joining == 0 || engine::Clock::wallSeconds() < m_answerAt)
            return;
        join(std::exchange(m_joining, 0));
    }

    void keep(Archive& archive) override { archive("guild", m_guild)("joining", m_joining)("answerAt", m_answerAt); }

private:
    GuildMembers& members() const { return *server().feature<GuildMembers>(); }

    // Donations, upgrades, members taken in or expelled and changes of post are the members' to keep; a login after
    // them tells the same as the broadcasts did.
    void pushOwnGuild()
    {
        MessageWriter guild(MsgId::OwnGuild, 424);
        GuildMembers& membership = members();
        if (membership.isMember())
        {
            if (m_guild.id != membership.guildId())
                if (const RankedGuild* ranked = crowd::guild(membership.guildId()))
                    m_guild = described(*ranked);
            const auto& rows = membership.members();
            const auto leader = std::ranges::find(rows, GuildMembers::kMaster, &GuildMembers::Member::job);
            const uint8_t job = membership.ownJob();
            const int power = membership.battlePower();
            guild.i32(4, membership.guildId()).i64(8, account().userId).u64(24, static_cast<uint64_t>(power));
            if (leader != rows.end())
                guild.i64(16, leader->userId).text(320, kNameSize, leader->name);
            guild.i32(352, /*power, as the guild list counts it*/ power);
            guild.text(32, kNameSize, m_guild.name).text(64, kSloganSize, m_guild.slogan);
            guild.i32(356, membership.funds()).i32(360, m_guild.entryRequirement);
            guild.i16(364, static_cast<int16_t>(rows.size())).i16(366, static_cast<int16_t>(m_guild.memberMax));
            guild.u8(368, static_cast<uint8_t>(m_guild.flagId)).u8(370, job);
            // The level and the technologies as they have risen since, where the record had told those of the start.
            const GuildTreasury* treasury = server().feature<GuildTreasury>();
            if (treasury && membership.guildId() == crowd::kOwnGuildId)
            {
                guild.u8(369, static_cast<uint8_t>(treasury->level() - 1));
                guild.u8(371, static_cast<uint8_t>(treasury->techs().size()));
                size_t place = 372;
                for (const int tech : treasury->techs())
                    guild.u8(place++, static_cast<uint8_t>(tech));
            }
            guild.i32(420, membership.place());
        }
        m_powerSent = membership.battlePower();
        server().push(guild);
    }

    void pushNotice(int guildId)
    {
        MessageWriter notice(MsgId::GuildNotice, 56 + kSloganSize);
        notice.i32(4, guildId);
        if (members().isMember() && guildId == members().guildId() && guildId == m_guild.id)
            notice.text(56, kSloganSize, m_guild.slogan);
        else if (crowd::guild(guildId))
            notice.text(56, kSloganSize, kNotices[static_cast<size_t>(guildId) % std::size(kNotices)]);
        server().push(notice);
    }

    void apply(int guildId)
    {
        if (members().isMember())
            return;
        if (const int wait = members().secondsBeforeJoining(); wait > 0)
            return server().push(MessageWriter(MsgId::JoinGuildResult, 20).i32(4, kTooSoon).i32(16, wait));
        const RankedGuild* ranked = crowd::guild(guildId);
        if (ranked && server().balance(Balance::BattlePower) < crowd::entryRequirement(*ranked))
            return server().push(MessageWriter(MsgId::JoinGuildResult, 20).i32(4, kTooWeak));
        server().push(MessageWriter(MsgId::JoinGuildResult, 20).i32(4, kApplied));
        if (!ranked)
            return;
        m_joining = guildId;
        m_answerAt = engine::Clock::wallSeconds() + kAnswerSeconds;
    }

    void join(int guildId)
    {
        const RankedGuild* ranked = crowd::guild(guildId);
        if (!ranked || members().isMember())
            return;
        m_guild = described(*ranked);
        members().adopt(guildId, GuildMembers::kMember, ranked->wealth);
        pushOwnGuild();
    }

    void create(const MessageReader& request)
    {
        const std::string name = request.text(16, kNameSize);
        const std::string slogan = request.text(48, kSloganSize);
        const int flagId = request.u8(308);
        const CorpsConfig& rules = *CorpsConfig::singleton();
        const CorpFlagInfo* flag = rules.getCorpFlagInfoByID(flagId);
        const bool taken = std::ranges::any_of(
            crowd::guilds(), [&](const RankedGuild& guild) { return guild.name.substr(0, kNameSize - 1) == name; });
        if (members().isMember())
            return pushCreated(kInAGuild);
        if (name.empty() || !flag)
            return pushCreated(kNameRefused);
        if (taken)
            return pushCreated(kNameTaken);
        if (!server().spend(Balance::Gold, rules.getCreateMoney() + flag->cash))
            return pushCreated(kTooPoor);

        m_guild = {.id = kFoundedGuildId,
                   .name = name,
                   .slogan = slogan,
                   .entryRequirement = request.i32(304),
                   .flagId = flagId};
        if (const CorpInfo* level = rules.getCorpInfoByID(1))
            m_guild.memberMax = level->leaguerNum;
        members().adopt(kFoundedGuildId, GuildMembers::kMaster, 0);
        pushCreated(kCreated);
        // The answer leaves the wealth and the rest of the record as the guild before had them.
        pushOwnGuild();
    }

    // The master or an assistant rewrites the slogan, the battle power asked of those who join, and the flag.
    void edit(const MessageReader& request)
    {
        const uint8_t job = members().ownJob();
        const int flagId = request.u8(20);
        const bool allowed = (job == GuildMembers::kMaster || job == GuildMembers::kAssistant) &&
                             CorpsConfig::singleton()->getCorpFlagInfoByID(flagId);
        if (allowed)
        {
            m_guild.entryRequirement = request.i32(16);
            m_guild.flagId = flagId;
            m_guild.slogan = request.text(21, kSloganSize - 1);
        }
        server().push(MessageWriter(MsgId::EditGuildResult, 8).i32(4, allowed ? 0 : 1));
    }

    void pushCreated(int result)
    {
        MessageWriter created(MsgId::GuildCreated, 328);
        created.i32(4, result);
        if (result == kCreated)
        {
            created.i64(8, account().userId).i32(16, m_guild.id).text(20, kNameSize, m_guild.name);
            created.text(52, kSloganSize, m_guild.slogan).i32(308, m_guild.entryRequirement);
            created.u8(312, static_cast<uint8_t>(m_guild.flagId)).i32(316, members().battlePower());
            created.i32(320, members().place());
        }
        server().push(created);
    }

    static constexpr int kFoundedGuildId = 900;

    OwnGuild m_guild;
    int m_joining = 0; // The guild that the account has applied to.
    std::time_t m_answerAt = 0;
    std::optional<int> m_powerSent; // The guild's power in the record last sent in this login; none before it.
};

const Feature::Registration<Guild> registration("guild");
} // namespace
} // namespace standin
