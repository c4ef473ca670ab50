/*
 * Converts between bytes and the spaced hexadecimal text that tests compare.
 */
#include "support/Hex.h"

std::string fromHex(std::string_view digits)
{
    std::string packed(digits);
    std::erase(packed, ' ');
    std::string bytes;
    // Two digits make a byte; an odd last digit makes one alone, so "abc" gives ab 0c.
    for (size_t i = 0; i < packed.size(); i += 2)
        bytes += static_cast<char>(std::stoi(packed.substr(i, 2), nullptr, 16));
    return bytes;
}

std::string toHex(std::string_view bytes)
{
    constexpr char kDigits[] = "0123456789abcdef";
    constexpr size_t kGroupSize = 4;
    std::string digits;
    for (size_t i = 0; i < bytes.size(); ++i)
    {
        if (i > 0 && i % kGroupSize == 0)
            digits += ' ';
        // A plain char may be signed, and a negative value would index outside kDigits.
        const auto byte = static_cast<unsigned char>(bytes[i]);
        digits += {kDigits[byte / 16], kDigits[byte % 16]};
    }
    return digits;
}
