/*
 * Checks Ini, which holds a file's text as one block and finds sections, keys and lines in it by
 * byte position. Reads go from a section's position to a key or to a line number within the
 * section. Writes edit the block in place and leave the bytes around the value as they were, and
 * Save puts the block into a file. Positions point into the present text, so an edit shifts those
 * behind it and they have to be looked up again. The exact strings matter here: carriage returns,
 * lone line feeds and unterminated last lines each change the result.
 */
#include "data/legacy/Ini.h"
#include "support/CostGrowth.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

namespace
{
// An Ini over exactly these bytes, read from a file as the game would.
class IniTest : public testing::Test
{
protected:
    // Opening an empty file reports false, hence the comparison with the bytes. The tests call
    // this repeatedly on one Ini, so opening must also replace what was held before.
    Ini& open(const std::string& bytes)
    {
        EXPECT_EQ(m_ini.Open(m_folder.write("file.ini", bytes).c_str()), !bytes.empty());
        return m_ini;
    }

    // Built from the length and not up to the first zero byte, so the comparison covers everything
    // held.
    std::string text() const { return std::string(m_ini.GetData(), static_cast<size_t>(m_ini.GetLength())); }

    static std::string readFile(const std::string& path)
    {
        // Binary mode keeps the carriage returns that the round trip has to prove.
        std::ostringstream bytes;
        bytes << std::ifstream(path, std::ios::binary).rdbuf();
        return bytes.str();
    }

