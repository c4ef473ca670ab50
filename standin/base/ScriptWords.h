// Reads the words of a script line: numbers, message ids and the fields of a frame.
#pragma once

#include "net/MsgId.h"

#include <optional>
#include <string>
#include <string_view>

namespace standin
{
// A field and its value, written "i32@8=-3" (any of i8 to i64 and u8 to u64) or "text@16=Alder".
struct Field
{
    size_t offset = 0;
    std::string bytes;
};

// Each gives nothing unless the whole word fits.
std::optional<int64_t> parseNumber(std::string_view word);
std::optional<MsgId> parseMessageId(std::string_view word);
std::optional<Field> parseField(std::string_view word);
} // namespace standin
