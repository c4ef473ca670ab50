// The chat: the world channel, where other players speak now and then and a guild recruits, the account's own lines
// sent back to it, and the news of the account's guild, which its members keep. Each line is said once, also across
// runs of the game. The world's recent lines are kept with the account, and the world pull has no cursor: each goes
// out once in a run of the game, so that a client started again is told the recent ones anew. So are the account's
// private talks, both ways, and its guild's lines with the guild's news among them: they come again with the first
// pull of a run, which the chat makes once it is open, so that they arrive as lines read rather than as news.
#include "Engine/base/Clock.h"
#include "standin/Server.h"
#include "standin/base/Archive.h"
#include "standin/base/Pages.h"
#include "standin/base/ScriptWords.h"
#include "standin/features/social/Crowd.h"
#include "standin/features/social/GuildMembers.h"
#include "standin/features/social/People.h"

#include <algorithm>
#include <deque>
#include <set>

namespace standin
{
namespace
{
constexpr size_t kRecordSize = 136;
constexpr size_t kNameSize = 32;
constexpr size_t kTextSize = 64;
constexpr size_t kPullRecordSize = 120;
constexpr size_t kMaxPullRecords = 8; // Within the 1024 bytes of a frame.
constexpr size_t kHistory = 50;

constexpr int kWorld = 0;
constexpr int kPrivate = 1;
constexpr int kGuild = 2;
constexpr int kInvitation = 3;

// A guild that a line speaks for.
struct Recruiter
{
    int id;
    int flag;
    int power;
    std::string name;
};
const Recruiter kOtherGuild{88, 2, 23000, "Ironwood"};
constexpr int kNewcomerDonation = 500;

struct WorldLine
{
    Person speaker;
    std::string text;
    bool delivered = false; // To this run of the game, which keeps what it was told in memory only.
};

void keep(Archive& archive, WorldLine& line)
{
    archive("speakerId", line.speaker.userId)("speakerName", line.speaker.name);
    archive("speakerPower", line.speaker.battlePower)("text", line.text);
}

// A private line to or from the account.
struct PrivateLine
{
    int64_t from = 0;
    int64_t to = 0;
    // The speaker's name; in the account's own lines the partner's, as the client's own copy of such a line has it.
    std::string name;
    int power = 0; // The speaker's; none in the account's own lines, as in the client's copy.
    std::string text;
    bool delivered = false; // As a world line's.
};

void keep(Archive& archive, PrivateLine& line)
{
    archive("from", line.from)("to", line.to)("name", line.name)("power", line.power)("text", line.text);
}

// A line of the account's guild, or a piece of its news (a broadcast), in the order that the client lists them.
struct GuildLine
{
    bool isNews = false;
    Person speaker; // Of a line; of news, the member concerned, by name.
    std::string text;
    uint8_t kind = 0; // Of news, and what the client reads of its kind: an amount given, a post.
    int amount = 0;
    uint8_t post = 0;
    bool delivered = false; // As a world line's.
};

// A line that the client has just been told.
GuildLine spoken(const Person& speaker, const std::string& text)
{
    GuildLine line;
    line.speaker = speaker;
    line.text = text;
    line.delivered = true;
    return line;
}

void keep(Archive& archive, GuildLine& line)
{
    archive("isNews", line.isNews)("speakerId", line.speaker.userId)("speakerName", line.speaker.name);
    archive("speakerPower", line.speaker.battlePower)("text", line.text)("kind", line.kind);
    archive("amount", line.amount)("post", line.post);
}

// The kinds of news, as the guild's broadcasts have them.
constexpr uint8_t kMemberJoined = 0;
constexpr uint8_t kMemberLeft = 1;
constexpr uint8_t kDonation = 2;
constexpr uint8_t kLeaderChanged = 4;
constexpr uint8_t kBossStarted = 7;
constexpr uint8_t kBossEnded = 8;
constexpr uint8_t kPostChanged = 9;
constexpr uint8_t kWordless = 255; // A kind that the client reads no words or change from.
constexpr size_t kBroadcastSize = 363;

struct Speech
{
    int64_t speaker;
    const char* text;
};

const Speech kSpeeches[] = {
    {200011, "Anyone up for a raid on the eastern hamlets?"},
    {200012, "Walls first, then towers. Trust me."},
    {200014, "Good morning, keepers! ☀"},
    {200015, "Our elixir stores are full, who needs a hand?"},
    {200013, "How do I get more builders?"},
    {200001, "Gems go furthest on builders, Hasse."},
    {200012, "The arena season ends soon, climb while you can!"},
    {200011, "Ironwood is recruiting, look for our banner."},
};
// What was said before the account came.
constexpr size_t kEarlierSpeeches = 4;
constexpr std::time_t kSpeechSeconds = 9;
// After so many pauses of a speech, Hasse joins the account's guild; after so many its leader gives to it.
constexpr int kNewcomerPause = 2;
constexpr int kDonationPause = 5;

class Chat : public Feature
{
public:
    void install() override
    {
        server().atLogin(LoginPhase::Features, [this] { arrive(); });
        server().onRequest(MsgId::Chat, std::bind_front(&Chat::receive, this));
        server().onRequest(MsgId::GetWorldChat, [this](const MessageReader&) { pushPull(); });
        server().onOrder("chat", "world|private|guild PLAYER TEXT", std::bind_front(&Chat::order, this));
        members().onBroadcast([this](const MessageReader& news) { rememberNews(news); });
    }

