// What the chat keeps and hears: the three lists of lines, the block list, the unread count, and the chat messages.
#include "Engine/base/Clock.h"
#include "data/social/CorpsConfig.h"
#include "net/MessageReader.h"
#include "net/MessageWriter.h"
#include "net/NetMessage.h"
#include "player/Player.h"
#include "player/guild/GuildDataManager.h"
#include "screens/chat/ChatUI.h"
#include "screens/hud/MainUI.h"
#include "ui/text/Localised.h"

#include <algorithm>
#include <cstdio>

namespace
{
// The record of a world pull reply.
constexpr size_t kPullHeadSize = 16;
constexpr size_t kPullRecordSize = 120;
// The guild broadcast must reach its last field that the chat reads.
constexpr size_t kBroadcastSize = 363;

enum class GuildEvent : uint8_t
{
    MemberJoined = 0,
    MemberLeft = 1,
    Donation = 2,
    LeaderChanged = 4,
    BossStarted = 7,
    BossEnded = 8,
    PostChanged = 9,
};

// Only two kinds of event read a further field: a donation its number at 344, a change of leader
// or post the post id at 362. A value without a case, such as 3, ends at the empty string below
// the switch.
std::string hintOf(const MessageReader& msg, const std::string& member)
{
    switch (static_cast<GuildEvent>(msg.u8(356)))
    {
    case GuildEvent::MemberJoined:
        return formatted("g_chat_hint_memberjoin", member).m_sText.str();
    case GuildEvent::MemberLeft:
        return formatted("g_chat_hint_memberquit", member).m_sText.str();
    case GuildEvent::Donation:
        return formatted("g_chat_hint_memberdonate", member, msg.i32(344)).m_sText.str();
    case GuildEvent::LeaderChanged:
    case GuildEvent::PostChanged:
        // A post id that CorpsConfig does not know gives null, and the text is then used
        // unformatted, naming neither member nor post.
        if (const CorpMemberInfo* post = CorpsConfig::singleton()->getCorpMemberInfoByID(msg.u8(362)))
            return formatted("g_chat_hint_postchange", member, textOf(post->nameId)).m_sText.str();
        return textOf("g_chat_hint_postchange").str();
    case GuildEvent::BossStarted:
        return textOf("g_chat_hint_bossstart").str();
    case GuildEvent::BossEnded:
        return textOf("g_chat_hint_bossend").str();
    }
    return {};
}
} // namespace

// Does not check the length itself, so the caller must first make sure that the whole record is
// there. The offsets join up: the name takes 36 to 67, the text 68 to 131. The time is not part of
// the record and stays empty for the caller to fill in.
ChatInfo ChatInfo::fromRecord(const MessageReader& record)
{
    return {.senderId = record.i64(8),
            .targetId = record.i64(16),
            .guildId = record.i32(24),
            .channel = static_cast<ChatChannel>(record.i32(28)),
            .power = record.i32(32),
            .senderName = record.text(36, kNameSize),
            .text = record.text(68, kTextSize),
            .timeText = {}};
}

// The sign is tested before the cast, since -1 as a size_t would be a huge number. The result
// points into the vector, so it must not be kept across a push or a trim of that list.
const ChatInfo* ChatUI::_line(const Lines& lines, int index)
{
    return index >= 0 && static_cast<size_t>(index) < lines.size() ? &lines[static_cast<size_t>(index)] : nullptr;
}

bool ChatUI::isFilterUser(int64_t userId) const
{
    return std::ranges::find(m_listFilterUser, userId) != m_listFilterUser.end();
}

// A toggle: returns true when the user is blocked from now on, false when the block has just been
// lifted. Lines already in the lists stay there; the block list is asked only when new lines come
// in.
bool ChatUI::filterUser(int64_t userId)
{
    _hideMenu();
    if (std::erase(m_listFilterUser, userId) > 0)
        return false;
    m_listFilterUser.push_back(userId);
    return true;
}

void ChatUI::_registerNetworkMsg()
{
    NetMessage* net = NetMessage::Instance();
    net->RegisterListener(MsgId::WorldChat, this, &ChatUI::_onRespWorldChat);
    net->RegisterListener(MsgId::Chat, this, &ChatUI::_onRespChat);
    net->RegisterListener(MsgId::GuildBroadcast, this, &ChatUI::_onRespGuildBrocast);
}

void ChatUI::_onRespChat(const char* frame)
{
    // The length test must come first, because the block test already reads the sender at offset
    // 8.
    const MessageReader msg(frame);
    // Mends reading a line from beyond a cut frame.
    if (!msg.has(0, ChatInfo::kRecordSize) || isFilterUser(msg.i64(8)))
        return;
    ChatInfo line = ChatInfo::fromRecord(msg);
    line.timeText = _getChatTime();
    switch (line.channel)
    {
    case ChatChannel::World:
    case ChatChannel::GuildInvite:
        return _keepLine(m_vecWorldChat, std::move(line), kWorldTab, false);
    case ChatChannel::Private:
        return _keepLine(m_vecPrivateChat, std::move(line), kPrivateTab, true);
    case ChatChannel::Guild:
        return _keepLine(m_vecGuildChat, std::move(line), kGuildTab, true);
    // Values that belong to no wire channel end here, among them -1 and 4, which the chat uses for
    // lines that it makes itself.
    default:
        return;
    }
}

