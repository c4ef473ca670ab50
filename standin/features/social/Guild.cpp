// The player's guild: the veteran is an elder of one, a new player is in none. A player in no guild applies to one,
// whose leader takes him in a moment later, or founds his own, paying in gold for the guild and its flag.
#include "Engine/base/Clock.h"
#include "data/social/CorpsConfig.h"
#include "standin/Server.h"
#include "standin/base/Archive.h"
#include "standin/features/social/Crowd.h"
#include "standin/features/social/GuildMembers.h"
#include "standin/features/social/GuildTreasury.h"

#include <algorithm>

namespace standin
{
namespace
{
constexpr size_t kNameSize = 32;
constexpr size_t kSloganSize = 256;
constexpr uint8_t kLeader = 1;
constexpr uint8_t kElder = 3;
constexpr uint8_t kMember = 4;
// A leader answers an application after this long.
constexpr std::time_t kAnswerSeconds = 3;

// The answers to 2219 and 2215.
constexpr int kApplied = 0;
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

struct OwnGuild
{
    int id = 0; // 0 for none.
    int64_t leaderId = 0;
    std::string name;
    std::string slogan;
    std::string leaderName;
    int funds = 0;
    int entryRequirement = 0;
    int members = 0;
    int memberMax = 0;
    int flagId = 0;
    uint8_t job = 0;
    int ranking = 0;
    int battlePower = 0;
};

void keep(Archive& archive, OwnGuild& guild)
{
    archive("id", guild.id)("leaderId", guild.leaderId)("name", guild.name)("slogan", guild.slogan);
    archive("leaderName", guild.leaderName)("funds", guild.funds)("entryRequirement", guild.entryRequirement);
    archive("members", guild.members)("memberMax", guild.memberMax)("flagId", guild.flagId)("job", guild.job);
    archive("ranking", guild.ranking)("battlePower", guild.battlePower);
}

class Guild : public Feature
{
public:
    void install() override
    {
        server().atLogin(LoginPhase::Features, [this] { pushOwnGuild(); });
        server().onRequest(MsgId::GetGuildNotice,
                           [this](const MessageReader& request) { pushNotice(request.i32(16)); });
        server().onRequest(MsgId::ApplyToGuild, [this](const MessageReader& request) { apply(request.i32(16)); });
        server().onRefusal(MsgId::ApplyToGuild, [this](const MessageReader&, int code) {
            server().push(MessageWriter(MsgId::JoinGuildResult, 20).i32(4, code));
        });
        server().onRequest(MsgId::CreateGuild, [this](const MessageReader& request) { create(request); });
        server().onRefusal(MsgId::CreateGuild, [this](const MessageReader&, int code) { pushCreated(code); });
        server().onOrder("guildless", "", [this](const Words& words) {
            if (!words.empty())
                return false;
            m_guild = {};
            adopt(0);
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
                   .leaderId = 200001,
                   .name = "Hearthguard",
                   .slogan = "Warm fires, high walls.",
                   .leaderName = "Maren",
                   .funds = 12000,
                   .members = 12,
                   .memberMax = 20,
                   .flagId = 1,
                   .job = kElder,
                   .ranking = 9,
                   .battlePower = 48000};
    }

    void update() override
    {
        if (m_joining == 0 || engine::Clock::wallSeconds() < m_answerAt)
            return;
        join(std::exchange(m_joining, 0));
    }

    void keep(Archive& archive) override { archive("guild", m_guild)("joining", m_joining)("answerAt", m_answerAt); }

private:
    void pushOwnGuild()
    {
        MessageWriter guild(MsgId::OwnGuild, 424);
        if (m_guild.id != 0)
        {
            // Donations, upgrades, members taken in or expelled and changes of post are kept on the members' side; a
            // login after them must tell the same as the broadcasts did.
            OwnGuild told = m_guild;
            GuildMembers* members = server().feature<GuildMembers>();
            if (members && members->guildId() == m_guild.id)
            {
                told.funds = members->funds();
                told.job = members->ownJob();
                told.members = static_cast<int>(members->members().size());
                const auto leader =
                    std::ranges::find(members->members(), GuildMembers::kMaster, &GuildMembers::Member::job);
                if (leader != members->members().end())
                {
                    told.leaderId = leader->userId;
                    told.leaderName = leader->name;
                }
            }
            guild.i32(4, m_guild.id).i64(8, account().userId).i64(16, told.leaderId).u64(24, m_guild.battlePower);
            guild.i32(352, /*power, as the guild list counts it*/ m_guild.battlePower);
            guild.text(32, kNameSize, m_guild.name).text(64, kSloganSize, m_guild.slogan);
            guild.text(320, kNameSize, told.leaderName).i32(356, told.funds).i32(360, m_guild.entryRequirement);
            guild.i16(364, static_cast<int16_t>(told.members)).i16(366, static_cast<int16_t>(m_guild.memberMax));
            guild.u8(368, static_cast<uint8_t>(m_guild.flagId)).u8(370, told.job);
            // The level and the technologies as they have risen since, where the record had told those of the start.
            const GuildTreasury* treasury = server().feature<GuildTreasury>();
            if (treasury && m_guild.id == crowd::kOwnGuildId)
            {
                guild.u8(369, static_cast<uint8_t>(treasury->level() - 1));
                guild.u8(371, static_cast<uint8_t>(treasury->techs().size()));
                size_t place = 372;
                for (const int tech : treasury->techs())
                    guild.u8(place++, static_cast<uint8_t>(tech));
            }
            guild.i32(420, m_guild.ranking);
        }
        server().push(guild);
    }

    // The members of the guild that the account is now in, with the account's post.
    void adopt(uint8_t job)
    {
        if (GuildMembers* members = server().feature<GuildMembers>())
            members->adopt(m_guild.id, job, m_guild.funds);
    }

    void pushNotice(int guildId)
    {
        MessageWriter notice(MsgId::GuildNotice, 56 + kSloganSize);
        notice.i32(4, guildId);
        if (guildId == m_guild.id)
            notice.text(56, kSloganSize, m_guild.slogan);
        else if (crowd::guild(guildId))
            notice.text(56, kSloganSize, kNotices[static_cast<size_t>(guildId) % std::size(kNotices)]);
        server().push(notice);
    }

    // The members of a guild of the rankings, the strongest first.
    static std::vector<RankedPlayer> membersOf(int guildId)
    {
        std::vector<RankedPlayer> members;
        std::ranges::copy_if(crowd::players(), std::back_inserter(members),
                             [guildId](const RankedPlayer& player) { return player.guildId == guildId; });
        std::ranges::stable_sort(members, std::greater{}, &RankedPlayer::battlePower);
        return members;
    }

    void apply(int guildId)
    {
        if (m_guild.id != 0)
            return;
        server().push(MessageWriter(MsgId::JoinGuildResult, 20).i32(4, kApplied));
        if (!crowd::guild(guildId))
            return;
        m_joining = guildId;
        m_answerAt = engine::Clock::wallSeconds() + kAnswerSeconds;
    }

    void join(int guildId)
    {
        const RankedGuild* ranked = crowd::guild(guildId);
        if (!ranked || m_guild.id != 0)
            return;
        const std::vector<RankedPlayer> members = membersOf(guildId);
        const auto place = std::ranges::find(crowd::guilds(), guildId, &RankedGuild::id) - crowd::guilds().begin();
        m_guild = {.id = guildId,
                   .leaderId = members.empty() ? 0 : members.front().id,
                   .name = ranked->name.substr(0, kNameSize - 1),
                   .slogan = kNotices[static_cast<size_t>(guildId) % std::size(kNotices)],
                   .leaderName = members.empty() ? "" : members.front().name.substr(0, kNameSize - 1),
                   .funds = ranked->wealth,
                   .members = static_cast<int>(members.size()) + 1,
                   .memberMax = ranked->memberMax,
                   .flagId = ranked->flagId,
                   .job = kMember,
                   .ranking = static_cast<int>(place) + 1,
                   .battlePower = ranked->battlePower};
        adopt(kMember);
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
        if (m_guild.id != 0)
            return pushCreated(kInAGuild);
        if (name.empty() || !flag)
            return pushCreated(kNameRefused);
        if (taken)
            return pushCreated(kNameTaken);
        if (!server().spend(Balance::Gold, rules.getCreateMoney() + flag->cash))
            return pushCreated(kTooPoor);

        m_guild = {.id = kFoundedGuildId,
                   .leaderId = account().userId,
                   .name = name,
                   .slogan = slogan,
                   .leaderName = account().name,
                   .entryRequirement = request.i32(304),
                   .members = 1,
                   .flagId = flagId,
                   .job = kLeader,
                   .ranking = static_cast<int>(crowd::guilds().size()) + 1,
                   .battlePower = server().balance(Balance::BattlePower)};
        if (const CorpInfo* level = rules.getCorpInfoByID(1))
            m_guild.memberMax = level->leaguerNum;
        adopt(kLeader);
        pushCreated(kCreated);
    }

    void pushCreated(int result)
    {
        MessageWriter created(MsgId::GuildCreated, 328);
        created.i32(4, result);
        if (result == kCreated)
        {
            created.i64(8, account().userId).i32(16, m_guild.id).text(20, kNameSize, m_guild.name);
            created.text(52, kSloganSize, m_guild.slogan).i32(308, m_guild.entryRequirement);
            created.u8(312, static_cast<uint8_t>(m_guild.flagId)).i32(316, m_guild.battlePower);
            created.i32(320, m_guild.ranking);
        }
        server().push(created);
    }

    static constexpr int kFoundedGuildId = 900;

    OwnGuild m_guild;
    int m_joining = 0; // The guild that the account has applied to.
    std::time_t m_answerAt = 0;
};

const Feature::Registration<Guild> registration("guild");
} // namespace
} // namespace standin
