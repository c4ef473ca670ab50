/*
 * Fixes the behaviour of SSString, a UTF-8 text whose size is in bytes but whose positions are in
 * characters, and of the placeholder formatting and the builder on top of it. Copies share one
 * buffer until an edit, so several tests edit a copy and then look at the original. Named
 * placeholders get their text from sources registered beforehand, while numbered ones take the
 * arguments of the call.
 */
#include "core/SSString.h"
#include "core/TextSources.h"
#include "core/text/SSStringBuilder.h"
#include "support/CostGrowth.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

TEST(SSString, CountsCharactersAndNotBytes)
{
    const SSString word = "héllo";
    EXPECT_EQ(word.size(), 6u);
    EXPECT_EQ(word.length(), 5u);
    EXPECT_EQ(word.at(1), u'é');
    EXPECT_EQ(word.at(9), 0);
    EXPECT_EQ(word.find("l"), 2);
    EXPECT_EQ(word.find(u'l', 3), 3);
    EXPECT_EQ(word.rfind("l"), 3);
    // The position is the lowest one accepted, not the place to start from as in std::string: the
    // last l is at 3, so from 4 on there is none.
    EXPECT_EQ(word.rfind("l", 4), SSString::kNotFound);
    EXPECT_EQ(word.rfind("x"), SSString::kNotFound);
    EXPECT_EQ(word.substr(1, 3).str(), "éll");
    EXPECT_EQ(word.substr(5).str(), "");
    EXPECT_EQ(SSString(word).erase(1, 2).str(), "hlo");
    EXPECT_EQ(SSString(word).insert(2, "€").str(), "hé€llo");
    EXPECT_EQ(std::u16string(word.c_wstr(2)), u"hé");
}

TEST(SSString, KeepsOnlyWholeCharacters)
{
    EXPECT_EQ(SSString("ab\x80xy").str(), "ab");
    // The euro sign takes three bytes, so a cut after 3 bytes leaves two of them, and the
    // incomplete character is dropped.
    EXPECT_EQ(SSString("a€", 3).str(), "a");
    EXPECT_EQ(SSString("a\xE2").length(), 1u);
    EXPECT_EQ(SSString(std::string("a\xE2\0b", 4)).str(), "a");
    EXPECT_EQ(SSString("ab", 10).str(), "ab");
    EXPECT_TRUE(SSString(static_cast<const char*>(nullptr), 4) == "");
    EXPECT_EQ(SSString("\xC3z").at(0), 0);
}

TEST(SSString, EncodesCodePoints)
{
    // These are the last character of two bytes and the first of three.
    EXPECT_EQ(SSString(u"a\u07FF\u0800").str(), "a\xDF\xBF\xE0\xA0\x80");
    // The -1 adds nothing, and 0x7FFFFFFF takes the old six-byte form that standard UTF-8 no
    // longer allows.
    EXPECT_EQ(SSString().append(0x1F600).append(-1).append(0x7FFFFFFF).str(),
              "\xF0\x9F\x98\x80\xFD\xBF\xBF\xBF\xBF\xBF");
}

// Rules that look like slips and are kept: each half of a surrogate pair is a character of its own, a comparison
// with a C text starts at the first bytes whatever the positions say, and a counted append counts bytes.
TEST(SSString, KeepsItsOddRules)
{
    EXPECT_EQ(SSString(u"\xD83D\xDE00").str(), "\xED\xA0\xBD\xED\xB8\x80");
    EXPECT_EQ(SSString("abc").compare(2, 1, "abc", 3), 0);
    // The positions do count against another SSString: bc equals bc here, while a length of 3
    // below compares bc with bcz.
    EXPECT_EQ(SSString("abcd").compare(1, 2, SSString("xbcz"), 1, 2), 0);
    EXPECT_NE(SSString("abcd").compare(1, 2, SSString("xbcz"), 1, 3), 0);
    // Three bytes from position 1 are the two of é and one l.
    EXPECT_EQ(SSString("a").append(SSString("héllo"), 1, 3).str(), "aél");
}

TEST(SSString, CopiesShareUntilOneIsEdited)
{
    const SSString first = std::string(103, 'x');
    SSString second = first;
    EXPECT_EQ(second.c_str(), first.c_str());

    second += "y";
    EXPECT_EQ(first.str(), std::string(103, 'x'));
    const std::string grown = first.str() + "y";
    EXPECT_EQ(second.str(), grown);

    second += second;
    // The source points into the text's own buffer, so it has to be copied before that buffer is
    // released or overwritten.
    second = second.c_str() + 1;
    EXPECT_EQ(second.str(), grown.substr(1) + grown);
}

