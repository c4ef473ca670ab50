/*
 * Turns the two guild list frames into structs by reading them front to back with a small stream
 * class. Names have a variable length, so a field's place is known only once everything before it
 * has been read. The order of the reads is therefore the frame's layout, and moving one would
 * shift all that follow.
 */
#include "player/guild/ConverNetWorkMessage.h"

#include "net/MessageReader.h"
#include "net/MsgHead.h"

#include <algorithm>

namespace toolkit
{
namespace
{

// Reads a frame's body from front to back. It does not move past a field that does not fit.
class COStream
{
public:
    explicit COStream(const char* frame) : m_frame(frame) {}

    void operator>>(std::string& name)
    {
        // A name is a two-byte length followed by its text. With length 5 at position 40, the text
        // starts at 42 and the next field at 47. The position moves by the full length even when
        // the stored name is cut to kNameSize - 1, so later fields still line up.
        const size_t length = m_frame.u16(m_position);
        if (const size_t start = m_position; _take(2 + length))
            name = m_frame.text(start + 2, std::min(length, MySelfGuildInfo::kNameSize - 1));
    }

    void u8(int& field) { _read(field, 1, &MessageReader::u8); }
    void i32(int& field) { _read(field, 4, &MessageReader::i32); }
    void i64(auto& field) { _read(field, 8, &MessageReader::i64); }

private:
    bool _take(size_t size)
    {
        const bool fits = m_frame.has(m_position, size);
        m_position += fits ? size : 0;
        return fits;
    }

    void _read(auto& field, size_t size, auto reading)
    {
        // The start is kept because _take has already moved the position when the value is read.
        if (const size_t start = m_position; _take(size))
            field = (m_frame.*reading)(start);
    }

    MessageReader m_frame;
    size_t m_position = MsgHead::kServerSize;
};

} // namespace
} // namespace toolkit

namespace
{

constexpr int kMaxRecords = 10;

} // namespace

void ConverNetWorkMessage::convertRespRankConsortia(const char* frame, MSG_RESP_RANKCONSORTIA& list)
{
    toolkit::COStream stream(frame);
    int count = 0;
    stream.i64(list.headerValue);
    for (int* field : {&list.kind, &list.firstPosition, &list.figure, &count})
        stream.i32(*field);

    // The count comes from the frame, so it is limited before it sets the size: -1 gives no
    // records and 25 gives ten. Assigning fresh records also clears those of an earlier parse, so
    // a field that does not fit keeps its default.
    list.guilds.assign(std::clamp(count, 0, kMaxRecords), {});
    for (ServerCorpsInfo& guild : list.guilds)
    {
        stream >> guild.name;
        stream >> guild.secondName;
        for (int* field : {&guild.guildId, &guild.figure, &guild.funds, &guild.battlePower, &guild.secondFigure})
            stream.i32(*field);
        for (int* field : {&guild.smallFigure, &guild.memberCount, &guild.memberMax, &guild.flagId})
            stream.u8(*field);
    }
}

void ConverNetWorkMessage::convertRespConsortiaMember(const char* frame, MSG_RESP_CONSORTIAMEMBER& list)
{
    toolkit::COStream stream(frame);
    int count = 0;
    stream.i64(list.headerValue);
    for (int* field : {&list.figure, &list.page, &list.guildId, &count, &list.kind})
        stream.i32(*field);

    list.members.assign(std::clamp(count, 0, kMaxRecords), {});
    for (ServerGuildMemberInfo& member : list.members)
    {
        stream >> member.name;
        stream.i32(member.battlePower);
        stream.i32(member.donation);
        stream.i64(member.userId);
        stream.i32(member.figure);
        // Each of these takes one byte in the frame though the fields are ints; reading them with
        // i32 would swallow the next member's data.
        for (int* field : {&member.firstByte, &member.timeOffline, &member.thirdByte, &member.job})
            stream.u8(*field);
    }
}
