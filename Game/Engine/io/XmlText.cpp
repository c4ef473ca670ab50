#include "Engine/io/XmlText.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <optional>
#include <string>
#include <tinyxml.h>
#include <vector>

namespace
{
constexpr size_t kLongestUtf8Sequence = 4;

// Reads the text the way TinyXML does, so that both agree on where each piece of markup ends: a quote, a '>' or a
// "</" that the parser takes as part of a value, a comment, a character or an unknown tag must not count, nor the
// other way round. Where the parser would stop with an error, nothing after it matters.
class DepthScan
{
public:
    explicit DepthScan(std::string_view text) : m_text(text) {}

    // Stops once deeper than `enough`, or past `mostPieces`.
    int deepest(int enough, size_t mostPieces = std::string_view::npos) const
    {
        int depth = 0;
        int deepest = 0;
        size_t place = 0;
        while (place < m_text.size() && deepest <= enough && m_pieces <= mostPieces)
        {
            if (at(place) != '<')
            {
                // White space alone makes no text.
                const size_t text = skipSpace(place);
                m_pieces += text < m_text.size() && at(text) != '<' ? 1 : 0;
                place = skipCharacters(text, '<');
            }
            else if (startsWith(place, "<?xml", /*anyCase*/ true))
            {
                ++m_pieces;
                place = skipDeclaration(place + 5);
            }
            else if (startsWith(place, "<!--"))
            {
                ++m_pieces;
                place = after(place + 4, "-->");
            }
            else if (startsWith(place, "<![CDATA["))
            {
                ++m_pieces;
                place = after(place + 9, "]]>");
            }
            else if (isNameStart(at(place + 1)))
            {
                bool opens = false;
                int attributes = 0;
                place = skipStartTag(place + 1, opens, attributes);
                m_widest = std::max(m_widest, attributes);
                m_pairs += static_cast<size_t>(attributes) * std::max(attributes - 1, 0) / 2;
                m_pieces += 1 + attributes;
                deepest = std::max(deepest, depth + 1);
                depth += opens ? 1 : 0;
            }
            else
            {
                // An end tag, or what the parser does not know (another "<!" or "<?"): both end at the first '>'.
                // Outside every element an end tag is one of the latter.
                if (at(place + 1) == '/' && depth > 0)
                    --depth;
                else
                    ++m_pieces;
                place = after(place, ">");
            }
        }
        return deepest;
    }

private:
    static bool isSpace(unsigned char c) { return std::isspace(c) || c == '\n' || c == '\r'; }
    // The parser takes every byte past ASCII for a letter.
    static bool isNameStart(unsigned char c) { return c >= 127 || std::isalpha(c) || c == '_'; }
    static bool isNameCharacter(unsigned char c)
    {
        return c >= 127 || std::isalnum(c) || c == '_' || c == '-' || c == '.' || c == ':';
    }

    unsigned char at(size_t place) const { return place < m_text.size() ? m_text[place] : 0; }

    bool startsWith(size_t place, std::string_view prefix, bool anyCase = false) const
    {
        if (m_text.size() - place < prefix.size())
            return false;
        for (size_t i = 0; i < prefix.size(); ++i)
        {
            const unsigned char c = at(place + i);
            if ((anyCase && c < 128 ? std::tolower(c) : c) != static_cast<unsigned char>(prefix[i]))
                return false;
        }
        return true;
    }

    // Just past the first `end` from `place` on, or the end of the text.
    size_t after(size_t place, std::string_view end) const
    {
        const size_t found = m_text.find(end, place);
        return found == std::string_view::npos ? m_text.size() : found + end.size();
    }

    // White space, and the three sequences that the parser also takes for it (the byte order mark among them).
    size_t skipSpace(size_t place) const
    {
        while (place < m_text.size())
        {
            if (at(place) == 0xEF && ((at(place + 1) == 0xBB && at(place + 2) == 0xBF) ||
                                      (at(place + 1) == 0xBF && (at(place + 2) == 0xBE || at(place + 2) == 0xBF))))
                place += 3;
            else if (isSpace(at(place)))
                ++place;
            else
                break;
        }
        return place;
    }

    size_t skipName(size_t place) const
    {
        while (place < m_text.size() && isNameCharacter(at(place)))
            ++place;
        return place;
    }

