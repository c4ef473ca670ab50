// The game's text type: a one-word handle on a pooled UTF-8 block that copies share until one of them is edited.
// Positions and lengths count characters, sizes count bytes. Main thread only.
#pragma once

#include <climits>
#include <concepts>
#include <functional>
#include <initializer_list>
#include <list>
#include <string>
#include <string_view>
#include <vector>

class Format_Argument_T;
class SSBaseString;

class SSString
{
public:
    static constexpr unsigned kAll = 0xFFFFFFFF; // As a count: up to the end.
    static constexpr int kNotFound = -1;
    static constexpr int kWhiteSpace = -1; // For strip: tab, line feed, carriage return and space.

    SSString() = default;
    SSString(const SSString& other);
    SSString(SSString&& other) noexcept { swap(other); }
    SSString(const char* text, unsigned bytes = kAll);
    SSString(const std::string& text);
    explicit SSString(std::string_view text);
    explicit SSString(const char16_t* text, unsigned count = kAll);
    SSString(const SSString& other, unsigned pos, unsigned count);
    ~SSString() { clear(); }

    SSString& operator=(const SSString& other);
    SSString& operator=(SSString&& other) noexcept;
    SSString& operator=(const char* text);
    SSString& operator=(const std::string& text);
    SSString& operator=(const char16_t* text);
    SSString& operator=(int number);
    SSString& assign(const SSString& other);
    SSString& assign(const char* text, unsigned bytes);
    SSString& assign(const SSString& other, unsigned pos, unsigned count);
    void swap(SSString& other) noexcept { std::swap(m_block, other.m_block); }
    void clear();

    const char* c_str() const;
    std::string str() const { return std::string(view()); }
    std::string_view view() const { return {c_str(), size()}; }
    unsigned size() const;
    unsigned length() const;
    bool empty() const { return size() == 0; }
    // The low 16 bits of a character's code point; 0 past the end or for a malformed character.
    char16_t at(unsigned index) const;
    char16_t operator[](unsigned index) const { return at(index); }
    unsigned getHashCode() const;
    // Valid until the next call on any text.
    const char16_t* c_wstr(unsigned count = kAll) const;

    bool operator==(const SSString& other) const { return view() == other.view(); }
    bool operator==(const char* text) const { return view() == (text ? text : ""); }
    bool operator<(const SSString& other) const { return compare(other) < 0; }
    bool operator>(const SSString& other) const { return compare(other) > 0; }
    int compare(const SSString& other) const { return view().compare(other.view()); }
    int compare(const char* text, unsigned bytes) const;
    // Compares at most max(count, otherCount) bytes.
    int compare(unsigned pos, unsigned count, const SSString& other, unsigned otherPos, unsigned otherCount) const;
    // Compares the whole of both texts, whatever pos and count say.
    int compare(unsigned pos, unsigned count, const char* text, unsigned bytes) const;

    // The first (find) or last (rfind) match at or after `start`, or kNotFound.
    int find(const SSString& needle, unsigned start = 0) const;
    int find(const char* needle, unsigned start, unsigned bytes) const;
    int find(char16_t character, unsigned start = 0) const;
    int rfind(const SSString& needle, unsigned start = 0) const;
    int rfind(const char* needle, unsigned start, unsigned bytes) const;
    int rfind(char16_t character, unsigned start = 0) const;
    bool beginsWith(const SSString& prefix, bool caseSensitive = true) const;
    bool endsWith(const SSString& suffix, bool caseSensitive = true) const;

