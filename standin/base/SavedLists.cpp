/*
 * Scans the JSON text once, tracking nesting depth and whether it is inside a string, and notes
 * the spans to drop from lists that are too long. The spans come out in ascending order without
 * overlap, so the end of the function only has to copy what lies between them.
 */
#include "standin/base/SavedLists.h"

#include <utility>
#include <vector>

namespace standin
{
std::string keepingNewest(std::string_view text, const std::map<std::string, size_t, std::less<>>& most)
{
    std::vector<std::pair<size_t, size_t>> cuts; // From, to.
    int depth = 0;
    bool isInText = false;
    bool isKeyNext = false; // In the object itself, after its '{' or a ','.
    size_t textStart = 0;
    std::string_view key;
    bool isCounting = false; // A list to cut, of which `keep` elements stay; they begin at these places.
    size_t keep = 0;
    std::vector<size_t> starts;
    bool isElementNext = false;
    for (size_t at = 0; at < text.size(); ++at)
    {
        const char character = text[at];
        if (isInText)
        {
            // Steps over the escaped character too, so that an escaped quote does not end the
            // string.
            if (character == '\\')
                ++at;
            else if (character == '"')
            {
                isInText = false;
                // Clearing the flag here keeps a string value after the colon from being taken for
                // a key.
                if (depth == 1 && std::exchange(isKeyNext, false))
                    key = text.substr(textStart + 1, at - textStart - 1);
            }
            continue;
        }
        if (character == ' ' || character == '\t' || character == '\n' || character == '\r')
            continue;
        if (std::exchange(isElementNext, false) && character != ']')
            starts.push_back(at);
        switch (character)
        {
        case '"':
            isInText = true;
            textStart = at;
            break;
        case '{':
        case '[':
            ++depth;
            isKeyNext = depth == 1 && character == '{';
            // At depth 2 the list is itself the field's value; lists nested deeper are left whole.
            if (const auto found = most.find(key); depth == 2 && character == '[' && found != most.end())
            {
                isCounting = true;
                keep = found->second;
                starts.clear();
                isElementNext = true;
            }
            break;
        case '}':
        case ']':
            // With {"m":[1,2,3]} and 2 to keep, the elements start at 6, 8 and 10, and the cut
            // from 6 to 8 takes the 1 and its comma. With 0 to keep, it runs up to the bracket and
            // leaves [].
            if (depth == 2 && std::exchange(isCounting, false) && starts.size() > keep)
                cuts.emplace_back(starts.front(), keep > 0 ? starts[starts.size() - keep] : at);
            --depth;
            break;
        case ',':
            isKeyNext = depth == 1;
            isElementNext = depth == 2 && isCounting;
            break;
        default:
            break;
        }
    }
    std::string kept;
    kept.reserve(text.size());
    size_t from = 0;
    for (const auto& [cutFrom, cutTo] : cuts)
    {
        kept.append(text.substr(from, cutFrom - from));
        from = cutTo;
    }
    return kept.append(text.substr(from));
}
} // namespace standin
