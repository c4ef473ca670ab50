/*
 * Implements a text handle that shares its block with its copies until one of them is written to.
 * A handle without a block is the empty text. Appends pass through appendBytes, where Independ
 * first secures an unshared block, while insert, erase and the assignments build a new text and
 * then swap it in. Positions are in characters, so slice and characterIndex walk the bytes from
 * the start to convert them, which takes time in proportion to the text.
 */
#include "core/SSString.h"

#include "core/text/SSBaseString.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace
{
constexpr int kBitsPerFollower = 6;
constexpr unsigned kFollowerMark = 0x80;
constexpr unsigned kFollowerBits = 0x3F;

// Worked for 0x20AC: the follower 0xAC is made first and 0x82 is put before it, the 2 that is left
// fits the lead's room of 0x0F, and the lead byte becomes 0xE2, so the bytes are E2 82 AC.
std::string encodeUtf8(unsigned codePoint)
{
    if (codePoint < 0x80)
        return std::string(1, static_cast<char>(codePoint));

    // Each follower takes six bits of the value, and one bit of room from the lead byte.
    std::string bytes;
    unsigned leadRoom = kFollowerBits;
    do
    {
        bytes.insert(bytes.begin(), static_cast<char>(kFollowerMark | (codePoint & kFollowerBits)));
        codePoint >>= kBitsPerFollower;
        leadRoom >>= 1;
    } while (codePoint > leadRoom);
    return static_cast<char>((~leadRoom << 1) | codePoint) + bytes;
}

// The first character of a stored text that is not empty; 0 when it is malformed.
char16_t decodeUtf8(std::string_view text)
{
    const unsigned size = SSBaseString::GetUTF8CharSize(text[0]);
    unsigned codePoint = static_cast<unsigned char>(text[0]);
    // A lead byte of size 3 keeps its low four bits (0x7F >> 3). A single byte is taken whole, as
    // the same shift would cut off its bit 0x40.
    if (size > 1)
        codePoint &= 0x7Fu >> size;
    for (const unsigned char follower : text.substr(1, size - 1))
    {
        // Append checks lead bytes and sizes but not followers, so a broken one can be stored and
        // shows up here.
        if ((follower & ~kFollowerBits) != kFollowerMark)
            return 0;
        codePoint = codePoint << kBitsPerFollower | (follower & kFollowerBits);
    }
    return static_cast<char16_t>(codePoint);
}

// The bytes that the first `count` characters of a stored text take.
size_t sizeOfCharacters(std::string_view text, unsigned count)
{
    size_t size = 0;
    for (; count > 0 && size < text.size(); --count)
        size += SSBaseString::GetUTF8CharSize(text[size]);
    return size;
}

std::string_view boundedText(const char* text, unsigned bytes)
{
    return text ? std::string_view(text, strnlen(text, bytes)) : std::string_view();
}

SSString shiftLetters(std::string text, char fromA, char toA)
{
    constexpr int kLetters = 26;
    for (char& byte : text)
    {
        if (byte >= fromA && byte < fromA + kLetters)
            byte = static_cast<char>(byte - fromA + toA);
    }
    return text;
}
} // namespace

SSString::SSString(const SSString& other) : m_block(other.m_block)
{
    if (m_block)
        m_block->retain();
}

SSString::SSString(const char* text, unsigned bytes) : SSString(boundedText(text, bytes)) {}

SSString::SSString(const std::string& text) : SSString(std::string_view(text)) {}

SSString::SSString(std::string_view text)
{
    appendBytes(text);
}

SSString::SSString(const char16_t* text, unsigned count)
{
    for (unsigned i = 0; text && i < count && text[i] != 0; ++i)
        appendBytes(encodeUtf8(text[i]));
}

SSString::SSString(const SSString& other, unsigned pos, unsigned count) : SSString(other.substr(pos, count)) {}

