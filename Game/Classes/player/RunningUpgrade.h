// The one research that a house runs at a time. The dialogs show its time; the server ends it.
#pragma once

#include "core/SSTimer.h"

struct RunningUpgrade
{
    // For a report that may say that none runs, and then leaves the time of the last one alone.
    void report(int newId, int secondsLeft)
    {
        id = newId;
        seconds = secondsLeft;
        if (id != 0)
            doneAt = secondsFromNow(seconds);
    }

    static int secondsFromNow(int seconds) { return static_cast<int>(SSTimer::getTimeCountMS() / 1000) + seconds; }

    int id = 0;      // 0 for none.
    int seconds = 0; // As the server sent them.
    int doneAt = 0;  // In whole seconds of SSTimer::getTimeCountMS.
};