    SSString& operator+=(const SSString& other) { return append(other); }
    SSString& operator+=(const char* text) { return append(text, kAll); }
    SSString& operator+=(int number) { return append(fromInteger(number)); }
    SSString& operator+=(char) = delete; // It would append the character's number: use push_back.
    SSString& operator*=(unsigned times) { return *this = *this * times; }
    SSString& append(const SSString& other);
    SSString& append(const char* text, unsigned bytes);
    SSString& append(const SSString& other, unsigned pos, unsigned bytes);
    SSString& append(int codePoint);
    void push_back(int codePoint) { append(codePoint); }
    SSString& insert(unsigned pos, const SSString& other);
    SSString& insert(unsigned pos, const SSString& other, unsigned otherPos, unsigned count);
    SSString& insert(unsigned pos, const char* text, unsigned bytes);
    SSString& erase(unsigned pos, unsigned count = kAll);
    void lower() { *this = getLower(); }
    void upper() { *this = getUpper(); }

    SSString operator*(unsigned times) const;
    SSString substr(unsigned pos, unsigned count = kAll) const;
    SSString getLower() const;
    SSString getUpper() const;
    SSString strip(int byte = kWhiteSpace) const;
    SSString replace(const SSString& from, const SSString& to, bool all = true) const;

    int toInteger() const;
    long long toInteger64() const;
    unsigned toLongFormRadix(int radix) const;
    double toFloat() const { return toDouble(); }
    double toDouble() const;
    static SSString fromInteger(int number);
    static SSString fromUInteger(unsigned number);
    static SSString fromInteger64(long long number);
    static SSString fromUInteger64(unsigned long long number);

    // The empty text has no pieces; "a,b," has three. The vectors are appended to.
    void splitTo(const std::function<void(const SSString&)>& onPiece, char separator, int maxSplits = INT_MAX) const;
    void splitTo(std::vector<SSString>& pieces, char separator, int maxSplits = INT_MAX) const;
    void splitTo(std::vector<int>& numbers, char separator, int maxSplits = INT_MAX) const;

    // Argument n fills the first "{n}"; then named placeholders are filled from their sources (core/TextSources.h) and
    // numbered ones that are left disappear.
    template <std::convertible_to<Format_Argument_T>... Args>
    SSString format(const Args&... arguments) const
    {
        return formatAll({arguments...});
    }
    SSString format(const std::list<Format_Argument_T>& arguments) const;
    SSString format(const std::vector<SSString>& arguments) const;

    template <class... Args>
    static SSString fromFormat(const SSString& pattern, const Args&... arguments)
    {
        return pattern.format(arguments...);
    }

    // Fills the first placeholder of that number and leaves all others.
    SSString format_helper(int number, const Format_Argument_T& argument) const;

private:
    SSString formatAll(std::initializer_list<Format_Argument_T> arguments) const;
    SSString& appendBytes(std::string_view bytes);
    // The bytes of `count` characters from character `pos` on.
    std::string_view slice(unsigned pos, unsigned count = kAll) const;
    int characterIndex(size_t byteOffset) const;
    void Independ();

    SSBaseString* m_block = nullptr;
};

SSString operator+(const SSString& left, const SSString& right);
SSString operator+(const SSString& left, const char* right);
SSString operator+(const char* left, const SSString& right);
SSString operator+(const SSString& left, int right);
SSString operator+(int left, const SSString& right);

// One argument of SSString::format: a whole number, a float (shown with two significant digits) or a text.
class Format_Argument_T
{
public:
    Format_Argument_T(int number) : m_text(SSString::fromInteger(number)) {}
    Format_Argument_T(unsigned number) : m_text(SSString::fromUInteger(number)) {}
    Format_Argument_T(long number) : m_text(SSString::fromInteger64(number)) {}
    Format_Argument_T(unsigned long number) : m_text(SSString::fromUInteger64(number)) {}
    Format_Argument_T(long long number) : m_text(SSString::fromInteger64(number)) {}
    Format_Argument_T(unsigned long long number) : m_text(SSString::fromUInteger64(number)) {}
    Format_Argument_T(double number);
    Format_Argument_T(const SSString& text) : m_text(text) {}
    Format_Argument_T(const char* text) : m_text(text) {}
    Format_Argument_T(const std::string& text) : m_text(text) {}

    const SSString& toString() const { return m_text; }

private:
    SSString m_text;
};