SSString& SSString::operator=(const SSString& other)
{
    // The copy raises the block's count before the old block is let go, so assigning a text to
    // itself keeps its block alive.
    return *this = SSString(other);
}

SSString& SSString::operator=(SSString&& other) noexcept
{
    SSString(std::move(other)).swap(*this);
    return *this;
}

SSString& SSString::operator=(const char* text)
{
    // The new text is built before the old block is released, so `text` may point into this text's
    // own bytes.
    return *this = SSString(text);
}

SSString& SSString::operator=(const std::string& text)
{
    return *this = SSString(text);
}

SSString& SSString::operator=(const char16_t* text)
{
    return *this = SSString(text);
}

SSString& SSString::operator=(int number)
{
    return *this = fromInteger(number);
}

SSString& SSString::assign(const SSString& other)
{
    return *this = other;
}

SSString& SSString::assign(const char* text, unsigned bytes)
{
    return *this = SSString(text, bytes);
}

SSString& SSString::assign(const SSString& other, unsigned pos, unsigned count)
{
    return *this = other.substr(pos, count);
}

void SSString::clear()
{
    if (m_block)
        std::exchange(m_block, nullptr)->release();
}

const char* SSString::c_str() const
{
    return m_block ? m_block->data() : "";
}

unsigned SSString::size() const
{
    return m_block ? m_block->size() : 0;
}

unsigned SSString::length() const
{
    return m_block ? m_block->length() : 0;
}

char16_t SSString::at(unsigned index) const
{
    return index < length() ? decodeUtf8(slice(index, 1)) : 0;
}

unsigned SSString::getHashCode() const
{
    constexpr unsigned kMultiplier = 19938;
    unsigned hash = 0;
    // Unsigned arithmetic wraps round for long texts. "ab" gives 97 * 19938 + 98 = 1934084, and
    // the empty text 0.
    for (const unsigned char byte : view())
        hash = hash * kMultiplier + byte;
    return hash;
}

const char16_t* SSString::c_wstr(unsigned count) const
{
    // One buffer serves the calls on all texts, so the result lasts only until the next call,
    // whichever text makes it.
    static std::u16string units;
    units.clear();
    for (std::string_view rest = slice(0, count); !rest.empty(); rest.remove_prefix(sizeOfCharacters(rest, 1)))
        units += decodeUtf8(rest);
    return units.c_str();
}

int SSString::compare(const char* text, unsigned bytes) const
{
    return compare(SSString(text, bytes));
}

int SSString::compare(unsigned pos, unsigned count, const SSString& other, unsigned otherPos, unsigned otherCount) const
{
    const unsigned bytes = std::max(count, otherCount);
    return slice(pos).substr(0, bytes).compare(other.slice(otherPos).substr(0, bytes));
}

int SSString::compare(unsigned, unsigned, const char* text, unsigned bytes) const
{
    return compare(text, bytes);
}

int SSString::find(const SSString& needle, unsigned start) const
{
    if (needle.empty())
        return kNotFound;
    // Searches bytes and turns the offset back into characters: "a" in "éa" is found at byte 2 and
    // reported as 1. A start past the end finds nothing.
    return characterIndex(view().find(needle.view(), sizeOfCharacters(view(), start)));
}

int SSString::find(const char* needle, unsigned start, unsigned bytes) const
{
    return find(SSString(needle, bytes), start);
}

int SSString::find(char16_t character, unsigned start) const
{
    return find(SSString(&character, 1), start);
}

int SSString::rfind(const SSString& needle, unsigned start) const
{
    // The last match in the whole text is looked up first; `start` is a lower bound, so that match
    // counts only if it begins there or later. With no match, npos passes the test and becomes
    // kNotFound in characterIndex.
    const size_t offset = view().rfind(needle.view());
    if (needle.empty() || offset < sizeOfCharacters(view(), start))
        return kNotFound;
    return characterIndex(offset);
}

int SSString::rfind(const char* needle, unsigned start, unsigned bytes) const
{
    return rfind(SSString(needle, bytes), start);
}

