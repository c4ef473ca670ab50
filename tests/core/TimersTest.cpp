/*
 * Drives SSTimer and DelayCaller with a TestClock, so that late frames, pauses and a wrapping
 * clock can be replayed to the millisecond. A Listener registers itself when constructed and
 * records how late each call came; its onFire hook lets a test pause or destroy listeners in the
 * middle of a frame. Delayed calls run on the same clock and are cancelled through their handles.
 */
#include "core/DelayCaller.h"
#include "support/TestClock.h"

#include <gmock/gmock.h>

using namespace std::chrono_literals;
using testing::ElementsAre;

namespace
{
struct Listener : ISSTimerListener
{
    explicit Listener(int intervalMs, int flags = SSTimer::CatchUp)
    {
        SSTimer::sharedInstance()->RegListener(this, intervalMs, flags);
    }

    bool onTimeUp(unsigned lateMs) override
    {
        // Recorded before the action runs, because the action may destroy this listener. The
        // function is copied for the same reason: destroying or clearing onFire while it runs
        // would pull it away from under the call.
        lateness.push_back(lateMs);
        if (const auto action = onFire)
            action();
        return true;
    }

    std::vector<unsigned> lateness;
    std::function<void()> onFire;
};

class Timers : public testing::Test
{
protected:
    TestClock clock;
};
} // namespace

TEST_F(Timers, EachKindHandlesALateFrameInItsOwnWay)
{
    Listener catchUp(500);
    Listener coalescing(500, SSTimer::Coalescing);
    Listener oneShot(500, SSTimer::OneShot);
    Listener paused(500, SSTimer::OneShot | SSTimer::Paused);

    clock.frame(1600ms);
    SSTimer::resume(&paused);
    clock.frame(399ms);
    clock.frame(1ms);
    clock.frame(100ms);

    // Due at 500, 1000 and 1500, it is called three times in the frame at 1600. A call with more
    // missed times behind it reports one interval, the last the true 100; the next is on time at
    // 2000.
    EXPECT_THAT(catchUp.lateness, ElementsAre(500, 500, 100, 0));
    // One call stands for the missed ones, 1600 - 500 = 1100 late, and the next interval starts at
    // that frame, so it is due at 2100.
    EXPECT_THAT(coalescing.lateness, ElementsAre(1100, 0));
    EXPECT_THAT(oneShot.lateness, ElementsAre(1100));
    // Its interval starts at the resume, 1600, and ends exactly at 2100.
    EXPECT_THAT(paused.lateness, ElementsAre(0));
}

TEST_F(Timers, ACatchingUpListenerThatPausesItselfIsNotFiredForTheRestOfItsMissedTimes)
{
    Listener listener(500);
    listener.onFire = [&] { SSTimer::pause(&listener); };
    clock.frame(1600ms);
    EXPECT_THAT(listener.lateness, ElementsAre(500));

    // Resumed, it catches up from the resume on.
    listener.onFire = nullptr;
    SSTimer::resume(&listener);
    clock.frame(1000ms);
    EXPECT_THAT(listener.lateness, ElementsAre(500, 500, 0));
}

TEST_F(Timers, KeepTimeWhenTheClockWraps)
{
    clock.frame(std::chrono::milliseconds(0xFFFFFFFF - 100));
    Listener listener(500);
    clock.frame(50ms);
    clock.frame(460ms);
    // The 510 ms cross the 32-bit limit: 100 reach the highest value, one more wraps to 0, and 409
    // remain.
    EXPECT_EQ(SSTimer::getTimeCountMS(), 409u);
    EXPECT_THAT(listener.lateness, ElementsAre(10));
}

TEST_F(Timers, AListenerMayDestroyItselfAndTheNext)
{
    auto first = std::make_unique<Listener>(10);
    auto second = std::make_unique<Listener>(10);
    Listener third(100);
    // The first listener is destroyed inside its own call, and the second while still due in this
    // frame. Neither may be called again, and the third must still get its turn.
    first->onFire = [&] {
        first.reset();
        second.reset();
    };
    second->onFire = [] { ADD_FAILURE(); };

    clock.frame(100ms);
    EXPECT_THAT(third.lateness, ElementsAre(0));
}

TEST_F(Timers, ServerTimeMovesWithEachUpdate)
{
    SSTimer::initServerTime(1000);
    EXPECT_EQ(SSTimer::getServerTime(), 1000u);
    clock.frame(5s);
    EXPECT_EQ(SSTimer::getServerTime(), 1005u);
}

TEST_F(Timers, ADelayedCallRunsOnceAndIsFreed)
{
    auto calls = std::make_shared<std::vector<int>>();
    // The result is dropped, yet the call still runs; cancelling takes a DelayCallerPtr that held
    // the call and let go of it.
    DelayCaller::callOnce([calls](int argument) { calls->push_back(argument); }, 1000, 7);
    clock.frame(999ms);
    EXPECT_TRUE(calls->empty());
    clock.run(5s);
    EXPECT_THAT(*calls, ElementsAre(7));
    // A count of 1 shows that the copy captured by the callback is gone.
    EXPECT_EQ(calls.use_count(), 1);
}

TEST_F(Timers, TheLastHandleCancelsItsCall)
{
    std::string log;
    DelayCallerPtr handle = DelayCaller::callOnce([&] { log += "replaced "; }, 10);
    // Assigning over the sole handle cancels the first call. The copy below keeps the second alive
    // when the handle is assigned again.
    handle = DelayCaller::callOnce([&] { log += "shared "; }, 10);
    const DelayCallerPtr copy = handle;
    // The running call replaces the very handle that holds it, so the handle is still set after
    // the frame, now for the chained call.
    handle = DelayCaller::callOnce([&] { handle = DelayCaller::callOnce([&] { log += "chained "; }, 50); }, 10);

    clock.frame();
    EXPECT_FALSE(copy);
    EXPECT_TRUE(handle);
    clock.run(1s);
    EXPECT_EQ(log, "shared chained ");
    EXPECT_FALSE(handle);
}