// The tab must be the one that shows the given list. While the chat is visible nothing counts as
// unread, even if another tab is in front; while it is hidden, only private and guild lines count,
// and showChat sets the number back to 0.
void ChatUI::_keepLine(Lines& lines, ChatInfo line, Tab tab, bool countsUnread)
{
    lines.push_back(std::move(line));
    _checkChatCount(lines);
    if (isVisible())
    {
        _reload(tab);
    }
    else if (countsUnread)
    {
        ++m_nUnreadNum;
        MainUI::singleton()->setChatTipNum(m_nUnreadNum);
    }
}

// The first record is the newest, and ends up last.
void ChatUI::_onRespWorldChat(const char* frame)
{
    const MessageReader msg(frame);
    const std::vector<MessageReader> records = msg.records(kPullHeadSize, kPullRecordSize, msg.i32(8));
    for (auto record = records.rbegin(); record != records.rend(); ++record)
    {
        // Offsets count from the start of the pulled record and differ from those in fromRecord:
        // the sender is at 0 instead of 8, the text at 52 instead of 68. Fields not named here
        // keep their defaults, which makes this a line of the world channel.
        ChatInfo line{.senderId = record->i64(0),
                      .power = record->i32(16),
                      .senderName = record->text(20, ChatInfo::kNameSize),
                      .text = record->text(52, ChatInfo::kTextSize),
                      .timeText = _getChatTime()};
        // A name that fills its 32 bytes without a closing zero comes out 32 long, which is over
        // the limit of 31, so the line is skipped.
        if (isFilterUser(line.senderId) || line.senderName.size() > ChatInfo::kMaxName ||
            line.text.size() > ChatInfo::kMaxText)
            continue;
        m_vecWorldChat.push_back(std::move(line));
    }
    // Trimming once after the loop is enough, because the newest lines are at the end and the
    // oldest go first.
    _checkChatCount(m_vecWorldChat);
    if (!records.empty())
        _reload(kWorldTab);
}

void ChatUI::_onRespGuildBrocast(const char* frame)
{
    const MessageReader msg(frame);
    // The furthest field read is the single byte at 362, hence the 363 bytes.
    if (!msg.has(0, kBroadcastSize))
        return;
    const bool isPlayer = msg.i64(8) == GetMainPlayer()->GetUserId();
    // When the player leaves the guild, its lines go too and no hint is made. Another member's
    // leaving falls through to an ordinary hint.
    if (static_cast<GuildEvent>(msg.u8(356)) == GuildEvent::MemberLeft && isPlayer)
    {
        m_vecGuildChat.clear();
        _reload(kGuildTab);
        return;
    }
    _addGuildHint(msg);
}

// A hint has no sender, so the block list never holds it back, and it is never unread.
void ChatUI::_addGuildHint(const MessageReader& msg)
{
    const std::string member = msg.text(24, ChatInfo::kNameSize);
    ChatInfo hint{.channel = ChatChannel::GuildHint,
                  .senderName = member,
                  .text = hintOf(msg, member),
                  .timeText = _getChatTime()};
    // A hint that is too long is dropped whole, not cut. The sizes count bytes, not characters.
    if (hint.senderName.size() > ChatInfo::kMaxName || hint.text.size() > ChatInfo::kMaxText)
        return;
    m_vecGuildChat.push_back(std::move(hint));
    _checkChatCount(m_vecGuildChat);
    _reload(kGuildTab);
}

void ChatUI::_reqSendChat(const std::string& text)
{
    const std::string name = GetMainPlayer()->GetName();
    if (name.size() > ChatInfo::kMaxName || text.size() > ChatInfo::kMaxText)
        return;

    ChatChannel channel = ChatChannel::World;
    int64_t target = ChatInfo::kNone;
    int32_t guild = ChatInfo::kNone;
    // The current tab alone decides the channel, so a caller that wants another channel must
    // switch tabs first, as _clkSendChat does for a private tab without a partner.
    switch (m_nCurTab)
    {
    case kWorldTab:
        break;
    case kPrivateTab:
        channel = ChatChannel::Private;
        target = m_nChatUserId;
        break;
    case kGuildTab:
        channel = ChatChannel::Guild;
        guild = GuildDataManager::singleton()->getPlayerGuildInfo().guildId;
        break;
    default:
        return; // The friend tab has no input.
    }
    MessageWriter(MsgId::Chat, ChatInfo::kRecordSize)
        .i64(8, GetMainPlayer()->GetUserId())
        .i64(16, target)
        .i32(24, guild)
        .i32(28, static_cast<int32_t>(channel))
        .text(36, ChatInfo::kNameSize, name)
        .text(68, ChatInfo::kTextSize, text)
        .send();
}

void ChatUI::_reqWorldChat()
{
    MessageWriter(MsgId::GetWorldChat, 12).send();
}

void ChatUI::_checkChatCount(Lines& lines)
{
    // With three lines too many, the three oldest are erased. That shifts the index of each
    // remaining line, and rows find their line by index, so the table has to be reloaded
    // afterwards.
    if (lines.size() > kMaxLines)
        lines.erase(lines.begin(), lines.end() - static_cast<std::ptrdiff_t>(kMaxLines));
}

std::string ChatUI::_getChatTime()
{
    const std::tm time = engine::Clock::localTime();
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", time.tm_hour, time.tm_min, time.tm_sec);
    return text;
}