int SSString::rfind(char16_t character, unsigned start) const
{
    return rfind(SSString(&character, 1), start);
}

bool SSString::beginsWith(const SSString& prefix, bool caseSensitive) const
{
    return caseSensitive ? view().starts_with(prefix.view()) : getLower().beginsWith(prefix.getLower());
}

bool SSString::endsWith(const SSString& suffix, bool caseSensitive) const
{
    return caseSensitive ? view().ends_with(suffix.view()) : getLower().endsWith(suffix.getLower());
}

SSString& SSString::append(const SSString& other)
{
    return appendBytes(other.view());
}

SSString& SSString::append(const char* text, unsigned bytes)
{
    return appendBytes(boundedText(text, bytes));
}

SSString& SSString::append(const SSString& other, unsigned pos, unsigned bytes)
{
    // `pos` counts characters and `bytes` bytes. A bound that falls inside a character loses it in
    // Append: two bytes of "aé" add just "a".
    return appendBytes(other.slice(pos).substr(0, bytes));
}

SSString& SSString::append(int codePoint)
{
    // Zero encodes to a zero byte, at which Append stops, so like a negative value it adds
    // nothing.
    return codePoint < 0 ? *this : appendBytes(encodeUtf8(codePoint));
}

SSString& SSString::insert(unsigned pos, const SSString& other)
{
    // The pieces are joined before the assignment, so `other` may be this text; a position past
    // the end appends.
    return *this = substr(0, pos) + other + substr(pos);
}

SSString& SSString::insert(unsigned pos, const SSString& other, unsigned otherPos, unsigned count)
{
    return insert(pos, other.substr(otherPos, count));
}

SSString& SSString::insert(unsigned pos, const char* text, unsigned bytes)
{
    return insert(pos, SSString(text, bytes));
}

SSString& SSString::erase(unsigned pos, unsigned count)
{
    // Cutting the tail with a second substr avoids the sum pos + count, which could wrap round.
    // Erasing 2 at 1 from "abcdef" joins "a" and "def".
    return *this = substr(0, pos) + substr(pos).substr(count);
}

SSString SSString::operator*(unsigned times) const
{
    SSString repeated;
    for (unsigned i = 0; i < times && !empty(); ++i)
        repeated += *this;
    return repeated;
}

SSString SSString::substr(unsigned pos, unsigned count) const
{
    return pos == 0 && count >= length() ? *this : SSString(slice(pos, count));
}

SSString SSString::getLower() const
{
    return shiftLetters(str(), 'A', 'a');
}

SSString SSString::getUpper() const
{
    return shiftLetters(str(), 'a', 'A');
}

SSString SSString::strip(int byte) const
{
    const std::string unwanted = byte == kWhiteSpace ? "\t\n\r " : std::string(1, static_cast<char>(byte));
    const size_t first = view().find_first_not_of(unwanted);
    // Nothing but unwanted bytes, or no bytes; past this point the search from the end must find
    // one.
    if (first == std::string_view::npos)
        return {};
    return SSString(view().substr(first, view().find_last_not_of(unwanted) + 1 - first));
}

SSString SSString::replace(const SSString& from, const SSString& to, bool all) const
{
    if (from.empty())
        return *this;

    SSString result;
    std::string_view rest = view();
    // The search goes on behind the match in the source and not in the result, so replacing "a" by
    // "aa" in "aba" ends, with "aabaa".
    for (size_t match = rest.find(from.view()); match != std::string_view::npos; match = rest.find(from.view()))
    {
        result.appendBytes(rest.substr(0, match)).append(to);
        rest.remove_prefix(match + from.size());
        if (!all)
            break;
    }
    return result.appendBytes(rest);
}

int SSString::toInteger() const
{
    // Out-of-range numbers stick to the nearest limit: "3000000000" gives 2147483647. Text without
    // a leading number gives 0.
    return static_cast<int>(std::clamp<long long>(toInteger64(), INT_MIN, INT_MAX));
}

