/*
 * Answers each time query from the system's clocks or, once virtual time is on, from a fixed start
 * plus a shared elapsed count. Steady and wall time add the same count, so they advance together.
 * The coarser units are divided down from the microsecond readings and drop the remainder.
 */
#include "Engine/base/Clock.h"

#include <atomic>

namespace engine
{
namespace
{
constexpr std::int64_t kMicrosecondsPerMillisecond = 1000;
constexpr std::int64_t kMicrosecondsPerSecond = 1'000'000;

// Callers use 0 for "never", so virtual steady time starts well past it, as a real machine's does.
constexpr std::chrono::microseconds kVirtualUptime = std::chrono::hours(1);

std::atomic<bool> virtualTime = false;
std::atomic<std::int64_t> virtualWallStart = 0;
std::atomic<std::int64_t> virtualElapsed = 0;

template <typename SystemClock>
std::int64_t readMicroseconds()
{
    return std::chrono::duration_cast<std::chrono::microseconds>(SystemClock::now().time_since_epoch()).count();
}
} // namespace

std::int64_t Clock::steadyMicroseconds()
{
    return virtualTime ? kVirtualUptime.count() + virtualElapsed : readMicroseconds<std::chrono::steady_clock>();
}

std::int64_t Clock::steadyMilliseconds()
{
    return steadyMicroseconds() / kMicrosecondsPerMillisecond;
}

std::int64_t Clock::wallMicroseconds()
{
    return virtualTime ? virtualWallStart + virtualElapsed : readMicroseconds<std::chrono::system_clock>();
}

std::int64_t Clock::wallMilliseconds()
{
    return wallMicroseconds() / kMicrosecondsPerMillisecond;
}

std::time_t Clock::wallSeconds()
{
    return wallMicroseconds() / kMicrosecondsPerSecond;
}

std::tm Clock::localTime(std::time_t time)
{
    std::tm date{};
    if (virtualTime)
        gmtime_r(&time, &date);
    else
        localtime_r(&time, &date);
    return date;
}

void Clock::useVirtualTime(std::time_t wallStart)
{
    virtualWallStart = wallStart * kMicrosecondsPerSecond;
    virtualElapsed = 0;
    // Set last, so that a thread that sees virtual time switched on also sees the start and the
    // zeroed count stored before it.
    virtualTime = true;
}

void Clock::advance(std::chrono::microseconds duration)
{
    // An advance of 1500 microseconds right after the switch makes steadyMilliseconds() 3600001:
    // one hour plus 1.5 ms, cut to whole milliseconds. Under real time the count is not read, and
    // useVirtualTime() zeroes it.
    virtualElapsed += duration.count();
}

bool Clock::isVirtual()
{
    return virtualTime;
}
} // namespace engine