    // A saved account with more lines than the history holds, as another version may have kept, keeps the newest.
    void keep(Archive& archive) override
    {
        archive("speeches", m_speeches)("pauses", m_pauses)("world", m_world)("private", m_private);
        archive("guild", m_guild);
        if (archive.isReading() && m_world.size() > kHistory)
            m_world.erase(m_world.begin(), m_world.end() - kHistory);
        if (archive.isReading() && m_private.size() > kHistory)
            m_private.erase(m_private.begin(), m_private.end() - kHistory);
        if (archive.isReading() && m_guild.size() > kHistory)
            m_guild.erase(m_guild.begin(), m_guild.end() - kHistory);
    }

    void update() override
    {
        if (!m_isHere || m_pauses >= kDonationPause || engine::Clock::wallSeconds() < m_nextSpeech)
            return;
        m_nextSpeech += kSpeechSeconds;
        ++m_pauses;
        if (m_speeches < std::size(kSpeeches))
            speak(kSpeeches[m_speeches++]);
        // Hasse, who asked about builders, joins the account's guild, and its leader gives to it.
        if (m_pauses == kNewcomerPause)
        {
            const Person newcomer = personOf(200013);
            members().takeIn(newcomer.userId, newcomer.name, newcomer.battlePower);
        }
        if (m_pauses == kDonationPause)
            members().donateFrom(200001, kNewcomerDonation);
    }

private:
    GuildMembers& members() const { return *server().feature<GuildMembers>(); }

    // The account's guild, as the rankings know it; null outside one.
    std::optional<Recruiter> ownGuild() const
    {
        if (!members().isMember())
            return std::nullopt;
        const RankedGuild* ranked = crowd::guild(members().guildId());
        return ranked ? Recruiter{ranked->id, ranked->flagId, ranked->battlePower, ranked->name}
                      : Recruiter{members().guildId(), 0, 0, ""};
    }

    // After a new login the client still has the invitation.
    void arrive()
    {
        if (std::exchange(m_isHere, true))
            return;
        m_nextSpeech = engine::Clock::wallSeconds() + kSpeechSeconds;
        while (m_speeches < kEarlierSpeeches)
            speak(kSpeeches[m_speeches++]);
        server().push(line(kInvitation, personOf(200011), "Ironwood seeks brave keepers. Join us!", kOtherGuild));
    }

    void speak(const Speech& speech) { remember({personOf(speech.speaker), speech.text}); }

    void remember(WorldLine line)
    {
        m_world.push_back(std::move(line));
        if (m_world.size() > kHistory)
            m_world.pop_front();
    }

    void remember(PrivateLine line)
    {
        m_private.push_back(std::move(line));
        if (m_private.size() > kHistory)
            m_private.pop_front();
    }

    void remember(GuildLine line)
    {
        m_guild.push_back(std::move(line));
        if (m_guild.size() > kHistory)
            m_guild.pop_front();
    }

    // The client forgets its guild's lines when the account leaves the guild, and so does this.
    void rememberNews(const MessageReader& news)
    {
        const uint8_t kind = news.u8(356);
        if (kind == kMemberLeft && news.i64(8) == account().userId)
            return m_guild.clear();
        GuildLine line;
        line.isNews = true;
        line.speaker.userId = news.i64(8);
        line.speaker.name = news.text(24, kNameSize);
        line.kind = kind;
        line.amount = news.i32(344);
        line.post = news.u8(362);
        line.delivered = true;
        remember(std::move(line));
    }

    // News told again must leave what the client holds of the guild as it is: it is told of no member, with the wealth
    // as it stands, a new leader as the change of post that the chat shows alike, and news that the chat shows without
    // words as a kind that nothing else reads. Only members that came and went change a count, which the guild's
    // record then tells anew.
    bool retell(const GuildLine& news)
    {
        static const std::set<uint8_t> kWithWords = {kMemberJoined, kMemberLeft, kDonation,   kLeaderChanged,
                                                     kBossStarted,  kBossEnded,  kPostChanged};
        const uint8_t kind = news.kind == kLeaderChanged      ? kPostChanged
                             : kWithWords.contains(news.kind) ? news.kind
                                                              : kWordless;
        MessageWriter message(MsgId::GuildBroadcast, kBroadcastSize);
        message.i64(8, 0).bytes(24, cutToField(news.speaker.name, kNameSize)).i32(344, news.amount);
        server().push(message.i32(348, members().funds()).u8(356, kind).u8(362, news.post));
        return kind == kMemberJoined || kind == kMemberLeft;
    }