TEST(SSString, EditsAndCompares)
{
    EXPECT_EQ(SSString("aaaa").replace("aa", "b", true).str(), "bb");
    // The flag chooses between replacing each match and replacing the first alone.
    EXPECT_EQ(SSString("aaaa").replace("aa", "b", false).str(), "baa");
    // Spaces, tabs and line ends are stripped, but a vertical tab is not and also ends the
    // stripping.
    EXPECT_EQ(SSString(" \t\va b\r\n").strip().str(), "\va b");
    EXPECT_EQ(SSString("Éaz[").getUpper().str(), "ÉAZ[");
    EXPECT_EQ((1 + SSString("ab") * 2 + -3).str(), "1abab-3");
    EXPECT_TRUE(SSString("Hero.PNG").endsWith(".png", false));
    EXPECT_FALSE(SSString("Hero.PNG").endsWith(".png", true));
    // Bytes compare as unsigned: é starts with 0xC3, above z at 0x7A, but would be negative as a
    // signed char.
    EXPECT_TRUE(SSString("z") < SSString("é"));
    EXPECT_EQ(SSString("ab").getHashCode(), 97u * 19938 + 98);
}

TEST(SSString, ConvertsAndSplitsNumbers)
{
    EXPECT_EQ(SSString(" 12ab").toInteger(), 12);
    EXPECT_EQ(SSString("1.5e2").toFloat(), 150.0);
    // Nine hex digits need 33 bits here; the result is the largest 32-bit value.
    EXPECT_EQ(SSString("1ffffffff").toLongFormRadix(16), 0xFFFFFFFFu);

    std::vector<int> numbers = {9};
    // Pieces are added behind what the vector holds. An empty piece counts as 0, also after the
    // last comma, but an empty text adds nothing.
    SSString("1,2,,3,").splitTo(numbers, ',');
    SSString().splitTo(numbers, ',');
    EXPECT_THAT(numbers, ElementsAre(9, 1, 2, 0, 3, 0));

    std::vector<SSString> pieces;
    // The last argument limits the number of cuts, so the rest keeps its separator.
    SSString("a;b;c").splitTo(pieces, ';', 1);
    EXPECT_THAT(pieces, ElementsAre("a", "b;c"));
}

TEST(TextFormatting, FillsNumberedPlaceholders)
{
    // An argument fills one placeholder, so the second {1} comes out empty. What follows a colon
    // is ignored, and an open brace without a close drops the rest of the text.
    const std::pair<const char*, const char*> cases[] = {
        {"{2} of {1}", "10 of 3"}, {"{1} {1}", "3 "}, {"a{3}b", "ab"}, {"{2:x}%", "10%"},
        {"{}{1}", "}3"},           {"end{", "end"},   {"a{open", "a"}, {"{12}é{1}", "é3"},
    };
    for (const auto& [pattern, expected] : cases)
        EXPECT_EQ(SSString(pattern).format(3, 10u).str(), expected) << pattern;

    EXPECT_EQ(SSString::fromFormat("{1} {2} {3}", 1.5f, 123.4f, size_t{7}).str(), "1.5 1.2e+02 7");
    // Text brought in by one argument is searched for the next: {1} becomes <{2}>, which then
    // takes b.
    EXPECT_EQ(SSString("{1}").format("<{2}>", std::string("b")).str(), "<b>");
    EXPECT_EQ(SSString("{2}{1}").format(std::vector<SSString>{"a", "b"}).str(), "ba");
}

// Each brace of a long text without its close made the placeholder search scan, and copy, the rest of the text again;
// in one pass twice the braces cost twice as much.
TEST(TextFormatting, FillsALongTextOfOpenBracesInOnePass)
{
    constexpr int kBraces = 125'000;
    std::string filled;
    const CostGrowth growth = growthWhenDoubled([&filled](int times) {
        std::string braces;
        for (int i = 0; i < times * kBraces; ++i)
            braces += "{9";
        // The text is built before the closure is returned, so running the closure costs the
        // formatting and not the building.
        return [&filled, pattern = braces + "}{1}"] { filled = SSString(pattern).format("x").str(); };
    });
    // Linear work grows by about 2 when the input doubles and quadratic work by about 4, so 3
    // tells them apart.
    EXPECT_LT(growth.factor(), 3) << growth;
    // All the open braces share the one close: a single placeholder 9, which has no argument and goes.
    EXPECT_EQ(filled, "x");
}

TEST(TextFormatting, AsksTheFirstSourceOfANameEveryTime)
{
    int calls = 0;
    RegisterStringSourceID("count", [&](const SSString&) { return SSString::fromInteger(++calls); });
    RegisterStringSourceID("count", [](const SSString&) { return "second"; });
    EXPECT_EQ(SSString("{count}|{unknown}|{count}").format().str(), "1||2");
}

TEST(SSStringBuilder, JoinsCharactersThatArriveByteByByte)
{
    SSStringBuilder builder;
    builder.Append('\xC3').Append('\xA9').Append("abc", 2).Append(-4).Append(true).Append(0.5f);
    const SSString before = builder.AsString();
    builder.Append('!');
    EXPECT_EQ(before.str(), "éab-4true0.5");
    EXPECT_EQ(before.length(), 12u);
    // Length counts bytes: 12 characters with é taking two make 13, and the later exclamation mark
    // is the fourteenth.
    EXPECT_EQ(builder.Length(), 14);
}
