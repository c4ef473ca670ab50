#include "Entries.h"
#include "data/legacy/Ini.h"
#include "support/ScratchFolder.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace
{
// Each call finds its line or its section by a scan of the whole text, so a walk of every line and every section of a
// megabyte would take hours: the walk takes the first lines and sections only, and the file is still read, edited and
// saved whole.
constexpr int kMostLines = 64;
constexpr std::size_t kMostSections = 16;
constexpr int kMostLinesASection = 16;
} // namespace

// The file is opened, every section it names is read line by line and key by key, a value is written into each and
// the result saved, then read again. Where every line ends in a carriage return and a line feed, the sections found
// stay found (a value may run across a lone line feed, and an edit of it can take a header with it).
void fuzz::iniFile(std::string_view bytes)
{
    static auto* folder = new ScratchFolder;
    const std::string path = folder->write("fuzz.ini", std::string(bytes));

    Ini ini(path.c_str());
    std::vector<std::string> sections;
    const int lines = std::min(ini.GetLines(), kMostLines);
    for (int line = 1; line <= lines && sections.size() < kMostSections; ++line)
    {
        const int start = ini.FindOneLine(line);
        ini.ReadOneLine(line);
        if (start >= 0 && ini.GetData()[start] == '[')
            sections.push_back(ini.ReadText(start + 1));
    }
    char out[32];
    for (const std::string& section : sections)
    {
        const char* name = section.c_str();
        const int block = std::min(ini.GetContinueDataNum(name), kMostLinesASection);
        ini.GotoLastLine(name);
        ini.ReturnLineNum(name);
        for (int line = 0; line <= block + 1; ++line)
        {
            ini.ReadInt(name, line);
            const std::string key = ini.ReadCaption(name, line, out, sizeof out);
            ini.ReadText(name, key.c_str(), out, sizeof out, "fallback");
            ini.ReadInt(name, key.c_str(), -1);
            ini.Write(name, key.c_str(), line);
        }
        ini.Write(name, "fuzz", "value");
    }
    ini.Write("fuzz section", "key", 1);
    ini.AddData(ini.GetLength() / 2, "added", "1");
    ini.Save();

    for (size_t feed = bytes.find('\n'); feed != std::string_view::npos; feed = bytes.find('\n', feed + 1))
    {
        if (feed == 0 || bytes[feed - 1] != '\r')
            return;
    }
    Ini again(path.c_str());
    for (const std::string& section : sections)
    {
        if (again.FindIndex(section.c_str()) < 0)
            std::abort();
    }
}
