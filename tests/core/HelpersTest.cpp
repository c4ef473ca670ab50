/*
 * Pins down the exact results of small conversion helpers: durations, digit grouping, version
 * numbers, bounded copies, JSON extraction and the filling of URL and text patterns. The expected
 * literals fix the rules for rounding, padding and leftover input. The random number test also
 * drives a TestClock, since repeated calls must agree while the clock stands still.
 */
#include "core/Helpers.h"
#include "core/NumberPattern.h"
#include "core/UrlFormat.h"
#include "support/TestClock.h"

#include <gtest/gtest.h>

#include <climits>

TEST(Helpers, Durations)
{
    EXPECT_EQ(FormateTime(90061, E_FormateTime_Second), "1d 1h 1m 1s");
    EXPECT_EQ(FormateTime(86400, E_FormateTime_Second), "1d 00h 00m 00s");
    EXPECT_EQ(FormateTime(60, E_FormateTime_Second), "1m 00s");
    // The smallest unit shown is rounded up: 3541 seconds are 59 minutes and 1 second, which
    // become 60 minutes and so 1h 00m.
    EXPECT_EQ(FormateTime(3541, E_FormateTime_Minute), "1h 00m");
    EXPECT_EQ(FormateTime(3601, E_FormateTime_Hour), "2h");
    EXPECT_EQ(FormateTime(1, E_FormateTime_Day), "1d");
    EXPECT_EQ(FormateTime(0, E_FormateTime_Day), "");
    EXPECT_EQ(FormateTime(0, E_FormateTime_Second), "");
    // These two raw values cut instead of rounding up: 4 gives 1m for the last 61 seconds and not
    // 2m, and -1 gives 1d and not 2d.
    EXPECT_EQ(FormateTime(90061, E_FormateTimeType{4}), "1d 1h 1m");
    EXPECT_EQ(FormateTime(90061, E_FormateTimeType{-1}), "1d");

    EXPECT_EQ(FormateTimeTrim(90061), "1d1h1m1s");
    EXPECT_EQ(FormateTimeTrim(90061, 2), "1d1h");
    EXPECT_EQ(FormateTimeTrim(3600), "1h00m00s");
    EXPECT_EQ(FormateTimeTrim(59, 1), "59s");
    EXPECT_EQ(FormateTimeTrim(0), "");
}

TEST(Helpers, ThousandsSeparators)
{
    EXPECT_EQ(FormatThousandsSeparator(0), "0");
    EXPECT_EQ(FormatThousandsSeparator(-999), "-999");
    EXPECT_EQ(FormatThousandsSeparator(100000), "100,000");
    EXPECT_EQ(FormatThousandsSeparator(INT_MIN), "-2,147,483,648");
}

TEST(Helpers, VersionNumbersAreLeftAligned)
{
    // The first part counts millions and the next two are padded on the right to three digits:
    // 1.2.3 is read as 1, 200, 300. So 1.10 ranks below 1.2, and a fourth part is dropped.
    const std::pair<const char*, int> cases[] = {{"1.2.3", 1200300}, {"1.20.30", 1200300},    {"1.10", 1100000},
                                                 {"2", 2000000},     {"0.123.456.7", 123456}, {nullptr, 0}};
    for (const auto& [text, number] : cases)
        EXPECT_EQ(Version_StrToInt(text), number);
}

TEST(Helpers, RandomNumbersCountUpFromTheSecondBound)
{
    TestClock clock;
    for (int second = 0; second < 50; ++second)
    {
        const int number = randomBetweenInt(3, 10);
        // The result is the second bound plus 0 to 6, one less than the span 10 - 3.
        EXPECT_TRUE(number >= 10 && number <= 16) << number;
        EXPECT_EQ(randomBetweenInt(3, 10), number);
        clock.frame(std::chrono::seconds(1));
    }
    EXPECT_EQ(randomBetweenInt(4, 4), 4);
}

TEST(Helpers, BoundedCopyReportsACut)
{
    char text[6];
    EXPECT_EQ(strcpy_s(text, 6, "hello"), 0);
    EXPECT_EQ(strcpy_s(text, 5, "hello"), -1);
    EXPECT_STREQ(text, "hell");
}

TEST(Helpers, ExtractsOneJsonObject)
{
    const std::string_view reply = R"(1f{"a":{"b":1}}{"c":2})";
    const std::vector<char> data(reply.begin(), reply.end());
    std::string json = "old";
    // The leading 1f is skipped and the copy ends at the brace that closes the first one. The
    // limit counts from that first brace, not from the start of the data.
    TramsformJsonData(&data, json, 100);
    EXPECT_EQ(json, R"({"a":{"b":1}})");
    TramsformJsonData(&data, json, 3);
    EXPECT_EQ(json, R"({"a)");
}

TEST(UrlFormat, FillsOnlyItsArgumentsAndEncodesThem)
{
    EXPECT_EQ(formatUrl("%s/p?n=%s&id=%lld", {UrlArgument::verbatim("http://h:1"), "a b&é%s", int64_t{1} << 40}),
              "http://h:1/p?n=a%20b%26%C3%A9%25s&id=1099511627776");
    // A %s without an argument becomes empty, %% becomes one percent sign, and %n, %20 and the
    // lone % at the end stay.
    EXPECT_EQ(formatUrl("a=%d&b=%s&c=%n%20%%d%", {-1}), "a=-1&b=&c=%n%20%d%");
}

TEST(UrlFormat, NamesTheConversionsInOrder)
{
    EXPECT_EQ(urlConversions("/o?g=%d&u=%s&p=%s&a=%s&b=%s&c=%s"), "dsssss");
    EXPECT_EQ(urlConversions("x=%lld&y=%u&z=%20&w=%%s&v=%n"), "dd");
    EXPECT_EQ(urlConversions("plain"), "");
}

TEST(Helpers, TextPatternsTakeTheirValuesInOrderAndNothingElse)
{
    // The letter of a conversion does not matter, so %d takes the text Keep. A conversion left
    // without a value stays, where formatUrl drops it.
    const std::pair<const char*, const char*> cases[] = {
        {"%s Lv%d", "Keep Lv3"},        {"%d%%", "Keep%"}, {"%n %x %s", "%n %x Keep"}, {"%s %s %s", "Keep 3 %s"},
        {"ends with %", "ends with %"}, {"", ""},
    };
    for (const auto& [pattern, filled] : cases)
        EXPECT_EQ(fillTextPattern(pattern, {"Keep", "3"}), filled) << pattern;
}
