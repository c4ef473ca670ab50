#include "data/legacy/Ini.h"

#include "Engine/io/Files.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace
{
struct FileCloser
{
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

bool isValueStop(char c)
{
    return c == ';' || c == '\t' || c == '\r' || c == ']' || c == '\0';
}

bool isKeyStop(char c)
{
    return c == '=' || c == ';' || c == '\r' || c == '\0';
}

bool endsBlock(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '/';
}

// Copies at most n - 1 bytes and always ends `out` with a zero byte.
char* copyInto(char* out, int n, const char* text, size_t length)
{
    if (!out || n <= 0)
        return out;
    const size_t copied = std::min(length, static_cast<size_t>(n - 1));
    std::memcpy(out, text, copied);
    out[copied] = '\0';
    return out;
}
} // namespace

bool Ini::Open(const char* path)
{
    reset();
    if (!path)
        return false;
    m_fileName.assign(path, strnlen(path, FileNameSize - 1));
    // Unread, the text stays empty: no zero byte is left in it to come before what is added later and be saved.
    // By the path as given, not through the search paths; a file longer than a text may be is not read.
    std::error_code ignored;
    std::optional<std::string> text =
        engine::Files::read(std::filesystem::absolute(path, ignored).string(), engine::Files::Kind::Text);
    if (!text || text->empty())
        return false;
    m_text = std::move(*text);
    InitIndex();
    return !m_text.empty();
}

bool Ini::Save(const char* path) const
{
    const std::string target = path ? path : m_fileName;
    const File file(std::fopen(target.c_str(), "wb"));
    // A short write is a failure, not a saved file.
    return file && std::fwrite(m_text.data(), 1, m_text.size(), file.get()) == m_text.size();
}

void Ini::Close()
{
    m_text.clear();
    m_index.clear();
}

void Ini::reset()
{
    Close();
    m_fileName.clear();
    m_textBuffer[0] = '\0';
    m_lineBuffer[0] = '\0';
}

char Ini::_at(int offset) const
{
    return offset >= 0 && offset < GetLength() ? m_text[static_cast<size_t>(offset)] : '\0';
}

int Ini::_valueLength(int offset) const
{
    int end = offset;
    while (!isValueStop(_at(end)))
        ++end;
    return end - offset;
}

int Ini::_keyLength(int offset) const
{
    int end = offset;
    while (!isKeyStop(_at(end)))
        ++end;
    return end - offset;
}

void Ini::InitIndex()
{
    m_index.clear();
    for (int offset = 0; offset < GetLength(); ++offset)
    {
        if (m_text[static_cast<size_t>(offset)] == '[' &&
            (offset == 0 || m_text[static_cast<size_t>(offset) - 1] == '\n'))
            m_index.push_back(offset + 1);
    }
}

int Ini::FindIndex(const char* section) const
{
    if (!section)
        return -1;
    const size_t wanted = std::strlen(section);
    // A name runs to the first stop, across lone line feeds, so that stop also ends every later name that starts before
    // it: found once, or a text of headers without a stop would be scanned again for each.
    int end = -1;
    for (const int offset : m_index)
    {
        if (end < offset)
            end = offset + _valueLength(offset);
        if (static_cast<size_t>(end - offset) == wanted &&
            m_text.compare(static_cast<size_t>(offset), wanted, section) == 0)
            return offset;
    }
    return -1;
}

int Ini::FindData(int headerOffset, const char* key) const
{
    if (headerOffset < 0 || !key)
        return -1;
    const size_t wanted = std::strlen(key);
    if (wanted >= KeySize)
        return -1;
    // As for the names of sections: the stop that ends one line's key ends that of every later line before it.
    int stop = -1;
    for (int line = GotoNextLine(headerOffset); line < GetLength() && _at(line) != '['; line = GotoNextLine(line))
    {
        if (stop < line)
            stop = line + _keyLength(line);
        const int length = stop - line;
        if (_at(line + length) == '=' && static_cast<size_t>(length) == wanted &&
            m_text.compare(static_cast<size_t>(line), wanted, key) == 0)
            return line + length + 1;
    }
    return -1;
}

const char* Ini::ReadText(int offset)
{
    const int length = offset >= 0 && offset < GetLength() ? _valueLength(offset) : 0;
    return copyInto(m_textBuffer, BufferSize, m_text.c_str() + (length ? offset : 0), static_cast<size_t>(length));
}

char* Ini::ReadText(const char* section, const char* key, char* out, int n)
{
    const int value = FindData(FindIndex(section), key);
    if (value < 0)
        return nullptr;
    const char* text = ReadText(value);
    return copyInto(out, n, text, std::strlen(text));
}

char* Ini::ReadText(const char* section, const char* key, char* out, int n, const char* fallback)
{
    if (FindIndex(section) < 0)
        return copyInto(out, n, fallback ? fallback : "", fallback ? std::strlen(fallback) : 0);
    return ReadText(section, key, out, n);
}

bool Ini::ReadTextIfExist(const char* section, const char* key, char* out, int n)
{
    return ReadText(section, key, out, n) != nullptr;
}

// The offset just after the '=' of the section's line, or -1.
int Ini::_sectionLine(const char* section, int line) const
{
    const int header = FindIndex(section);
    if (header < 0 || line < 0)
        return -1;
    int start = GotoNextLine(header);
    for (int skipped = 0; skipped < line && start < GetLength(); ++skipped)
        start = GotoNextLine(start);
    // Only a carriage return ends the line here: after a lone line feed the '=' of the next line is this one's.
    for (int offset = start; offset < GetLength(); ++offset)
    {
        const char c = _at(offset);
        if (c == '=')
            return offset + 1;
        if (c == '\r')
            break;
    }
    return -1;
}

char* Ini::ReadText(const char* section, int line, char* out, int n)
{
    const int value = _sectionLine(section, line);
    if (value < 0)
        return nullptr;
    const char* text = ReadText(value);
    return copyInto(out, n, text, std::strlen(text));
}

int Ini::ReadInt(const char* section, const char* key)
{
    char value[BufferSize];
    return ReadText(section, key, value, BufferSize) ? std::atoi(value) : 0;
}

int Ini::ReadInt(const char* section, const char* key, int fallback)
{
    char value[BufferSize];
    return ReadText(section, key, value, BufferSize) ? std::atoi(value) : fallback;
}

bool Ini::ReadIntIfExist(const char* section, const char* key, int& out)
{
    char value[BufferSize];
    if (!ReadText(section, key, value, BufferSize))
        return false;
    out = std::atoi(value);
    return true;
}

int Ini::ReadInt(const char* section, int line)
{
    char value[BufferSize];
    return ReadText(section, line, value, BufferSize) ? std::atoi(value) : MissingLineValue;
}

std::string Ini::ReadCaption(const char* section, int line, char* out, int n)
{
    const int header = FindIndex(section);
    if (header < 0 || line < 0)
        return {};
    int start = GotoNextLine(header);
    for (int skipped = 0; skipped < line && start < GetLength(); ++skipped)
        start = GotoNextLine(start);
    std::string caption = ReadDataName(start);
    copyInto(out, n, caption.data(), caption.size());
    return caption;
}

std::string Ini::ReadDataName(int& pos) const
{
    if (pos < 0 || pos >= GetLength())
        return {};
    const int length = _keyLength(pos);
    std::string name = m_text.substr(static_cast<size_t>(pos), static_cast<size_t>(std::min(length, KeySize - 1)));
    if (pos + length < GetLength())
        pos += length + 1;
    return name;
}

int Ini::GotoNextLine(int pos) const
{
    if (pos >= GetLength())
        return pos;
    const size_t feed = m_text.find('\n', static_cast<size_t>(std::max(pos, 0)));
    return feed == std::string::npos ? GetLength() : static_cast<int>(feed) + 1;
}

int Ini::_blockEnd(int headerOffset) const
{
    int line = GotoNextLine(headerOffset);
    // A header also ends the block: otherwise a key added to one section lands among the next one's lines.
    while (line < GetLength() && !endsBlock(_at(line)) && _at(line) != '[')
        line = GotoNextLine(line);
    return line;
}

int Ini::GotoLastLine(const char* section) const
{
    const int header = FindIndex(section);
    return header < 0 ? GetLength() : _blockEnd(header);
}

int Ini::GetContinueDataNum(const char* section) const
{
    const int header = FindIndex(section);
    if (header < 0)
        return 0;
    const int end = _blockEnd(header);
    int count = 0;
    for (int line = GotoNextLine(header); line < end; line = GotoNextLine(line))
        ++count;
    return count;
}

int Ini::GetLines(int n) const
{
    if (n <= 0)
        return 1;
    const auto end = m_text.begin() + std::min(n, GetLength());
    return static_cast<int>(std::count(m_text.begin(), end, '\n')) + 1;
}

int Ini::FindOneLine(int line) const
{
    if (line <= 0 || m_text.empty())
        return -1;
    int start = 0;
    for (int passed = 1; passed < line; ++passed)
    {
        const size_t feed = m_text.find('\n', static_cast<size_t>(start));
        if (feed == std::string::npos)
            return -1;
        start = static_cast<int>(feed) + 1;
    }
    return start;
}

const char* Ini::ReadOneLine(int line)
{
    const int start = FindOneLine(line);
    if (start < 0)
        return nullptr;
    const size_t feed = m_text.find('\n', static_cast<size_t>(start));
    const size_t end = feed == std::string::npos ? m_text.size() : feed;
    return copyInto(m_lineBuffer, BufferSize, m_text.c_str() + start, end - static_cast<size_t>(start));
}

int Ini::ReturnLineNum(const char* section) const
{
    const int header = FindIndex(section);
    return header < 0 ? 0 : GetLines(header) - 1;
}

void Ini::_insert(int offset, const std::string& bytes)
{
    m_text.insert(static_cast<size_t>(std::clamp(offset, 0, GetLength())), bytes);
    InitIndex();
}

int Ini::Write(const char* section, const char* key, const char* value)
{
    if (!section || !key)
        return 1;
    AddIndex(section);
    const int header = FindIndex(section);
    if (FindData(header, key) >= 0)
        return ModityData(header, key, value);
    // At the end of the block's last line (the header's when the block is empty), before its line break.
    const int next = _blockEnd(header);
    int at = next;
    if (_at(next - 1) == '\n')
        at = _at(next - 2) == '\r' ? next - 2 : next - 1;
    _insert(at, std::string("\r\n") + key + "=" + (value ? value : ""));
    return 1;
}

int Ini::Write(const char* section, const char* key, int value)
{
    return Write(section, key, std::to_string(value).c_str());
}

void Ini::AddIndex(const char* section)
{
    if (section && FindIndex(section) < 0)
        _insert(GetLength(), std::string("\r\n[") + section + "]");
}

int Ini::AddData(int pos, const char* key, const char* value)
{
    // Before the line break of pos's own line: inserting after it would fuse the new line with the next one.
    const size_t feed = m_text.find('\n', static_cast<size_t>(std::clamp(pos, 0, GetLength())));
    int at = feed == std::string::npos ? GetLength() : static_cast<int>(feed);
    if (feed != std::string::npos && at > 0 && _at(at - 1) == '\r')
        --at;
    _insert(at, std::string("\r\n") + (key ? key : "") + "=" + (value ? value : ""));
    return 1;
}

int Ini::ModityData(int headerOffset, const char* key, const char* value)
{
    const int offset = FindData(headerOffset, key);
    if (offset >= 0)
    {
        m_text.replace(static_cast<size_t>(offset), static_cast<size_t>(_valueLength(offset)), value ? value : "");
        InitIndex();
    }
    return 1;
}
