/*
 * Moves virtual time forward by hand, then runs the timers and the posted events in that order, so
 * that both see the new time.
 */
#include "support/TestClock.h"

#include "Engine/base/Clock.h"
#include "core/CContinualRunner.h"
#include "core/SSTimer.h"

#include <algorithm>

TestClock::TestClock()
{
    engine::Clock::useVirtualTime();
    SSTimer::sharedInstance()->update();
}

void TestClock::frame(std::chrono::milliseconds elapsed)
{
    engine::Clock::advance(elapsed);
    SSTimer::sharedInstance()->update();
    CContinualRunner::run();
}

void TestClock::run(std::chrono::milliseconds duration)
{
    // The last frame may be shorter: 60 ms runs as 25, 25 and 10. A duration of zero runs none.
    for (; duration.count() > 0; duration -= kFrame)
        frame(std::min(duration, kFrame));
}