    // Text or a quoted value, up to `stop`. The parser steps over a whole UTF-8 sequence by its first byte, whatever
    // the bytes after it are.
    size_t skipCharacters(size_t place, unsigned char stop) const
    {
        while (place < m_text.size())
        {
            const unsigned char c = m_text[place];
            if (c == stop)
                break;
            if (c < 0x80 && c != '&')
                ++place;
            else
                place = c == '&' ? skipReference(place) : place + std::max(1, TiXmlBase::utf8ByteTable[c]);
        }
        return std::min(place, m_text.size());
    }

    // The parser reads "&#x" up to the next ';', wherever that is, when the nearest 'x' before it is followed by hex
    // digits only ("&#" the same with the nearest '#' and decimal digits), and steps over all of it. What is found
    // of a ';', or that there is none, is kept for the references after the search began, so that the scan stays
    // linear: the searches cover the text at most once between them.
    size_t skipReference(size_t place) const
    {
        if (at(place + 1) != '#' || at(place + 2) == 0 || (at(place + 2) == 'x' && at(place + 3) == 0))
            return place + 1;
        const bool hex = at(place + 2) == 'x';
        const size_t from = place + (hex ? 3 : 2);
        if (m_reference.searchedFrom > from || (m_reference.end != std::string_view::npos && m_reference.end < from))
        {
            m_reference.searchedFrom = from;
            m_reference.end = m_text.find(';', from);
            if (m_reference.end != std::string_view::npos)
            {
                m_reference.hex = digitsBack(m_reference.end, 'x', [](unsigned char c) { return std::isxdigit(c); });
                m_reference.decimal = digitsBack(m_reference.end, '#', [](unsigned char c) { return std::isdigit(c); });
            }
        }
        if (m_reference.end == std::string_view::npos)
            return place + 1;
        return (hex ? m_reference.hex : m_reference.decimal) ? m_reference.end + 1 : place + 1;
    }

    // Whether the bytes before `end` back to the nearest `mark` are all digits.
    template <typename IsDigit>
    bool digitsBack(size_t end, unsigned char mark, IsDigit isDigit) const
    {
        size_t place = end;
        while (place > 0 && at(place - 1) != mark && isDigit(at(place - 1)))
            --place;
        return place > 0 && at(place - 1) == mark;
    }

    // From a name: the rest of "name = value", with the value quoted or not.
    size_t skipAttribute(size_t place) const
    {
        place = skipSpace(skipName(place));
        if (at(place) != '=')
            return place;
        place = skipSpace(place + 1);
        if (const unsigned char quote = at(place); quote == '"' || quote == '\'')
            return std::min(skipCharacters(place + 1, quote) + 1, m_text.size());
        while (place < m_text.size() && !isSpace(at(place)) && at(place) != '/' && at(place) != '>')
            ++place;
        return place;
    }

    // From the element's name: its attributes up to "/>", or up to '>', which `opens` the element.
    size_t skipStartTag(size_t place, bool& opens, int& attributes) const
    {
        place = skipName(place);
        while (place < m_text.size())
        {
            place = skipSpace(place);
            const unsigned char c = at(place);
            if (c == '/' && at(place + 1) == '>')
                return place + 2;
            if (c == '>')
            {
                opens = true;
                return place + 1;
            }
            attributes += isNameStart(c) ? 1 : 0;
            place = isNameStart(c) ? skipAttribute(place) : place + 1;
        }
        return place;
    }

    // From past "<?xml": the parser reads only the version, encoding and standalone values as values, and steps over
    // anything else up to white space or the closing '>'.
    size_t skipDeclaration(size_t place) const
    {
        while (place < m_text.size())
        {
            if (at(place) == '>')
                return place + 1;
            place = skipSpace(place);
            if (startsWith(place, "version", true) || startsWith(place, "encoding", true) ||
                startsWith(place, "standalone", true))
                place = skipAttribute(place);
            else
            {
                while (place < m_text.size() && at(place) != '>' && !isSpace(at(place)))
                    ++place;
            }
        }
        return place;
    }

public:
    // The most attributes that one element of the text read so far has.
    int widest() const { return m_widest; }
    // The elements, attributes, texts and other nodes that the parser makes of the text read so far.
    size_t pieces() const { return m_pieces; }
    // The pairs of attributes of one element, of all elements of the text read so far: the parser compares each.
    size_t pairs() const { return m_pairs; }

private:
    std::string_view m_text;
    mutable int m_widest = 0;
    mutable size_t m_pieces = 0;
    mutable size_t m_pairs = 0;
    struct Reference
    {
        // Where the last search for a ';' began (none yet: past every place), and what it found.
        size_t searchedFrom = std::string_view::npos;
        size_t end = std::string_view::npos;
        bool hex = false;
        bool decimal = false;
    };
    mutable Reference m_reference;
};
} // namespace

