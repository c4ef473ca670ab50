/*
 * Splits a script line into words once, in the constructor, and then lets a command consume them,
 * mostly from the front. The typed readers build on word(), which removes the word before it is
 * checked, so a rejected word is gone. Failures are thrown as ScriptFailure.
 */
#include "Desktop/script/Arguments.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

namespace desktop
{
namespace
{
constexpr std::string_view kBlanks = " \t\r";

// Index 0 is the opening quote. A backslash makes the next character stand for itself, except that
// n becomes a line break. The closing quote ends the word even with no blank after it, so "a"b
// gives two words.
std::string takeQuoted(std::string_view& line)
{
    std::string word;
    for (std::size_t index = 1; index < line.size(); ++index)
    {
        if (line[index] == '"')
        {
            line.remove_prefix(index + 1);
            return word;
        }
        const bool escaped = line[index] == '\\' && index + 1 < line.size();
        index += escaped;
        word += escaped && line[index] == 'n' ? '\n' : line[index];
    }
    throw ScriptFailure("a quotation mark is not closed");
}

std::string takePlain(std::string_view& line)
{
    const std::string word(line.substr(0, line.find_first_of(kBlanks)));
    line.remove_prefix(word.size());
    return word;
}

// from_chars stops quietly at the first character that does not fit, so the end is compared as
// well: "12x" is refused, not read as 12.
template <typename Number, typename... Base>
bool parseWhole(std::string_view text, Number& number, Base... base)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base...);
    return error == std::errc() && end == text.data() + text.size();
}

[[noreturn]] void reject(std::string_view what, const std::string& found)
{
    throw ScriptFailure("expected " + std::string(what) + ", not \"" + found + '"');
}
} // namespace

Arguments::Arguments(std::string_view line)
{
    for (;;)
    {
        // When only blanks are left, the search finds nothing and min() removes the whole rest. A
        // # counts only at the start of a word: a#b is one word.
        line.remove_prefix(std::min(line.find_first_not_of(kBlanks), line.size()));
        if (line.empty() || line.front() == '#')
            return;
        m_words.push_back(line.front() == '"' ? takeQuoted(line) : takePlain(line));
    }
}

bool Arguments::nextIsNumber() const
{
    float ignored = 0;
    // from_chars also accepts "inf" and "nan", which no command should take for a number.
    return !empty() && parseWhole(m_words.front(), ignored) && std::isfinite(ignored);
}

std::string Arguments::word(std::string_view what)
{
    if (empty())
        throw ScriptFailure("the line lacks " + std::string(what));
    std::string first = std::move(m_words.front());
    m_words.erase(m_words.begin());
    return first;
}

long long Arguments::integer(std::string_view what)
{
    const std::string text = word(what);
    long long value = 0;
    // "0x1F" is read as 31. The prefix must come first, so "-0x10" is refused.
    if (!(text.starts_with("0x") ? parseWhole(text.substr(2), value, 16) : parseWhole(text, value)))
        reject(what, text);
    return value;
}

int Arguments::count(std::string_view what)
{
    const long long value = integer(what);
    // Checked while still a long long, as the cast below could silently change a larger value.
    if (value < 0 || value > std::numeric_limits<int>::max())
        reject(what, std::to_string(value));
    return static_cast<int>(value);
}

float Arguments::number(std::string_view what)
{
    const std::string text = word(what);
    float value = 0;
    if (!parseWhole(text, value) || !std::isfinite(value))
        reject(what, text);
    return value;
}

std::vector<std::string> Arguments::rest()
{
    return std::exchange(m_words, {});
}

bool Arguments::take(std::string_view phrase)
{
    const std::vector<std::string> wanted = Arguments(phrase).rest();
    // All or nothing: the phrase "touch down" against the words "touch up" differs at the second
    // word, and neither is taken.
    const auto [wantedEnd, wordsEnd] = std::ranges::mismatch(wanted, m_words);
    if (wantedEnd != wanted.end())
        return false;
    m_words.erase(m_words.begin(), wordsEnd);
    return true;
}

// With the keyword "within", the line "wait door within 30" returns 30 and leaves "wait door". The
// fallback is for a missing keyword; a keyword followed by something other than a count throws.
int Arguments::takeClosing(std::string_view keyword, int fallback)
{
    if (m_words.size() < 2 || m_words.end()[-2] != keyword)
        return fallback;
    Arguments value(m_words.back());
    m_words.resize(m_words.size() - 2);
    return value.count("a number after \"" + std::string(keyword) + '"');
}

void Arguments::expectEnd() const
{
    if (!empty())
        reject("the end of the line", m_words.front());
}
} // namespace desktop
