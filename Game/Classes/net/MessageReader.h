// Reads the fields of a frame, or of one record in it, by offset. It never reads outside: a number that does not fit is
// zero, a text stops at its field's end, and a count is cut to the records that are there. It does not own the bytes.
#pragma once

#include "net/MsgId.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class MessageReader
{
public:
    static constexpr size_t kToEnd = std::string_view::npos;

    // A whole frame, as long as its head says. Null reads as an empty frame.
    explicit MessageReader(const char* frame);
    explicit MessageReader(std::string_view bytes) : m_bytes(bytes) {}

    size_t size() const { return m_bytes.size(); }
    bool has(size_t offset, size_t size) const { return offset <= m_bytes.size() && size <= m_bytes.size() - offset; }
    MsgId id() const;

    uint8_t u8(size_t offset) const { return static_cast<uint8_t>(number(offset, 1)); }
    int8_t i8(size_t offset) const { return static_cast<int8_t>(u8(offset)); }
    uint16_t u16(size_t offset) const { return static_cast<uint16_t>(number(offset, 2)); }
    int16_t i16(size_t offset) const { return static_cast<int16_t>(u16(offset)); }
    uint32_t u32(size_t offset) const { return static_cast<uint32_t>(number(offset, 4)); }
    int32_t i32(size_t offset) const { return static_cast<int32_t>(u32(offset)); }
    uint64_t u64(size_t offset) const { return number(offset, 8); }
    int64_t i64(size_t offset) const { return static_cast<int64_t>(u64(offset)); }
    float f32(size_t offset) const;

    // Up to the first zero byte.
    std::string text(size_t offset, size_t fieldSize = kToEnd) const;
    // A u16 length and that many bytes.
    std::string prefixedText(size_t offset) const;
    std::string_view bytes(size_t offset = 0, size_t size = kToEnd) const;

    // Offsets in a part or record count from its own start.
    MessageReader part(size_t offset, size_t size = kToEnd) const { return MessageReader(bytes(offset, size)); }
    std::vector<MessageReader> records(size_t first, size_t size, int64_t count) const;

private:
    uint64_t number(size_t offset, size_t size) const;

    std::string_view m_bytes;
};
