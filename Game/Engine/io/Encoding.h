// Decoders for data that is embedded in text files. Both give nothing for malformed input.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine
{
// White space is skipped.
std::optional<std::string> decodeBase64(std::string_view text);

// Takes a gzip or a zlib stream.
std::optional<std::string> inflate(std::string_view bytes);
} // namespace engine
