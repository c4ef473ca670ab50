/*
 * Drives a scheduler by hand with fixed steps and reads from the calls made in which order updates
 * and timers run, and how long the scheduler keeps a target alive.
 */
#include "Engine/base/Scheduler.h"

#include "Engine/base/WeakRef.h"

#include <gtest/gtest.h>

#include <climits>

using namespace engine;

TEST(SchedulerTest, RunsUpdatesByPriorityAndTimersAfterThem)
{
    Scheduler scheduler;
    const auto first = makeRef<Object>();
    const auto second = makeRef<Object>();
    std::string calls;
    scheduler.schedule(first.get(), "timer", 0.05f, [&](float) { calls += 'x'; });
    // The same target and key again: this replaces the first timer, so x never appears.
    scheduler.schedule(first.get(), "timer", 0.05f, [&](float) { calls += 't'; });
    scheduler.scheduleUpdate(first.get(), 1, [&](float) { calls += 'b'; });
    scheduler.scheduleUpdate(second.get(), INT_MIN, [&](float) { calls += 'a'; });

    for (int frame = 0; frame < 3; ++frame)
        scheduler.update(0.025f);
    // The timer is due at 0.05 s, in the second frame: ab, abt, ab.
    EXPECT_EQ(calls, "ababtab");
}

TEST(SchedulerTest, RetainsATargetUntilItUnschedulesItself)
{
    Scheduler scheduler;
    const WeakRef<Object> target = make<Object>();
    int calls = 0;
    scheduler.scheduleOnce(target.get(), "first", 0, [&] {
        scheduler.scheduleOnce(target.get(), "first", 0, [&] {
            scheduler.unscheduleAll(target);
            calls += target ? 1 : 0;
        });
    });
    scheduler.schedule(target.get(), "second", 0, [&](float) { calls += 10; });
    // From here the scheduler alone holds the target.
    drainAutoreleasePool();

    scheduler.update(1);
    EXPECT_EQ(calls, 10);
    scheduler.update(1);
    scheduler.update(1);
    // The timer "second" ran twice and the inner callback once: 10 + 10 + 1.
    EXPECT_EQ(calls, 21);
    EXPECT_EQ(target.get(), nullptr);
}
