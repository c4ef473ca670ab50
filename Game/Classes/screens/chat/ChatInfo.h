// One line of the chat, as the chat keeps it in its lists: the fields of a chat record and the local time at which the
// line entered its list.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

class MessageReader;

// The channel of a line. The two last ones never go over the wire.
enum class ChatChannel : int32_t
{
    OwnPrivateCopy = -1, // What the player sent privately; its name is the partner's.
    World = 0,
    Private = 1,
    Guild = 2,
    GuildInvite = 3, // Posted in the world channel by a guild that recruits.
    GuildHint = 4,   // Made from a guild broadcast.
};

struct ChatInfo
{
    // Of the record, which is also a whole Chat frame, head included.
    static constexpr size_t kRecordSize = 136;
    static constexpr size_t kNameSize = 32;
    static constexpr size_t kTextSize = 64;
    // The longest name and text that fit their fields with the closing zero.
    static constexpr size_t kMaxName = kNameSize - 1;
    static constexpr size_t kMaxText = kTextSize - 1;
    static constexpr int32_t kNone = -1;

    // A name or text that fills its field is cut at the field's end.
    static ChatInfo fromRecord(const MessageReader& record);

    // An invitation carries the guild's flag and power in the low halves of the two ids.
    int32_t invitingFlagId() const { return static_cast<int32_t>(senderId); }
    int32_t invitingGuildPower() const { return static_cast<int32_t>(targetId); }

    int64_t senderId = kNone;
    int64_t targetId = kNone;
    int32_t guildId = kNone;
    ChatChannel channel = ChatChannel::World;
    int32_t power = 0;
    std::string senderName;
    std::string text;
    std::string timeText; // "hh:mm:ss"
};