    // Lines to the world and the guild come back to their sender; a private one goes only to its partner.
    void receive(const MessageReader& request)
    {
        Person sender = personOf(account().userId);
        sender.name = request.text(36, kNameSize);
        sender.battlePower = server().balance(Balance::BattlePower);
        const std::string text = request.text(68, kTextSize);
        switch (request.i32(28))
        {
        case kWorld:
            remember({sender, text, /*delivered*/ true});
            return server().push(line(kWorld, sender, text));
        case kGuild:
        case kInvitation:
            if (const auto guild = ownGuild())
            {
                server().push(line(request.i32(28), sender, text, *guild));
                if (request.i32(28) == kGuild)
                    remember(spoken(sender, text));
            }
            return;
        case kPrivate:
        {
            const int64_t partner = request.i64(16);
            return remember(PrivateLine{account().userId, partner, personOf(partner).name, 0, text, true});
        }
        default:
            return;
        }
    }

    // An invitation carries the guild's flag, power and name in place of the sender's.
    static MessageWriter line(int channel, const Person& sender, const std::string& text,
                              const Recruiter& guild = {-1, 0, 0, {}})
    {
        MessageWriter message(MsgId::Chat, kRecordSize);
        message.i32(24, guild.id).i32(28, channel).i32(32, sender.battlePower).bytes(68, cutToField(text, kTextSize));
        if (channel == kInvitation)
            return message.i64(8, guild.flag).i64(16, guild.power).text(36, kNameSize, guild.name);
        return message.i64(8, sender.userId).i64(16, -1).bytes(36, cutToField(sender.name, kNameSize));
    }

    // The newest first; older lines that do not fit are passed over, so that none comes after a newer one.
    void pushPull()
    {
        for (PrivateLine& line : m_private)
        {
            if (std::exchange(line.delivered, true))
                continue;
            MessageWriter message(MsgId::Chat, kRecordSize);
            message.i64(8, line.from).i64(16, line.to).i32(24, -1).i32(28, kPrivate).i32(32, line.power);
            server().push(
                message.bytes(36, cutToField(line.name, kNameSize)).bytes(68, cutToField(line.text, kTextSize)));
        }
        pushGuildLines();

        std::vector<WorldLine*> waiting;
        for (auto line = m_world.rbegin(); line != m_world.rend(); ++line)
        {
            if (!line->delivered && waiting.size() < kMaxPullRecords)
                waiting.push_back(&*line);
            line->delivered = true;
        }
        MessageWriter reply(MsgId::WorldChat, 16 + kPullRecordSize * waiting.size());
        reply.i32(8, static_cast<int32_t>(waiting.size()));
        for (size_t index = 0; index < waiting.size(); ++index)
        {
            WorldLine& line = *waiting[index];
            const size_t record = 16 + kPullRecordSize * index;
            reply.i64(record, line.speaker.userId).i32(record + 16, line.speaker.battlePower);
            reply.bytes(record + 20, cutToField(line.speaker.name, kNameSize))
                .bytes(record + 52, cutToField(line.text, kTextSize));
        }
        server().push(reply);
    }

    // What the account's guild said and did, in its order, where the account is still in the guild.
    void pushGuildLines()
    {
        const auto guild = ownGuild();
        bool hasRosterChanged = false;
        for (GuildLine& each : m_guild)
        {
            if (!guild || std::exchange(each.delivered, true))
                continue;
            if (each.isNews)
                hasRosterChanged = retell(each) || hasRosterChanged;
            else
                server().push(line(kGuild, each.speaker, each.text, *guild));
        }
        if (hasRosterChanged)
            members().retellRoster();
    }

    // A script makes someone speak at once: "chat private 200001 Hello".
    bool order(const Words& words)
    {
        static const std::map<std::string, int> kChannels = {
            {"world", kWorld}, {"private", kPrivate}, {"guild", kGuild}};
        const auto channel = words.size() == 3 ? kChannels.find(words[0]) : kChannels.end();
        const std::optional<int64_t> speaker = words.size() == 3 ? parseNumber(words[1]) : std::nullopt;
        if (channel == kChannels.end() || !speaker || !server().gamePort().isConnected())
            return false;
        const bool toGuild = channel->second == kGuild;
        const auto guild = ownGuild();
        if (toGuild && !guild)
            return false;
        MessageWriter message = toGuild ? line(kGuild, personOf(*speaker), words[2], *guild)
                                        : line(channel->second, personOf(*speaker), words[2]);
        if (toGuild)
            remember(spoken(personOf(*speaker), words[2]));
        if (channel->second == kPrivate)
        {
            message.i64(16, account().userId);
            const Person from = personOf(*speaker);
            remember(PrivateLine{from.userId, account().userId, from.name, from.battlePower, words[2], true});
        }
        server().push(message);
        return true;
    }

    bool m_isHere = false;
    std::time_t m_nextSpeech = 0;
    size_t m_speeches = 0;         // Said so far.
    int m_pauses = 0;              // Since the account first came.
    std::deque<WorldLine> m_world; // The oldest first.
    std::deque<PrivateLine> m_private;
    std::deque<GuildLine> m_guild; // The oldest first, as the client lists them.
};

const Feature::Registration<Chat> registration("chat");
} // namespace
} // namespace standin
