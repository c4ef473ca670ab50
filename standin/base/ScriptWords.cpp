/*
 * Turns words of text into numbers, message ids and the bytes of a field. parseField splits its
 * word and leaves the value to encode; all numbers go through parseNumber, so one rule decides
 * what counts as one.
 */
#include "standin/base/ScriptWords.h"

#include "net/MsgHead.h"

#include <charconv>
#include <map>

namespace standin
{
namespace
{
std::optional<std::string> encode(std::string_view type, std::string_view value)
{
    if (type == "text")
        return std::string(value);

    static const std::map<std::string_view, size_t> widths = {{"i8", 1},  {"u8", 1},  {"i16", 2}, {"u16", 2},
                                                              {"i32", 4}, {"u32", 4}, {"i64", 8}, {"u64", 8}};
    const auto width = widths.find(type);
    const std::optional<int64_t> number = parseNumber(value);
    if (width == widths.end() || !number)
        return std::nullopt;
    std::string bytes;
    // Least significant byte first: -3 as i32 gives FD FF FF FF.
    for (uint64_t rest = *number; bytes.size() < width->second; rest >>= 8)
        bytes += static_cast<char>(rest);
    return bytes;
}
} // namespace

std::optional<int64_t> parseNumber(std::string_view word)
{
    int64_t number = 0;
    const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
    return error == std::errc() && end == word.end() ? std::optional(number) : std::nullopt;
}

std::optional<MsgId> parseMessageId(std::string_view word)
{
    // An unreadable word becomes 0, which the range check refuses along with a written 0.
    const int64_t number = parseNumber(word).value_or(0);
    return number > 0 && number <= UINT16_MAX ? std::optional(static_cast<MsgId>(number)) : std::nullopt;
}

std::optional<Field> parseField(std::string_view word)
{
    const size_t at = word.find('@');
    // Without an '@' the search starts at npos and finds nothing, so one check covers both signs.
    // A later '=' belongs to the value.
    const size_t equals = word.find('=', at);
    if (equals == std::string_view::npos)
        return std::nullopt;

    // An unreadable offset becomes -1, as size_t the largest value, which the check of the offset
    // alone refuses before the sum below could wrap around.
    const auto offset = static_cast<size_t>(parseNumber(word.substr(at + 1, equals - at - 1)).value_or(-1));
    const std::optional<std::string> bytes = encode(word.substr(0, at), word.substr(equals + 1));
    if (!bytes || offset > MsgHead::kMaxFrameSize || offset + bytes->size() > MsgHead::kMaxFrameSize)
        return std::nullopt;
    return Field{offset, *bytes};
}
} // namespace standin
