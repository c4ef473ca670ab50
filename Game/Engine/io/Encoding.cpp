/*
 * Decodes base64 text and unpacks compressed streams, each collecting its output in a string that
 * is returned only if the input proves well formed.
 */
#include "Engine/io/Encoding.h"

#define ZLIB_CONST
#include <zlib.h>

#include <array>
#include <cctype>

namespace engine
{
std::optional<std::string> decodeBase64(std::string_view text)
{
    constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    constexpr int kBitsPerDigit = 6;
    constexpr int kBitsPerByte = 8;

    std::string bytes;
    unsigned bits = 0;
    int bitCount = 0;
    // Everything from the first '=' on is ignored.
    for (const char character : text.substr(0, text.find('=')))
    {
        if (std::isspace(static_cast<unsigned char>(character)))
            continue;
        const std::size_t digit = kDigits.find(character);
        if (digit == std::string_view::npos)
            return std::nullopt;

        // New digits enter at the low end. For "TW", 19 and 22 make 12 bits; the upper eight give
        // 77, 'M', and four wait for the next digit.
        bits = bits << kBitsPerDigit | digit;
        bitCount += kBitsPerDigit;
        if (bitCount >= kBitsPerByte)
        {
            bitCount -= kBitsPerByte;
            bytes.push_back(static_cast<char>(bits >> bitCount));
        }
    }
    // Six bits left mean a lone last digit, too little for a byte. Two or four left over are
    // normal and are dropped.
    if (bitCount == kBitsPerDigit)
        return std::nullopt;
    return bytes;
}

std::optional<std::string> inflate(std::string_view bytes)
{
    // Adding 32 makes zlib detect the header type itself.
    constexpr int kDetectGzipOrZlib = MAX_WBITS + 32;
    constexpr std::size_t kLargestResult = 256 * 1024 * 1024;

    z_stream stream = {};
    stream.next_in = reinterpret_cast<const Bytef*>(bytes.data());
    stream.avail_in = static_cast<uInt>(bytes.size());
    if (inflateInit2(&stream, kDetectGzipOrZlib) != Z_OK)
        return std::nullopt;

    std::string result;
    std::array<char, 16 * 1024> chunk;
    int status = Z_OK;
    while (status == Z_OK && result.size() <= kLargestResult)
    {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = chunk.size();
        status = ::inflate(&stream, Z_NO_FLUSH);
        result.append(chunk.data(), chunk.size() - stream.avail_out);
    }
    inflateEnd(&stream);

    // Truncated input and a result stopped at the size bound both end without Z_STREAM_END.
    if (status != Z_STREAM_END)
        return std::nullopt;
    return result;
}
} // namespace engine
