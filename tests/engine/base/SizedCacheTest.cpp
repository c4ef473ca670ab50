/*
 * Fills a cache with a budget of ten bytes step by step and checks what is dropped to make room.
 */
#include "Engine/base/SizedCache.h"

#include <gtest/gtest.h>

using engine::SizedCache;

TEST(SizedCacheTest, ThoseAskedForTheLongestAgoMakeWayOnceTheBudgetIsPassed)
{
    SizedCache<int> cache(10);
    cache.keep("a", std::make_shared<const int>(1), 4);
    cache.keep("b", std::make_shared<const int>(2), 4);
    // Asking renews a, so b is now the oldest.
    const std::shared_ptr<const int> held = cache.find("a");
    cache.keep("c", std::make_shared<const int>(3), 4);
    EXPECT_EQ(cache.find("b"), nullptr) << "b was asked for the longest ago";
    EXPECT_EQ(*cache.find("a"), 1);
    EXPECT_EQ(cache.bytes(), 8u);

    // 8 + 7 is 15: without c it is still 11, so a goes as well.
    cache.keep("d", std::make_shared<const int>(4), 7);
    EXPECT_EQ(cache.find("c"), nullptr);
    EXPECT_EQ(cache.find("a"), nullptr);
    EXPECT_EQ(*held, 1) << "what someone holds lives on";
    EXPECT_EQ(cache.bytes(), 7u);

    // Replaces the old d, whose 7 bytes no longer count.
    cache.keep("d", std::make_shared<const int>(5), 2);
    EXPECT_EQ(*cache.find("d"), 5);
    EXPECT_EQ(cache.bytes(), 2u);
    cache.keep("e", std::make_shared<const int>(6), 11);
    EXPECT_EQ(cache.find("e"), nullptr) << "larger than the whole budget";
    EXPECT_EQ(cache.size(), 1u);
}
