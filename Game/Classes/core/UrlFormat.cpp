#include "core/UrlFormat.h"

#include <algorithm>

namespace
{
bool isUnreserved(char byte)
{
    const bool isLetter = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z');
    const bool isDigit = byte >= '0' && byte <= '9';
    return isLetter || isDigit || std::string_view("-._~").find(byte) != std::string_view::npos;
}

// The length of the conversion that the text begins with, or 0.
size_t conversionLength(std::string_view text)
{
    for (const std::string_view conversion : {"%s", "%d", "%i", "%u", "%ld", "%lu", "%lld", "%llu"})
    {
        if (text.starts_with(conversion))
            return conversion.size();
    }
    return 0;
}
} // namespace

std::string percentEncode(std::string_view text)
{
    constexpr char kHexDigits[] = "0123456789ABCDEF";
    std::string encoded;
    for (const char byte : text)
    {
        const auto value = static_cast<unsigned char>(byte);
        if (isUnreserved(byte))
            encoded += byte;
        else
            encoded += {'%', kHexDigits[value / 16], kHexDigits[value % 16]};
    }
    return encoded;
}

UrlArgument UrlArgument::verbatim(std::string_view text)
{
    UrlArgument argument("");
    argument.m_text = text;
    return argument;
}

std::string formatUrl(std::string_view pattern, std::initializer_list<UrlArgument> arguments)
{
    std::string url;
    const UrlArgument* next = arguments.begin();
    while (!pattern.empty())
    {
        if (const size_t length = conversionLength(pattern))
        {
            if (next != arguments.end())
                url += (next++)->text();
            pattern.remove_prefix(length);
        }
        else
        {
            url += pattern.front();
            pattern.remove_prefix(pattern.starts_with("%%") ? 2 : 1);
        }
    }
    return url;
}

std::string urlConversions(std::string_view pattern)
{
    std::string conversions;
    while (!pattern.empty())
    {
        if (const size_t length = conversionLength(pattern))
        {
            conversions += pattern[length - 1] == 's' ? 's' : 'd';
            pattern.remove_prefix(length);
        }
        else
            pattern.remove_prefix(pattern.starts_with("%%") ? 2 : 1);
    }
    return conversions;
}

std::string cutUrl(std::string url, size_t most)
{
    url.resize(std::min(url.size(), most));
    return url;
}
