// A list of records that goes out in as many frames as it needs, for the messages whose client adds each frame's
// records to those that it holds.
#pragma once

#include "net/MessageWriter.h"
#include "net/MsgHead.h"
#include "standin/Server.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <ranges>
#include <string>

namespace standin
{
// A text is cut to its field, with room for the closing zero, before a character that would not fit whole.
inline std::string cutToField(const std::string& text, size_t fieldSize)
{
    constexpr auto isContinuation = [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; };
    size_t end = std::min(text.size(), fieldSize - 1);
    while (end > 0 && end < text.size() && isContinuation(text[end]))
        --end;
    return text.substr(0, end);
}

struct Pages
{
    MsgId id;
    size_t first;                                     // The offset of the first record.
    size_t size;                                      // Of one record.
    size_t most = std::numeric_limits<size_t>::max(); // The records of one frame that the client reads.

    size_t perFrame() const { return std::min(most, (MsgHead::kMaxFrameSize - first) / size); }
};

// One frame at least, of no records for none: `head(message, count)` writes what each frame holds before its records,
// `write(message, offset, record)` one record.
template <std::ranges::sized_range Records, class Head, class Write>
void pushPages(Server& server, const Pages& pages, const Records& records, Head head, Write write)
{
    auto next = std::ranges::begin(records);
    size_t left = std::ranges::size(records);
    do
    {
        const size_t count = std::min(left, pages.perFrame());
        MessageWriter message(pages.id, pages.first + count * pages.size);
        head(message, count);
        for (size_t at = pages.first; at < pages.first + count * pages.size; at += pages.size)
            write(message, at, *next++);
        server.push(message);
        left -= count;
    } while (left > 0);
}
} // namespace standin
