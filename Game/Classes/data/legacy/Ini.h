// An INI-style text file held wholly in memory: [section] headers, key=value lines, ';' comments and lines ended by a
// carriage return and a line feed. Values are read by key or by line number within a section; edits change a value in
// place or insert lines, and Save writes every other byte back as it was read.
//
// Offsets are byte positions in the text. Keys are compared exactly, untrimmed; a value runs to the first ';', tab,
// carriage return or ']', so a lone line feed does not end it. Values and lines are read through 1024-byte buffers
// (longer ones are cut to 1023 bytes); a key longer than 63 bytes matches nothing.
#pragma once

#include <string>
#include <vector>

class Ini
{
public:
    static constexpr int MissingLineValue = -99999999;

    Ini() = default;
    explicit Ini(const char* path) { Open(path); }
    virtual ~Ini() = default;

    // False when the file cannot be opened or is empty; the text is then empty.
    bool Open(const char* path);
    // To the path given to Open when `path` is null. False when the file cannot be written whole.
    bool Save(const char* path = nullptr) const;
    void Close();
    void reset();
    const char* GetData() const { return m_text.c_str(); }
    int GetLength() const { return static_cast<int>(m_text.size()); }

    // The offset just after the header's '[', or -1.
    int FindIndex(const char* section) const;
    // The offset just after the key's '=', or -1 when the next header or the end of the text comes first.
    int FindData(int headerOffset, const char* key) const;

    // The value or section name that starts at `offset`.
    const char* ReadText(int offset);
    // These copy at most n - 1 bytes into `out` and end it with a zero byte; they return `out`, or null when the
    // section or key is missing, leaving `out` untouched.
    char* ReadText(const char* section, const char* key, char* out, int n);
    // A missing section copies `fallback`; a missing key still gives null.
    char* ReadText(const char* section, const char* key, char* out, int n, const char* fallback);
    bool ReadTextIfExist(const char* section, const char* key, char* out, int n);
    // Line 0 is the first line after the header; its value is after the first '=' before its carriage return.
    char* ReadText(const char* section, int line, char* out, int n);

    // atoi of the value; 0 when the section or key is missing.
    int ReadInt(const char* section, const char* key);
    int ReadInt(const char* section, const char* key, int fallback);
    bool ReadIntIfExist(const char* section, const char* key, int& out);
    // MissingLineValue when the line holds no '=' before its carriage return.
    int ReadInt(const char* section, int line);

    // The key of the section's line, also copied into `out` as by ReadText.
    std::string ReadCaption(const char* section, int line, char* out, int n);
    // The key that starts at `pos`; pos moves past the '=', ';' or carriage return that ends it.
    std::string ReadDataName(int& pos) const;

    // The offset after the next line feed at or after pos, or the length.
    int GotoNextLine(int pos) const;
    // The offset of the line that ends the section's block, or the length.
    int GotoLastLine(const char* section) const;
    // The number of lines in the section's block: the lines after its header up to an empty, indented or comment
    // line, or the next header.
    int GetContinueDataNum(const char* section) const;
    int GetLines() const { return GetLines(GetLength()); }
    // Line feeds in the first n bytes + 1.
    int GetLines(int n) const;
    // Lines are numbered from 1; -1 when there is no such line.
    int FindOneLine(int line) const;
    // The line's bytes before its line feed, or null when there is no such line.
    const char* ReadOneLine(int line);
    // Line feeds before the header; 0 for a missing section.
    int ReturnLineNum(const char* section) const;
    void InitIndex();

    // Always 1.
    int Write(const char* section, const char* key, const char* value);
    int Write(const char* section, const char* key, int value);
    void AddIndex(const char* section);
    // Inserts "\r\nkey=value" before the line break of the line holding pos.
    int AddData(int pos, const char* key, const char* value);
    // Replaces the key's value, keeping the rest of its line; nothing happens when the key is missing.
    int ModityData(int headerOffset, const char* key, const char* value);

private:
    static constexpr int BufferSize = 1024;
    static constexpr int FileNameSize = 260;
    static constexpr int KeySize = 64;

    char _at(int offset) const;
    int _valueLength(int offset) const;
    int _keyLength(int offset) const;
    int _sectionLine(const char* section, int line) const;
    int _blockEnd(int headerOffset) const;
    void _insert(int offset, const std::string& bytes);

    std::string m_fileName;
    std::string m_text;
    std::vector<int> m_index;
    char m_textBuffer[BufferSize]{};
    char m_lineBuffer[BufferSize]{};
};
