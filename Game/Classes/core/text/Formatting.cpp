#include "core/ChaSingleton.h"
#include "core/SSString.h"
#include "core/TextSources.h"
#include "core/text/SSStringBuilder.h"

#include <cstdio>
#include <map>

namespace
{
constexpr size_t npos = std::string_view::npos;

struct TextSourceMap : ChaSingleton<TextSourceMap>
{
    std::map<SSString, TextSource> byName;
};

bool isNumbered(std::string_view name)
{
    return !name.empty() && name[0] >= '0' && name[0] <= '9';
}

std::string_view leadingDigits(std::string_view name)
{
    return name.substr(0, name.find_first_not_of("0123456789"));
}

SSString registeredText(const SSString& name)
{
    const auto& sources = TextSourceMap::singleton()->byName;
    const auto found = sources.find(name);
    return found != sources.end() && found->second ? found->second(name) : SSString();
}

template <class Arguments>
SSString fillPlaceholders(SSString text, const Arguments& arguments)
{
    int number = 0;
    for (const auto& argument : arguments)
        text = text.format_helper(++number, argument);
    return FormatStringBySourceID(text);
}
} // namespace

Format_Argument_T::Format_Argument_T(double number)
{
    char text[32];
    std::snprintf(text, sizeof(text), "%.2g", static_cast<float>(number));
    m_text = text;
}

SSString SSString::format(const std::list<Format_Argument_T>& arguments) const
{
    return fillPlaceholders(*this, arguments);
}

SSString SSString::format(const std::vector<SSString>& arguments) const
{
    return fillPlaceholders(*this, arguments);
}

SSString SSString::formatAll(std::initializer_list<Format_Argument_T> arguments) const
{
    return fillPlaceholders(*this, arguments);
}

SSString SSString::format_helper(int number, const Format_Argument_T& argument) const
{
    const std::string_view text = view();
    // One pass, whatever the text holds: the braces that open before the same close share it, and only a name's
    // leading digits are read. Searched and copied again at every brace, a long text of "{9" stalled for minutes.
    size_t close = text.find('}');
    for (size_t open = text.find('{'); open != npos; open = text.find('{', open + 1))
    {
        if (close < open)
            close = text.find('}', open);
        if (close == npos)
            break;
        // The number ends at its last digit, so "{2:x}" is placeholder 2.
        const std::string_view name = text.substr(open + 1, close - open - 1);
        if (isNumbered(name) && SSString(leadingDigits(name)).toInteger() == number)
            return SSString(text.substr(0, open)).append(argument.toString()).appendBytes(text.substr(close + 1));
    }
    return *this;
}

void RegisterStringSourceID(const char* name, const TextSource& source)
{
    TextSourceMap::singleton()->byName.try_emplace(name, source);
}

SSString FormatStringBySourceID(const SSString& text)
{
    return FormatStringByCustomSourceID(text, registeredText);
}

SSString FormatStringByCustomSourceID(const SSString& text, const TextSource& source)
{
    const SSString pattern = text; // A source may change the caller's text.
    std::string_view rest = pattern.view();
    SSStringBuilder result;
    for (size_t open = rest.find('{'); open != npos; open = rest.find('{'))
    {
        result.Append(rest.substr(0, open));
        rest.remove_prefix(open + 1);
        const std::string_view name = rest.substr(0, rest.find('}'));
        if (name.empty())
            continue; // Only the opening brace is dropped: "{}" is how a text shows a closing brace.
        if (!isNumbered(name))
            result.Append(source(SSString(name)));
        rest.remove_prefix(std::min(name.size() + 1, rest.size()));
    }
    return result.Append(rest).AsString();
}
