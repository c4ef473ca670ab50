/*
 * Two presses 201 ms apart on a virtual clock must leave the flag unset at 402 ms, then set it by
 * 702 ms with a single message to Java for both.
 */
#include "platform/CGetActive.h"

#include "Engine/base/Clock.h"
#include "support/FakeJava.h"

#include <gmock/gmock.h>

namespace
{
void pass(int milliseconds)
{
    engine::Clock::advance(std::chrono::milliseconds(milliseconds));
    SSTimer::sharedInstance()->update();
}

TEST(CGetActive, PostsOneOfSeveralQuickPresses)
{
    engine::Clock::useVirtualTime();
    FakeJava java;
    CGetActive throttle;

    throttle.activeDo();
    pass(201);
    throttle.activeDo();
    pass(201);
    EXPECT_FALSE(g_bKeyBackIsActive);
    pass(300);

    EXPECT_TRUE(g_bKeyBackIsActive);
    EXPECT_THAT(java.takeCalls(), testing::ElementsAre("url.postMessageBack()"));
}
} // namespace