    ScratchFolder m_folder;
    Ini m_ini;
};

// One lookup and its outcome; where value is null, the caller's buffer must also stay as it was.
struct ValueCase
{
    const char* bytes;
    const char* section;
    const char* key;
    const char* value; // null: not found
};

TEST_F(IniTest, ValuesAreReadByKey)
{
    const std::string longValue(2000, 'v');
    // A key of 100 characters is not found even when spelled out in full; LinesAndSections shows
    // names being read up to 63 characters.
    const std::string longKey(100, 'k');
    const std::string longValueFile = "[a]\r\nk=" + longValue + "\r\n";
    const std::string longKeyFile = "[a]\r\n" + longKey + "=1\r\n";
    const ValueCase cases[] = {
        {"[a]\r\nk=1;note\r\n", "a", "k", "1"},
        {"[a]\r\nk=1\r\n\r\n[b]\r\nk=2\r\n", "b", "k", "2"},
        {"[a]\r\nkey = 1\r\n", "a", "key ", " 1"}, // nothing is trimmed
        {"[a]\r\nkey = 1\r\n", "a", "key", nullptr},
        {"[a]\r\nK=1\r\n", "a", "k", nullptr}, // case matters
        {"[a]\r\nk=x\ty\r\n", "a", "k", "x"},
        {"[a]\r\nk=x]y\r\n", "a", "k", "x"},
        {"[a]\nk=1\nj=2\n", "a", "k", "1\nj=2\n"}, // a lone line feed does not end a value
        {"[a]\r\nk=5", "a", "k", "5"},             // unterminated last line
        {"[a]\r\nk=", "a", "k", ""},
        {"[a]\r\n;k=1\r\n", "a", "k", nullptr},
        {"[a]\r\nj=1\r\n[b]\r\nk=2\r\n", "a", "k", nullptr}, // the next header ends the search
        {"k=1\r\n", "a", "k", nullptr},                      // no section at all
        {"[a]\r\nk=[b]\r\n[c]\r\n", "b", "k", nullptr},      // a '[' inside a line starts no section
        {"[a\r\nk=1\r\n", "a", "k", "1"},                    // a header without ']'
        {"[a;note]\r\nk=1\r\n", "a", "k", "1"},
        {"[a]\r\n", "a", "k", nullptr},
        {"[a]", "a", "k", nullptr},
        {longKeyFile.c_str(), "a", longKey.c_str(), nullptr},
    };
    for (const ValueCase& c : cases)
    {
        SCOPED_TRACE(testing::PrintToString(std::string(c.bytes)));
        open(c.bytes);
        // The text is put in afresh for each case, so that a failed lookup that wrote to the
        // buffer would show.
        char out[64] = "untouched";
        const char* read = m_ini.ReadText(c.section, c.key, out, sizeof out);
        if (c.value)
        {
            // A successful read returns the very buffer it was given.
            ASSERT_EQ(read, out);
            EXPECT_STREQ(out, c.value);
        }
        else
        {
            EXPECT_EQ(read, nullptr);
            EXPECT_STREQ(out, "untouched");
        }
    }

    open(longValueFile);
    // Without a buffer of the caller's, a value is cut to 1023 characters.
    EXPECT_EQ(std::string(m_ini.ReadText(m_ini.FindData(m_ini.FindIndex("a"), "k"))), longValue.substr(0, 1023));
    char small[4] = "abc";
    // The size includes the terminator: 4 bytes hold three letters.
    EXPECT_STREQ(m_ini.ReadText("a", "k", small, sizeof small), "vvv");
}

TEST_F(IniTest, IntegersDefaultsAndLineNumbers)
{
    open("[a]\r\nk=1;note\r\nn=-7x\r\nw=word\r\n\r\n[b]\r\ncaption=3\r\nnoequals\r\n");
    EXPECT_EQ(m_ini.ReadInt("a", "k"), 1);
    // Digits are read up to the first other character, and a value without any gives 0. The
    // default stands in for an absent key or section, not for an unreadable value.
    EXPECT_EQ(m_ini.ReadInt("a", "n"), -7);
    EXPECT_EQ(m_ini.ReadInt("a", "w"), 0);
    EXPECT_EQ(m_ini.ReadInt("a", "none"), 0);
    EXPECT_EQ(m_ini.ReadInt("a", "none", 9), 9);
    EXPECT_EQ(m_ini.ReadInt("c", "k", 9), 9);
    EXPECT_EQ(m_ini.ReadInt("a", "k", 9), 1);
    int out = 4;
    EXPECT_FALSE(m_ini.ReadIntIfExist("a", "none", out));
    EXPECT_EQ(out, 4);
    EXPECT_TRUE(m_ini.ReadIntIfExist("a", "n", out));
    EXPECT_EQ(out, -7);

    char text[16] = "untouched";
    // The fallback is for a section that is absent. If the section is there and just the key is
    // missing, the result is null and the buffer is not touched.
    EXPECT_STREQ(m_ini.ReadText("c", "k", text, sizeof text, "fallback"), "fallback");
    // Filled again, so that the check below does not depend on what the call above left in the
    // buffer.
    strcpy(text, "untouched");
    EXPECT_EQ(m_ini.ReadText("a", "none", text, sizeof text, "fallback"), nullptr);
    EXPECT_STREQ(text, "untouched");
    EXPECT_FALSE(m_ini.ReadTextIfExist("a", "none", text, sizeof text));
    EXPECT_TRUE(m_ini.ReadTextIfExist("a", "w", text, sizeof text));
    EXPECT_STREQ(text, "word");

    // The same ReadInt also takes a line number within the section, counted from 0 after the
    // header.
    EXPECT_EQ(m_ini.ReadInt("a", 0), 1);
    EXPECT_EQ(m_ini.ReadInt("a", 1), -7);
    EXPECT_EQ(m_ini.ReadInt("b", 0), 3);
    // "noequals" has no '=' and so no value. Numbers outside the section, negative ones and
    // unknown sections give the same marker.
    EXPECT_EQ(m_ini.ReadInt("b", 1), Ini::MissingLineValue);
    EXPECT_EQ(m_ini.ReadInt("b", 3), Ini::MissingLineValue);
    EXPECT_EQ(m_ini.ReadInt("c", 0), Ini::MissingLineValue);
    EXPECT_EQ(m_ini.ReadInt("b", -1), Ini::MissingLineValue);
    EXPECT_STREQ(m_ini.ReadText("a", 2, text, sizeof text), "word");

    EXPECT_EQ(m_ini.ReadCaption("b", 0, text, sizeof text), "caption");
    EXPECT_STREQ(text, "caption");
    // The returned name is whole even though the buffer of 4 takes only "noe".
    EXPECT_EQ(m_ini.ReadCaption("b", 1, text, 4), "noequals");
    EXPECT_STREQ(text, "noe");
}

TEST_F(IniTest, LinesAndSections)
{
    open("[a]\r\nk=1\r\nj=2\r\n\r\n[b]\r\nx=1\r\n;comment\r\ny=2\r\n[c]");
    EXPECT_EQ(m_ini.GetLines(), 9);
    EXPECT_EQ(m_ini.GetLines(0), 1);
    // With a position, the count covers the lines up to and including the one that holds it: byte
    // 6 lies in "k=1", the second line.
    EXPECT_EQ(m_ini.GetLines(6), 2);
    EXPECT_EQ(m_ini.GetLines(100000), 9);
    EXPECT_EQ(m_ini.ReturnLineNum("a"), 0);
    EXPECT_EQ(m_ini.ReturnLineNum("b"), 4);
    EXPECT_EQ(m_ini.ReturnLineNum("c"), 8);
    // Line numbers start at 0 here, so an unknown section looks just like one on the first line.
    // FindIndex tells them apart: it gives -1 for an unknown name and otherwise the position just
    // after the '['.
    EXPECT_EQ(m_ini.ReturnLineNum("d"), 0);
    EXPECT_EQ(m_ini.FindIndex("a"), 1);
    EXPECT_EQ(m_ini.FindIndex("d"), -1);

    EXPECT_EQ(m_ini.GetContinueDataNum("a"), 2);
    EXPECT_EQ(m_ini.GetContinueDataNum("b"), 3); // a ';' line does not end the block
    EXPECT_EQ(m_ini.GetContinueDataNum("c"), 0);
    EXPECT_EQ(m_ini.GetContinueDataNum("d"), 0);
    EXPECT_EQ(m_ini.GotoLastLine("a"), 15);
    EXPECT_EQ(m_ini.GotoLastLine("c"), m_ini.GetLength());

    EXPECT_EQ(m_ini.FindOneLine(0), -1);
    // FindOneLine and ReadOneLine count from 1, unlike the numbers within a section.
    EXPECT_EQ(m_ini.FindOneLine(1), 0);
    EXPECT_EQ(m_ini.FindOneLine(2), 5);
    EXPECT_EQ(m_ini.FindOneLine(10), -1);
    // The line feed is dropped, but the carriage return stays in the text.
    EXPECT_STREQ(m_ini.ReadOneLine(2), "k=1\r");
    EXPECT_STREQ(m_ini.ReadOneLine(9), "[c]");
    EXPECT_EQ(m_ini.ReadOneLine(10), nullptr);
    EXPECT_EQ(m_ini.GotoNextLine(0), 5);
    EXPECT_EQ(m_ini.GotoNextLine(m_ini.GetLength() + 3), m_ini.GetLength() + 3);

    int pos = 5;
    EXPECT_EQ(m_ini.ReadDataName(pos), "k");
    // The position moves past the '=' to the value, from 5 to 7. Where no '=' follows, as in the
    // "c]" below, it stays put.
    EXPECT_EQ(pos, 7);
    pos = m_ini.GetLength() - 2;
    EXPECT_EQ(m_ini.ReadDataName(pos), "c]");
    EXPECT_EQ(pos, m_ini.GetLength() - 2);

    open("[a]\r\nk=1\r\n// note\r\nj=2\r\n");
    // Unlike a ';' line, a line starting with "//" ends the block, so j is not counted and the
    // last line is at 10, where the note starts.
    EXPECT_EQ(m_ini.GetContinueDataNum("a"), 1);
    EXPECT_EQ(m_ini.GotoLastLine("a"), 10);

    const std::string longLine(1500, 'x');
    open("[a]\r\n" + longLine);
    EXPECT_EQ(std::string(m_ini.ReadOneLine(2)), longLine.substr(0, 1023));
    int start = 5;
    EXPECT_EQ(m_ini.ReadDataName(start).size(), 63u);
}

// A lone line feed ends neither a key nor a section's name, so each of a megabyte of such lines holds a key or a name
// that runs on to the end: a lookup still costs one pass over the text, not one a line, and twice the lines cost twice
// as much.
TEST_F(IniTest, AMegabyteOfLinesWithoutAStopIsSearchedInOnePass)
{
    // Half a million lines for the single run and a million for the doubled one.
    constexpr int kLines = 1 << 19;
    const CostGrowth keys = growthWhenDoubled([this](int times) {
        // The file is written before the measured lambda is handed back, so its cost stays out of
        // the comparison.
        const std::string path = m_folder.write("keys.ini", "[a]\r\n" + std::string(times * kLines, '\n') + "k=5\r\n");
        return [this, path] {
            ASSERT_TRUE(m_ini.Open(path.c_str()));
            EXPECT_EQ(m_ini.ReadInt("a", "k"), 5);
            // The missing key forces a search through to the end of the text.
            EXPECT_EQ(m_ini.ReadInt("a", "missing", -1), -1);
        };
    });
    // Work in proportion to the text grows about twofold when the text doubles, work with its
    // square about fourfold; 3 lies between them.
    EXPECT_LT(keys.factor(), 3) << keys;

    const CostGrowth names = growthWhenDoubled([this](int times) {
        std::string headers;
        // A header line takes two bytes, hence half as many lines for the same amount of text.
        for (int line = 0; line < times * kLines / 2; ++line)
            headers += "[\n";
        const std::string path = m_folder.write("names.ini", headers + "[b]\r\nk=7\r\n");
        return [this, path] {
            ASSERT_TRUE(m_ini.Open(path.c_str()));
            EXPECT_EQ(m_ini.ReadInt("b", "k"), 7);
            EXPECT_EQ(m_ini.FindIndex("c"), -1);
        };
    });
    EXPECT_LT(names.factor(), 3) << names;
}

// A file before and after one write; after is the complete text, so a byte changed elsewhere fails
// the case.
struct WriteCase
{
    const char* before;
    const char* section;
    const char* key;
    const char* value;
    const char* after;
};

TEST_F(IniTest, WritesKeepEveryOtherByte)
{
    // A new value replaces the old one up to the ';' and leaves the note. A new key goes behind
    // the section's last data line, ahead of any blank line, or right after the header if there is
    // none. A new section goes to the end after a blank line, and no line break follows its key.
    const WriteCase cases[] = {
        {"[a]\r\nk=1;note\r\n", "a", "k", "22", "[a]\r\nk=22;note\r\n"},
        {"[a]\r\nk=1;note\r\n", "b", "x", "5", "[a]\r\nk=1;note\r\n\r\n[b]\r\nx=5"},
        {"[a]\r\nk=1\r\n\r\n[b]\r\nm=2\r\n", "a", "j", "3", "[a]\r\nk=1\r\nj=3\r\n\r\n[b]\r\nm=2\r\n"},
        {"[a]\r\nk=1\r\n[b]\r\nm=2", "a", "j", "3", "[a]\r\nk=1\r\nj=3\r\n[b]\r\nm=2"},
        {"[a]\r\nk=1", "a", "j", "3", "[a]\r\nk=1\r\nj=3"},
        {"[a]\r\n\r\n; trailing\r\n", "a", "j", "3", "[a]\r\nj=3\r\n\r\n; trailing\r\n"},
        {"[a]\r\nk=long value;c\r\n", "a", "k", "", "[a]\r\nk=;c\r\n"},
        {"[a]\r\nk=1\r\n[b]\r\nk=1\r\n", "b", "k", "2", "[a]\r\nk=1\r\n[b]\r\nk=2\r\n"},
        {"", "a", "k", "1", "\r\n[a]\r\nk=1"},
    };
    for (const WriteCase& c : cases)
    {
        SCOPED_TRACE(testing::PrintToString(std::string(c.before)));
        open(c.before);
        EXPECT_EQ(m_ini.Write(c.section, c.key, c.value), 1);
        EXPECT_EQ(text(), c.after);
        char out[16];
        EXPECT_STREQ(m_ini.ReadText(c.section, c.key, out, sizeof out), c.value);
    }

    open("[a]\r\nk=1;note\r\n");
    m_ini.Write("b", "x", 5);
    // This write makes section a longer and pushes b, added just before, further back; b must
    // still be found afterwards.
    m_ini.Write("a", "k", -3);
    EXPECT_EQ(text(), "[a]\r\nk=-3;note\r\n\r\n[b]\r\nx=5");
    EXPECT_EQ(m_ini.ReadInt("b", "x"), 5);
}

TEST_F(IniTest, InsertionsAndReplacements)
{
    open("a=1\r\nb=2");
    // The new line goes after the line that holds the position, not at the position itself.
    EXPECT_EQ(m_ini.AddData(0, "c", "3"), 1);
    EXPECT_EQ(text(), "a=1\r\nc=3\r\nb=2");
    // The last line has no line break, so one is put in before the new data.
    m_ini.AddData(m_ini.GetLength() - 1, "d", "4");
    EXPECT_EQ(text(), "a=1\r\nc=3\r\nb=2\r\nd=4");

    open("[a]\r\nk=1\r\n");
    m_ini.AddIndex("a");
    EXPECT_EQ(text(), "[a]\r\nk=1\r\n");
    m_ini.AddIndex("b");
    EXPECT_EQ(text(), "[a]\r\nk=1\r\n\r\n[b]");
    EXPECT_EQ(m_ini.FindIndex("b"), 13);
    // A key that does not exist is not added, in contrast to Write.
    m_ini.ModityData(m_ini.FindIndex("a"), "none", "x");
    m_ini.ModityData(m_ini.FindIndex("a"), "k", "100");
    EXPECT_EQ(text(), "[a]\r\nk=100\r\n\r\n[b]");
    // Going from 1 to 100 adds two bytes, so the position of b moves from 13 to 15.
    EXPECT_EQ(m_ini.FindIndex("b"), 15);
}

TEST_F(IniTest, OpenAndSaveRoundTrip)
{
    const std::string bytes = "; header comment\r\n[a]\r\nk=1 ; keep\r\n\r\n[b]\nx=2\n";
    const std::string path = m_folder.write("game.ini", bytes);
    Ini ini(path.c_str());
    ini.Write("a", "k", "7");
    // Without a path, Save writes back to the file that was opened.
    EXPECT_TRUE(ini.Save());
    // The space before the ';' belonged to the old value and goes with it, while the lone line
    // feeds further down are kept.
    EXPECT_EQ(readFile(path), "; header comment\r\n[a]\r\nk=7; keep\r\n\r\n[b]\nx=2\n");
    EXPECT_TRUE(ini.Save((m_folder.path() + "copy.ini").c_str()));
    EXPECT_EQ(readFile(m_folder.path() + "copy.ini"), readFile(path));
    EXPECT_FALSE(ini.Save((m_folder.path() + "no/such/folder.ini").c_str()));

    // A failed or empty open leaves nothing behind for Save to write.
    const std::string saved = m_folder.path() + "fresh.ini";
    EXPECT_FALSE(ini.Open((m_folder.path() + "missing.ini").c_str()));
    EXPECT_EQ(ini.GetLength(), 0);
    EXPECT_STREQ(ini.GetData(), "");
    // Writing still works after the failed open and starts from an empty text, so the saved file
    // holds this one section and nothing of game.ini.
    ini.Write("s", "k", 1);
    EXPECT_TRUE(ini.Save(saved.c_str()));
    EXPECT_EQ(readFile(saved), "\r\n[s]\r\nk=1");
    EXPECT_FALSE(ini.Open(m_folder.write("empty.ini", "").c_str()));
    EXPECT_EQ(ini.GetLength(), 0);
    // Opening the empty file reports false but still discards section s from the step before.
    EXPECT_EQ(ini.FindIndex("s"), -1);

    ini.reset();
    // After reset there is nothing to save, and the lookups answer as for an absent line.
    EXPECT_FALSE(ini.Save());
    EXPECT_EQ(ini.ReadOneLine(1), nullptr);
    EXPECT_EQ(ini.FindOneLine(1), -1);
    EXPECT_EQ(ini.ReadInt("a", 0), Ini::MissingLineValue);
}

// As a value, a line read by its number runs on past a lone line feed, to the '=' of the next line.
TEST_F(IniTest, ALineReadByNumberRunsOnPastALoneLineFeed)
{
    open("[s]\r\nx\ny=5\r\nz\r\n");
    EXPECT_EQ(m_ini.ReadInt("s", 0), 5);
    char out[16] = "untouched";
    EXPECT_STREQ(m_ini.ReadText("s", 0, out, sizeof out), "5");
    // The lone line feed still counts as the end of a line here, so "z" is number 2 and not 1; it
    // has no '=' to find.
    EXPECT_EQ(m_ini.ReadInt("s", 2), Ini::MissingLineValue);
}
} // namespace
