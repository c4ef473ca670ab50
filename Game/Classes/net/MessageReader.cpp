/*
 * Reads the fields of a received frame by their byte offset. The reader holds only a view, so the
 * frame has to outlive it and the records cut from it. A number that does not lie wholly within
 * the view reads as 0, and bytes past its end read as empty.
 */
#include "net/MessageReader.h"

#include "net/MsgHead.h"

#include <bit>

MessageReader::MessageReader(const char* frame)
{
    if (!frame)
        return;
    // The frame's length is not known yet, so a reader over just the first two bytes fetches it;
    // the result bounds the real view.
    const MessageReader lengthField(std::string_view(frame, sizeof(uint16_t)));
    m_bytes = std::string_view(frame, lengthField.u16(MsgHead::kLengthOffset));
}

MsgId MessageReader::id() const
{
    return MsgId{u16(MsgHead::kIdOffset)};
}

float MessageReader::f32(size_t offset) const
{
    return std::bit_cast<float>(u32(offset));
}

std::string MessageReader::text(size_t offset, size_t fieldSize) const
{
    const std::string_view field = bytes(offset, fieldSize);
    // Without a zero, find() gives npos and the whole field is kept.
    return std::string(field.substr(0, field.find('\0')));
}

std::string MessageReader::prefixedText(size_t offset) const
{
    return text(offset + sizeof(uint16_t), u16(offset));
}

std::string_view MessageReader::bytes(size_t offset, size_t size) const
{
    // substr() shortens a size that is too large but throws for an offset past the end, hence the
    // check.
    return offset <= m_bytes.size() ? m_bytes.substr(offset, size) : std::string_view();
}

std::vector<MessageReader> MessageReader::records(size_t first, size_t size, int64_t count) const
{
    std::vector<MessageReader> records;
    // Stops at the first record that does not fit whole, so fewer than count may come back; a size
    // of 0 or a negative count gives none.
    for (size_t offset = first; size > 0 && std::ssize(records) < count && has(offset, size); offset += size)
        records.push_back(part(offset, size));
    return records;
}

uint64_t MessageReader::number(size_t offset, size_t size) const
{
    if (!has(offset, size))
        return 0;
    uint64_t value = 0;
    // The lowest byte comes first in the frame, so the loop runs from the last: 0x34 0x12 gives
    // 0x1234.
    for (size_t i = size; i-- > 0;)
        value = value << 8 | static_cast<unsigned char>(m_bytes[offset + i]);
    return value;
}
