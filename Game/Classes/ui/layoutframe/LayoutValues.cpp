/*
 * Cuts attribute text into pieces. SplitWithForm finds the text between the braces, has SplitStr
 * cut it at the commas, and accepts it only when two filled parts come back. Both empty `out`
 * before they look at the text.
 */
#include "ui/layoutframe/LayoutValues.h"

#include <cstring>

void SplitStr(const std::string& text, const std::string& separator, std::vector<std::string>& out)
{
    out.clear();
    // An empty separator would match everywhere and never move on.
    if (separator.empty())
    {
        out.push_back(text);
        return;
    }
    std::size_t start = 0;
    for (std::size_t found = text.find(separator); found != std::string::npos; found = text.find(separator, start))
    {
        out.push_back(text.substr(start, found - start));
        start = found + separator.size();
    }
    // So "a,,b," gives a, an empty piece, b and another empty piece.
    out.push_back(text.substr(start));
}

bool SplitWithForm(const char* text, std::vector<std::string>& out)
{
    out.clear();
    if (!text)
        return false;
    const char* open = std::strchr(text, '{');
    if (!open)
        return false;
    const char* close = std::strchr(open + 1, '}');
    if (!close)
        return false;
    const std::string inside(open + 1, close);
    // Refuses a second opening brace, as in "{1,{a}".
    if (inside.find('{') != std::string::npos)
        return false;
    std::vector<std::string> parts;
    SplitStr(inside, ",", parts);
    if (parts.size() != 2 || parts[0].empty() || parts[1].empty())
        return false;
    out = std::move(parts);
    return true;
}
