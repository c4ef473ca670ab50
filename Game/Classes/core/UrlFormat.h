// Fills the URL patterns of the configuration, which look like printf formats but come from files and are never handed
// to printf.
#pragma once

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>

// Everything but letters, digits and "-._~" becomes "%XX".
std::string percentEncode(std::string_view text);

// A value for a pattern: a number, or a text that is percent-encoded, so that no value can change the address.
class UrlArgument
{
public:
    UrlArgument(std::integral auto number) : m_text(std::to_string(number)) {}
    UrlArgument(const char* text) : m_text(percentEncode(text ? text : "")) {}
    UrlArgument(const std::string& text) : m_text(percentEncode(text)) {}

    // A piece of address from the configuration, such as a host, that goes in as it is.
    static UrlArgument verbatim(std::string_view text);

    const std::string& text() const { return m_text; }

private:
    std::string m_text;
};

// Each "%s", "%d", "%i" or "%u" (also with "l" or "ll") takes the next argument, or nothing once they have run out.
// "%%" is a percent sign; any other "%", such as that of "%20", stays.
std::string formatUrl(std::string_view pattern, std::initializer_list<UrlArgument> arguments);

// An address that has room for at most `most` characters: the rest is cut off.
std::string cutUrl(std::string url, size_t most);

// The pattern's conversions in order, "d" for a number and "s" for a text: "a=%d&b=%s" gives "ds". A caller that
// expects certain values refuses a pattern that asks for others.
std::string urlConversions(std::string_view pattern);
