/*
 * Converts UTF-8 to UTF-16 and breaks the result into lines by the advances that the caller
 * supplies. Wrapping splits the text at its newlines, then cuts each paragraph from the front, one
 * fitting piece at a time, until nothing is left. The pieces are views into the caller's text, and
 * only the joined result is a new string.
 */
#include "Engine/graphics/fonts/TextLayout.h"

#include <algorithm>
#include <array>
#include <bit>

namespace engine
{

namespace
{

constexpr char16_t kReplacementCharacter = 0xFFFD;
constexpr char32_t kFirstSupplementary = 0x10000;
constexpr char32_t kLastCodePoint = 0x10FFFF;
constexpr char32_t kFirstHighSurrogate = 0xD800;
constexpr char32_t kFirstLowSurrogate = 0xDC00;
constexpr char32_t kLastSurrogate = 0xDFFF;
// From here on come the scripts that are written without spaces.
constexpr char16_t kFirstIdeograph = 0x2E80;

struct Decoded
{
    char32_t codePoint = kReplacementCharacter;
    size_t length = 1;
};

// Needs at least one byte. A failure returns the defaults, a replacement character of length 1, so
// decoding resumes at the very next byte.
Decoded decodeFirst(std::string_view utf8)
{
    // Indexed by sequence length; a smaller value was encoded in too many bytes, as C0 80 is for
    // 0, and is refused.
    constexpr std::array<char32_t, 5> kSmallestOfLength{0, 0, 0x80, 0x800, kFirstSupplementary};

    const auto lead = static_cast<unsigned char>(utf8.front());
    const size_t length = std::countl_one(lead);
    if (length == 0)
        return {lead, 1};
    // A single leading one marks a continuation byte, which cannot start a character. This also
    // keeps the table index in range and the sequence inside the text.
    if (length == 1 || length >= kSmallestOfLength.size() || length > utf8.size())
        return {};

    // E2 82 AC has three leading ones: the lead gives 2, the next byte makes it 0x82, and the last
    // 0x20AC.
    char32_t codePoint = lead & (0x7F >> length);
    for (const char next : utf8.substr(1, length - 1))
    {
        if ((next & 0xC0) != 0x80)
            return {};
        codePoint = codePoint << 6 | (next & 0x3F);
    }
    const bool isSurrogate = codePoint >= kFirstHighSurrogate && codePoint <= kLastSurrogate;
    if (codePoint < kSmallestOfLength[length] || codePoint > kLastCodePoint || isSurrogate)
        return {};
    return {codePoint, length};
}

bool canBreakBetween(char16_t before, char16_t after)
{
    return isWhiteSpace(before) || before >= kFirstIdeograph || after >= kFirstIdeograph;
}

// How much of the paragraph goes on its first line: at least one character (or, without `breakLongWords`, the whole
// first word), and all the white space that follows.
size_t fittingLength(std::u16string_view paragraph, float width, const std::function<float(char16_t)>& advanceOf,
                     bool breakAnywhere, bool breakLongWords)
{
    // Zero means no break so far, as the first character is never a break.
    size_t lastBreak = 0;
    float used = 0;
    for (size_t i = 0; i < paragraph.size(); ++i)
    {
        used += advanceOf(paragraph[i]);
        // White space never ends a line, though its advance counts. At width 5 with advances of 1,
        // "ab cd ef" is cut before the "e", and the space stays behind "cd".
        if (i == 0 || isWhiteSpace(paragraph[i]))
            continue;
        const bool canBreak = breakAnywhere || canBreakBetween(paragraph[i - 1], paragraph[i]);
        // The first word has ended and the line is already too wide, so the cut comes right here.
        if (canBreak && lastBreak == 0 && used > width && !breakLongWords)
            return i;
        if (canBreak)
            lastBreak = i;
        // Goes back to the last break, or cuts inside the word: "abcdef" at width 3 gives 3. The
        // result is at least 1, so wrapText always advances.
        if (used > width && (lastBreak > 0 || breakLongWords))
            return lastBreak > 0 ? lastBreak : i;
    }
    return paragraph.size();
}

} // namespace

float leadingShare(TextAlignment alignment)
{
    if (alignment == TextAlignment::Center)
        return 0.5f;
    return alignment == TextAlignment::Right ? 1.0f : 0.0f;
}

float leadingShare(VerticalTextAlignment alignment)
{
    if (alignment == VerticalTextAlignment::Center)
        return 0.5f;
    return alignment == VerticalTextAlignment::Bottom ? 1.0f : 0.0f;
}

std::u16string toUtf16(std::string_view utf8)
{
    std::u16string text;
    // Enough for any input: no sequence yields more UTF-16 units than it has bytes.
    text.reserve(utf8.size());
    while (!utf8.empty())
    {
        const auto [codePoint, length] = decodeFirst(utf8);
        utf8.remove_prefix(length);
        if (codePoint < kFirstSupplementary)
        {
            text += static_cast<char16_t>(codePoint);
            continue;
        }
        // U+1F600 leaves 0xF600, whose upper bits give D83D and lower ten DE00.
        const char32_t bits = codePoint - kFirstSupplementary;
        text += static_cast<char16_t>(kFirstHighSurrogate + (bits >> 10));
        text += static_cast<char16_t>(kFirstLowSurrogate + (bits & 0x3FF));
    }
    return text;
}

bool isWhiteSpace(char16_t character)
{
    constexpr std::u16string_view kWhiteSpace = u" \t\n\v\f\r\u3000";
    return kWhiteSpace.find(character) != std::u16string_view::npos;
}

std::vector<std::u16string_view> splitLines(std::u16string_view text)
{
    std::vector<std::u16string_view> lines;
    // Reaching the size itself gives empty text one line, and text ending in a newline a last
    // empty one.
    for (size_t start = 0; start <= text.size();)
    {
        const size_t end = std::min(text.find(u'\n', start), text.size());
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

std::u16string wrapText(std::u16string_view text, float width, const std::function<float(char16_t)>& advanceOf,
                        bool breakAnywhere, bool breakLongWords)
{
    std::u16string wrapped;
    for (std::u16string_view rest : splitLines(text))
    {
        // Runs once even for an empty paragraph, which keeps blank lines.
        do
        {
            std::u16string_view line =
                rest.substr(0, fittingLength(rest, width, advanceOf, breakAnywhere, breakLongWords));
            rest.remove_prefix(line.size());
            // Only a line with more of its paragraph to follow is trimmed; the last keeps its
            // trailing white space.
            while (!rest.empty() && !line.empty() && isWhiteSpace(line.back()))
                line.remove_suffix(1);
            wrapped.append(line).push_back(u'\n');
        } while (!rest.empty());
    }
    // At least one line was added, so there is a final newline to drop.
    wrapped.pop_back();
    return wrapped;
}

} // namespace engine
