/*
 * Fills patterns by consuming them from the front: a placeholder takes the next value, anything
 * else is copied one character at a time. Values are taken in order and checked against the end of
 * the list, so surplus placeholders read nothing.
 */
#include "core/NumberPattern.h"

#include <algorithm>
#include <charconv>

namespace
{

// Four or more digits make it plain text, which bounds padding to 999 characters.
constexpr std::size_t kMaxWidthDigits = 3;

std::string padded(int number, std::string_view widthText)
{
    // Stays 0 when the placeholder has no digits, so nothing is padded.
    std::size_t width = 0;
    std::from_chars(widthText.data(), widthText.data() + widthText.size(), width);

    std::string text = std::to_string(number);
    const bool zeros = widthText.starts_with('0');
    // Zeros go behind the minus sign: -5 under "%03d" gives "-05".
    const std::size_t afterSign = zeros && number < 0 ? 1 : 0;
    return text.insert(afterSign, std::max(width, text.size()) - text.size(), zeros ? '0' : ' ');
}

} // namespace

std::string fillNumberPattern(std::string_view pattern, std::initializer_list<int> numbers)
{
    std::string text;
    const int* next = numbers.begin();
    while (!pattern.empty())
    {
        const std::size_t letter = pattern.starts_with('%') ? pattern.find_first_not_of("0123456789", 1) : pattern.npos;
        // The npos of a failed search exceeds the limit, so pattern[letter] is not read then.
        const bool isPlaceholder =
            letter <= kMaxWidthDigits + 1 && std::string_view("diu").find(pattern[letter]) != pattern.npos;
        if (isPlaceholder && next != numbers.end())
        {
            text += padded(*next++, pattern.substr(1, letter - 1));
            pattern.remove_prefix(letter + 1);
        }
        else
        {
            text += pattern.front();
            pattern.remove_prefix(pattern.starts_with("%%") ? 2 : 1);
        }
    }
    return text;
}

std::string fillTextPattern(std::string_view pattern, std::initializer_list<std::string_view> values)
{
    std::string text;
    const std::string_view* next = values.begin();
    while (!pattern.empty())
    {
        // Widths are not recognised here: "%02d" stays as text.
        const bool isPlaceholder =
            pattern.size() > 1 && pattern[0] == '%' && std::string_view("sdiu").find(pattern[1]) != pattern.npos;
        if (isPlaceholder && next != values.end())
        {
            text += *next++;
            pattern.remove_prefix(2);
        }
        else
        {
            text += pattern.front();
            pattern.remove_prefix(pattern.starts_with("%%") ? 2 : 1);
        }
    }
    return text;
}
