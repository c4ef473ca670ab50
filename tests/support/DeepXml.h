// A document nested far deeper than any file of the game, some 180 KB of "<a>", which once overflowed the stack of
// whatever read it; and a way to read one in a child process, so that a crash fails only the test that read it.
#pragma once

#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

// The document opens with `root`, which may be more than one element.
inline std::string farTooDeepXml(const std::string& root = "<a>")
{
    constexpr int kLevels = 60000;
    std::string text = "<?xml version=\"1.0\"?>" + root;
    text.reserve(text.size() + 3 * kLevels);
    for (int level = 0; level < kLevels; ++level)
        text += "<a>";
    return text;
}

// The child runs the test up to here again, then `reading`, and exits with the outcome of its expectations, leaving no
// scratch folder behind. It tells its failures on the error stream, which the parent shows.
template <typename Reading>
void expectReadingInAChild(Reading reading)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            reading();
            const testing::TestResult& result = *testing::UnitTest::GetInstance()->current_test_info()->result();
            for (int part = 0; part < result.total_part_count(); ++part)
            {
                const testing::TestPartResult& failure = result.GetTestPartResult(part);
                std::fprintf(stderr, "%s:%d: %s\n", failure.file_name() ? failure.file_name() : "",
                             failure.line_number(), failure.message());
            }
            ScratchFolder::removeAll();
            std::_Exit(testing::Test::HasFailure() ? 1 : 0);
        },
        testing::ExitedWithCode(0), "");
}