long long SSString::toInteger64() const
{
    return std::strtoll(c_str(), nullptr, 10);
}

unsigned SSString::toLongFormRadix(int radix) const
{
    const long long number = std::strtoll(c_str(), nullptr, radix);
    constexpr long long kLargest = UINT_MAX;
    // Negative numbers down to -4294967295 wrap round, so "-1" gives 4294967295; a number beyond
    // that magnitude gives the same largest value.
    return static_cast<unsigned>(number > kLargest || number < -kLargest ? kLargest : number);
}

double SSString::toDouble() const
{
    return std::strtod(c_str(), nullptr);
}

SSString SSString::fromInteger(int number)
{
    return std::to_string(number);
}

SSString SSString::fromUInteger(unsigned number)
{
    return std::to_string(number);
}

SSString SSString::fromInteger64(long long number)
{
    return std::to_string(number);
}

SSString SSString::fromUInteger64(unsigned long long number)
{
    return std::to_string(number);
}

void SSString::splitTo(const std::function<void(const SSString&)>& onPiece, char separator, int maxSplits) const
{
    if (empty())
        return;

    const SSString whole = *this; // The callback may change this text.
    std::string_view rest = whole.view();
    for (size_t end = rest.find(separator); end != std::string_view::npos; end = rest.find(separator))
    {
        onPiece(SSString(rest.substr(0, end)));
        rest.remove_prefix(end + 1);
        // With 1, "a,b,c" gives "a" and "b,c"; 0 steps past zero and sets no limit. A closing
        // separator leaves an empty last piece, whereas an empty text gives none.
        if (--maxSplits == 0)
            break;
    }
    onPiece(SSString(rest));
}

void SSString::splitTo(std::vector<SSString>& pieces, char separator, int maxSplits) const
{
    splitTo([&](const SSString& piece) { pieces.push_back(piece); }, separator, maxSplits);
}

void SSString::splitTo(std::vector<int>& numbers, char separator, int maxSplits) const
{
    // Adds to what the list holds; an empty piece counts as 0, so "1,,2" adds 1, 0 and 2.
    splitTo([&](const SSString& piece) { numbers.push_back(piece.toInteger()); }, separator, maxSplits);
}

SSString& SSString::appendBytes(std::string_view bytes)
{
    // `bytes` may lie in this text's own block: Independ leaves that block only when it is shared,
    // and then another holder keeps it alive.
    if (!bytes.empty())
    {
        Independ();
        m_block->Append(bytes);
    }
    return *this;
}

std::string_view SSString::slice(unsigned pos, unsigned count) const
{
    const std::string_view rest = view().substr(sizeOfCharacters(view(), pos));
    return rest.substr(0, sizeOfCharacters(rest, count));
}

int SSString::characterIndex(size_t byteOffset) const
{
    if (byteOffset == std::string_view::npos)
        return kNotFound;
    int index = 0;
    for (size_t offset = 0; offset < byteOffset; offset += SSBaseString::GetUTF8CharSize(c_str()[offset]))
        ++index;
    return index;
}

// Gives this handle a block of its own to write to.
void SSString::Independ()
{
    if (m_block && !m_block->isShared())
        return;
    // The old bytes are copied before clear gives up this handle's share of them; with no block
    // yet, the copy is of the empty text.
    SSBaseString* const own = SSBaseString::acquire();
    own->Append(view());
    clear();
    m_block = own;
}

SSString operator+(const SSString& left, const SSString& right)
{
    return left.empty() ? right : SSString(left).append(right);
}

SSString operator+(const SSString& left, const char* right)
{
    return SSString(left) += right;
}

SSString operator+(const char* left, const SSString& right)
{
    return SSString(left) + right;
}

SSString operator+(const SSString& left, int right)
{
    return SSString(left) += right;
}

SSString operator+(int left, const SSString& right)
{
    return SSString::fromInteger(left) + right;
}
