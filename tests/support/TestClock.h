// Puts the game on virtual time, and plays the part of the frame driver for its timers and posted events.
#pragma once

#include <chrono>

class TestClock
{
public:
    static constexpr std::chrono::milliseconds kFrame{25};

    TestClock();

    // One frame that comes after the given time.
    void frame(std::chrono::milliseconds elapsed = kFrame);
    // Frames of the usual length, for that long.
    void run(std::chrono::milliseconds duration);
};
