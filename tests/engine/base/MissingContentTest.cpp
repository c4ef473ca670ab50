#include "Engine/base/MissingContent.h"

#include <gmock/gmock.h>

#include <string>

// A server may name any number of missing text keys, an error code a frame: the record keeps some thousands of them
// and then says once that it stopped.
TEST(MissingContent, KeepsEachMissOnceUpToABoundThatItNamesOnce)
{
    int fresh = 0;
    for (int code = 0; code < 30'000; ++code)
        fresh += engine::MissingContent::text("error_" + std::to_string(code % 20'000));
    EXPECT_EQ(fresh, 10'000);
    EXPECT_FALSE(engine::MissingContent::text("error_0"));

    const std::vector<std::string> misses = engine::MissingContent::take();
    ASSERT_EQ(misses.size(), 10'001u);
    EXPECT_EQ(misses.front(), "text error_0");
    EXPECT_EQ(misses.back(), "fault content: more than 10000 misses");
    EXPECT_TRUE(engine::MissingContent::take().empty());
}
