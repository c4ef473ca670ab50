// The one source of time. Nothing else reads the system's clocks, so that scripts and tests can replace real time by a
// virtual time that moves only when told to. Any thread may read it.
#pragma once

#include <chrono>
#include <cstdint>
#include <ctime>

namespace engine
{
class Clock
{
public:
    // 2024-01-01 12:00:00 UTC, a Monday.
    static constexpr std::time_t kDefaultVirtualStart = 1'704'110'400;

    // Time that never runs backwards, from an arbitrary positive origin: for durations.
    static std::int64_t steadyMicroseconds();
    static std::int64_t steadyMilliseconds();

    // Time since 1970.
    static std::int64_t wallMicroseconds();
    static std::int64_t wallMilliseconds();
    static std::time_t wallSeconds();

    // The local calendar date and time. Virtual time lives in UTC, so that a run is the same everywhere.
    static std::tm localTime(std::time_t time = wallSeconds());

    // Stops the clock at the given wall time; from then on only advance() moves it.
    static void useVirtualTime(std::time_t wallStart = kDefaultVirtualStart);
    static void advance(std::chrono::microseconds duration);
    static bool isVirtual();
};
} // namespace engine