namespace
{
// What a refused document holds as its user data, so that it is told from what the parser reports.
const std::string& refusal(int which)
{
    static const auto* const reasons = new std::vector<std::string>{
        "nested deeper than " + std::to_string(engine::kMostXmlLevels) + " levels",
        "more than " + std::to_string(engine::kMostXmlAttributes) + " attributes on an element",
        "more than " + std::to_string(engine::kMostXmlAttributePairs) + " pairs of attributes that share an element",
        "more than " + std::to_string(engine::kMostXmlPieces) + " elements, attributes and texts"};
    return (*reasons)[which];
}

enum Refusal
{
    kTooDeep,
    kTooWide,
    kTooManyPairs,
    kTooLarge,
    kRefusals
};

const std::string* refusalOf(const TiXmlDocument& document)
{
    for (int which = 0; which < kRefusals; ++which)
    {
        if (document.Error() && document.GetUserData() == &refusal(which))
            return &refusal(which);
    }
    return nullptr;
}
} // namespace

namespace engine
{
namespace
{
// Whether the text is refused, which the document then says.
bool refuse(TiXmlDocument& document, std::string_view text)
{
    document.SetUserData(nullptr);
    const DepthScan scan(text);
    std::optional<Refusal> refused;
    if (scan.deepest(kMostXmlLevels, kMostXmlPieces) > kMostXmlLevels)
        refused = kTooDeep;
    // The parser compares each attribute with all the others of its element before it, so that a megabyte of one
    // element's attributes would hold it for a minute, and a thousand such elements for seconds.
    else if (scan.widest() > kMostXmlAttributes)
        refused = kTooWide;
    else if (scan.pairs() > kMostXmlAttributePairs)
        refused = kTooManyPairs;
    // Each piece takes some 250 bytes of the parser's: 16 MB of empty elements took a gigabyte.
    else if (scan.pieces() > kMostXmlPieces)
        refused = kTooLarge;
    if (refused)
    {
        document.Clear();
        document.ClearError();
        // Errors that the parser itself gives with their place.
        document.SetError(*refused == kTooDeep ? TiXmlBase::TIXML_ERROR : TiXmlBase::TIXML_ERROR_READING_ATTRIBUTES,
                          nullptr, nullptr, TIXML_ENCODING_UTF8);
        document.SetUserData(const_cast<std::string*>(&refusal(*refused)));
        return true;
    }
    return false;
}
} // namespace
} // namespace engine

void engine::parseXml(TiXmlDocument& document, std::string_view text)
{
    text = text.substr(0, text.find('\0'));
    if (refuse(document, text))
        return;
    std::string padded;
    padded.reserve(text.size() + kLongestUtf8Sequence);
    padded.append(text).append(kLongestUtf8Sequence, '\0');
    document.Parse(padded.c_str(), nullptr, TIXML_ENCODING_UTF8);
}

void engine::parseOwnedXml(TiXmlDocument& document, std::string&& text)
{
    if (const std::size_t end = std::string_view(text).find('\0'); end != std::string_view::npos)
        text.erase(end);
    if (refuse(document, text))
    {
        std::string().swap(text);
        return;
    }
    // The padded copy is made before the document is built, and the text goes at once: a string that grows in place
    // takes twice the room it had, beside the document.
    std::string padded;
    padded.reserve(text.size() + kLongestUtf8Sequence);
    padded.append(text).append(kLongestUtf8Sequence, '\0');
    std::string().swap(text);
    document.Parse(padded.c_str(), nullptr, TIXML_ENCODING_UTF8);
}

bool engine::xmlRefused(const TiXmlDocument& document)
{
    return refusalOf(document) != nullptr;
}

std::string engine::xmlErrorText(const TiXmlDocument& document)
{
    if (const std::string* reason = refusalOf(document))
        return *reason;
    const int line = document.ErrorRow();
    return document.ErrorDesc() + (line > 0 ? " in line " + std::to_string(line) : "");
}

int engine::xmlDepth(std::string_view text, int enough)
{
    return DepthScan(text.substr(0, text.find('\0'))).deepest(enough);
}

std::size_t engine::xmlPieces(std::string_view text)
{
    const DepthScan scan(text.substr(0, text.find('\0')));
    scan.deepest(std::numeric_limits<int>::max());
    return scan.pieces();
}
