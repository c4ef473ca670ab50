// The entries and packets of the older battle record. An entry is one object's setup, section, spell, movement or
// command at one battle frame; a packet gathers the entries of a run of frames, and is one record of the record file.
// Both are their file bytes, little-endian, so that a packet read from a file is exactly what was written.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Fixed-size little-endian bytes with typed access by offset. A field that does not fit reads as zero and is not
// written.
template <std::size_t Size>
class VideoBytes
{
public:
    static constexpr std::size_t kSize = Size;

    std::uint8_t u8(std::size_t offset) const { return static_cast<std::uint8_t>(number(offset, 1)); }
    std::uint16_t u16(std::size_t offset) const { return static_cast<std::uint16_t>(number(offset, 2)); }
    std::int16_t i16(std::size_t offset) const { return static_cast<std::int16_t>(u16(offset)); }
    std::uint32_t u32(std::size_t offset) const { return static_cast<std::uint32_t>(number(offset, 4)); }
    std::int32_t i32(std::size_t offset) const { return static_cast<std::int32_t>(u32(offset)); }

    void setU8(std::size_t offset, std::uint8_t value) { setNumber(offset, 1, value); }
    void setU16(std::size_t offset, std::uint16_t value) { setNumber(offset, 2, value); }
    void setI16(std::size_t offset, std::int16_t value) { setNumber(offset, 2, static_cast<std::uint16_t>(value)); }
    void setU32(std::size_t offset, std::uint32_t value) { setNumber(offset, 4, value); }
    void setI32(std::size_t offset, std::int32_t value) { setNumber(offset, 4, static_cast<std::uint32_t>(value)); }

    std::string_view bytes() const { return {reinterpret_cast<const char*>(m_bytes.data()), Size}; }
    // Copies as many bytes as fit over the start; the rest keep their values.
    void assign(std::string_view bytes)
    {
        for (std::size_t at = 0; at < bytes.size() && at < Size; ++at)
            m_bytes[at] = static_cast<std::uint8_t>(bytes[at]);
    }

    bool operator==(const VideoBytes&) const = default;

private:
    std::uint64_t number(std::size_t offset, std::size_t width) const
    {
        std::uint64_t value = 0;
        for (std::size_t byte = 0; offset + width <= Size && byte < width; ++byte)
            value |= std::uint64_t{m_bytes[offset + byte]} << (8 * byte);
        return value;
    }
    void setNumber(std::size_t offset, std::size_t width, std::uint64_t value)
    {
        for (std::size_t byte = 0; offset + width <= Size && byte < width; ++byte)
            m_bytes[offset + byte] = static_cast<std::uint8_t>(value >> (8 * byte));
    }

    std::array<std::uint8_t, Size> m_bytes{};
};

// An object's setup. The battle code chooses what the bytes at 2 to 5 mean.
struct MSG_BATTLE_INIT_SINGLE : VideoBytes<20>
{
    static constexpr std::size_t kGuid = 0;
    static constexpr std::size_t kNodeByte = 2;
    static constexpr std::size_t kUnitByte = 3;
    static constexpr std::size_t kValueB = 4;
    static constexpr std::size_t kKind = 5; // The node data's type × 10 + a byte of the unit.
    static constexpr std::size_t kDataId = 6;
    static constexpr std::size_t kX = 8;
    static constexpr std::size_t kY = 10;
    static constexpr std::size_t kStoredY = 12;
    static constexpr std::size_t kValueA = 16;

    std::uint16_t guid() const { return u16(kGuid); }
};

struct MSG_BATTLE_SECTION_SINGLE : VideoBytes<32>
{
    static constexpr std::size_t kIndex = 0;
    static constexpr std::size_t kGuid = 2;

    MSG_BATTLE_SECTION_SINGLE()
    {
        setU8(17, 0xFF);
        setU8(18, 0xFF);
    }
    std::uint16_t guid() const { return u16(kGuid); }
};

struct MSG_BATTLE_SPELL_SINGLE : VideoBytes<20>
{
    static constexpr std::size_t kIndex = 0;
    static constexpr std::size_t kGuid = 2;

    MSG_BATTLE_SPELL_SINGLE() { setU16(12, 0xFFFF); }
    std::uint16_t guid() const { return u16(kGuid); }
};

// A movement; it carries its own frame.
struct MSG_BATTLE_REPLAY_MAGIC_SINGLE : VideoBytes<8>
{
    static constexpr std::size_t kFrame = 0;
    static constexpr std::size_t kGuid = 2;
    static constexpr std::size_t kX = 4; // In whole points, signed.
    static constexpr std::size_t kY = 6;

    std::uint16_t guid() const { return u16(kGuid); }
};

struct MSG_BATTLE_REPLAY_COMMAND_SINGLE : VideoBytes<8>
{
    static constexpr std::size_t kGuid = 0;

    MSG_BATTLE_REPLAY_COMMAND_SINGLE()
    {
        setU8(6, 0x80);
        setU8(7, 0x80);
    }
    std::uint16_t guid() const { return u16(kGuid); }
};

