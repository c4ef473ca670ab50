/*
 * Fields are written in place into a zero-filled frame whose head is set at construction. Every
 * setter ends in bytes(), the one bounds check, so an oversized field changes nothing. send() adds
 * the sequence id last, so ids follow the order of sending, not of building.
 */
#include "net/MessageWriter.h"

#include "Engine/base/Log.h"
#include "net/NetMessage.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace
{
bool continuesCharacter(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}
} // namespace

// The clamp leaves room for the length and id written next and keeps the length within a u16: a
// length of 2 gives a frame of 4.
MessageWriter::MessageWriter(MsgId id, size_t length)
    : m_id(id), m_frame(std::clamp<size_t>(length, MsgHead::kServerSize, UINT16_MAX), '\0')
{
    u16(MsgHead::kLengthOffset, static_cast<uint16_t>(m_frame.size()));
    u16(MsgHead::kIdOffset, static_cast<uint16_t>(id));
}

MessageWriter& MessageWriter::f32(size_t offset, float value)
{
    return u32(offset, std::bit_cast<uint32_t>(value));
}

MessageWriter& MessageWriter::text(size_t offset, size_t fieldSize, std::string_view text)
{
    size_t size = std::min(text.size(), fieldSize);
    // For "aé" (3 bytes) in a field of 2, text[2] continues a character, so size drops to 1 and
    // "a" and a zero are written.
    while (size > 0 && size < text.size() && continuesCharacter(text[size]))
        --size;
    std::string field(text.substr(0, size));
    field.resize(fieldSize);
    return bytes(offset, field);
}

MessageWriter& MessageWriter::prefixedText(size_t offset, std::string_view text)
{
    return u16(offset, static_cast<uint16_t>(text.size())).bytes(offset + sizeof(uint16_t), text);
}

MessageWriter& MessageWriter::bytes(size_t offset, std::string_view bytes)
{
    if (offset <= m_frame.size() && bytes.size() <= m_frame.size() - offset)
        m_frame.replace(offset, bytes.size(), bytes);
    else if (!std::exchange(m_hasSaidFull, true))
        engine::logError("Message %d has no room for %zu bytes at %zu", static_cast<int>(m_id), bytes.size(), offset);
    return *this;
}

bool MessageWriter::send()
{
    if (!MsgHead::isLogin(m_id))
        i32(MsgHead::kSequenceOffset, NetMessage::Instance()->GetSeqId());
    return NetMessage::Instance()->SendNetMessage(m_frame);
}

// Low byte first: 0x1234 in two bytes is 34 12.
MessageWriter& MessageWriter::number(size_t offset, size_t size, uint64_t value)
{
    std::string field;
    for (; field.size() < size; value >>= 8)
        field += static_cast<char>(value);
    return bytes(offset, field);
}
