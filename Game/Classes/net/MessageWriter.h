// Builds one frame of a fixed length, field by field; what is not written is zero, and a field that does not fit is
// left out, the first of them logged. The stand-in servers and the tests build server frames with it too.
//     MessageWriter(MsgId::CollectResource, 12).i32(8, buildingIndex).send();
#pragma once

#include "net/MsgHead.h"

#include <cstdint>
#include <string>
#include <string_view>

class MessageWriter
{
public:
    // The length includes the head; by default the message is a request with no body.
    explicit MessageWriter(MsgId id, size_t length = MsgHead::kClientSize);

    MessageWriter& u8(size_t offset, uint8_t value) { return number(offset, 1, value); }
    MessageWriter& i8(size_t offset, int8_t value) { return number(offset, 1, value); }
    MessageWriter& u16(size_t offset, uint16_t value) { return number(offset, 2, value); }
    MessageWriter& i16(size_t offset, int16_t value) { return number(offset, 2, value); }
    MessageWriter& u32(size_t offset, uint32_t value) { return number(offset, 4, value); }
    MessageWriter& i32(size_t offset, int32_t value) { return number(offset, 4, value); }
    MessageWriter& u64(size_t offset, uint64_t value) { return number(offset, 8, value); }
    MessageWriter& i64(size_t offset, int64_t value) { return number(offset, 8, value); }
    MessageWriter& f32(size_t offset, float value);

    // A longer text is cut between two characters. One that fills its field has no closing zero.
    MessageWriter& text(size_t offset, size_t fieldSize, std::string_view text);
    // A u16 length and the bytes.
    MessageWriter& prefixedText(size_t offset, std::string_view text);
    MessageWriter& bytes(size_t offset, std::string_view bytes);

    // Takes the next sequence id (the two login messages go without) and hands the request to NetMessage.
    bool send();

    const std::string& frame() const { return m_frame; }
    const char* data() const { return m_frame.data(); }

private:
    MessageWriter& number(size_t offset, size_t size, uint64_t value);

    MsgId m_id;
    std::string m_frame;
    bool m_hasSaidFull = false; // A message that is too short is named once, at its first field that does not fit.
};