// The record kinds of the record file, in the high four bits of a record's tag.
enum class VideoRecordKind : std::uint8_t
{
    Init = 1,
    Section = 2,
    Spell = 3,
    Magic = 4,
    Command = 5,
    Foot = 15,
};

// A packet whose head is a u16 base frame, a u8 count and a u8 frame offset per entry: entry i belongs to frame
// base + offset[i]. The magic packet has no offsets (its entries carry their frames): a u16 0, the byte 0x40 and the
// count.
template <class Entry, std::size_t Capacity, VideoRecordKind Kind>
class VideoPacket
{
public:
    using EntryType = Entry;
    static constexpr std::size_t kCapacity = Capacity;
    static constexpr VideoRecordKind kKind = Kind;
    static constexpr bool kHasOffsets = Kind != VideoRecordKind::Magic;
    static constexpr std::size_t kHeadSize = kHasOffsets ? 3 + Capacity : 4;
    static constexpr std::size_t kFullSize = kHeadSize + Capacity * Entry::kSize;
    static constexpr std::uint8_t kMagicMark = 0x40;

    VideoPacket()
    {
        if constexpr (!kHasOffsets)
            m_bytes.setU8(2, kMagicMark);
        const Entry defaults;
        for (std::size_t index = 0; index < Capacity; ++index)
            setEntry(index, defaults);
    }

    std::uint16_t baseFrame() const { return m_bytes.u16(0); }
    void setBaseFrame(std::uint16_t frame) { m_bytes.setU16(0, frame); }
    std::uint8_t count() const { return m_bytes.u8(kCountAt); }
    void setCount(std::uint8_t count) { m_bytes.setU8(kCountAt, count); }
    std::uint8_t offset(std::size_t index) const { return index < Capacity ? m_bytes.u8(3 + index) : 0; }
    void setOffset(std::size_t index, std::uint8_t offset)
    {
        if (kHasOffsets && index < Capacity)
            m_bytes.setU8(3 + index, offset);
    }

    Entry entry(std::size_t index) const
    {
        Entry entry;
        if (index < Capacity)
            entry.assign(m_bytes.bytes().substr(kHeadSize + index * Entry::kSize, Entry::kSize));
        return entry;
    }
    void setEntry(std::size_t index, const Entry& entry)
    {
        if (index >= Capacity)
            return;
        for (std::size_t at = 0; at < Entry::kSize; ++at)
            m_bytes.setU8(kHeadSize + index * Entry::kSize + at, entry.u8(at));
    }

    // What a record of a partly filled packet holds: the whole head, and the entries there are.
    std::size_t usedSize() const { return kHeadSize + std::min<std::size_t>(count(), Capacity) * Entry::kSize; }
    std::string_view bytes() const { return m_bytes.bytes(); }
    void assign(std::string_view bytes) { m_bytes.assign(bytes); }

private:
    static constexpr std::size_t kCountAt = kHasOffsets ? 2 : 3;

    VideoBytes<kFullSize> m_bytes;
};

using MSG_BATTLE_INIT_ = VideoPacket<MSG_BATTLE_INIT_SINGLE, 37, VideoRecordKind::Init>;
using MSG_BATTLE_SECTION_ = VideoPacket<MSG_BATTLE_SECTION_SINGLE, 29, VideoRecordKind::Section>;
using MSG_BATTLE_SPELL_ = VideoPacket<MSG_BATTLE_SPELL_SINGLE, 25, VideoRecordKind::Spell>;
using MSG_BATTLE_REPLAY_MAGIC_ = VideoPacket<MSG_BATTLE_REPLAY_MAGIC_SINGLE, 30, VideoRecordKind::Magic>;
using MSG_BATTLE_REPLAY_COMMAND_ = VideoPacket<MSG_BATTLE_REPLAY_COMMAND_SINGLE, 101, VideoRecordKind::Command>;

// The last record of a finished file.
struct _VIDEO_FOOT_
{
    static constexpr std::uint16_t kMagic = 55555;
    static constexpr std::size_t kSize = 6;

    std::uint16_t magic = kMagic;
    std::uint16_t recordCount = 0; // The packet records before it.
    std::uint16_t frameCount = 0;

    std::string bytes() const
    {
        VideoBytes<kSize> bytes;
        bytes.setU16(0, magic);
        bytes.setU16(2, recordCount);
        bytes.setU16(4, frameCount);
        return std::string(bytes.bytes());
    }
    // Over the values it has: a shorter text leaves the rest as they were.
    void assign(std::string_view text)
    {
        VideoBytes<kSize> bytes;
        bytes.setU16(0, magic);
        bytes.setU16(2, recordCount);
        bytes.setU16(4, frameCount);
        bytes.assign(text);
        magic = bytes.u16(0);
        recordCount = bytes.u16(2);
        frameCount = bytes.u16(4);
    }
};

static_assert(MSG_BATTLE_INIT_::kFullSize == 780 && MSG_BATTLE_SECTION_::kFullSize == 960 &&
              MSG_BATTLE_SPELL_::kFullSize == 528 && MSG_BATTLE_REPLAY_MAGIC_::kFullSize == 244 &&
              MSG_BATTLE_REPLAY_COMMAND_::kFullSize == 912);
