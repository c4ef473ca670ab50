// The game's millisecond clock, the server time, and the timers that the frame driver advances once per frame.
#pragma once

#include "core/SSList.h"

#include <cstdint>

// Leaves the timer when it is destroyed.
class ISSTimerListener
{
public:
    ISSTimerListener() = default;
    ISSTimerListener(const ISSTimerListener&) = delete;
    ISSTimerListener& operator=(const ISSTimerListener&) = delete;
    virtual ~ISSTimerListener();

    // Returns true when the timer may go on with this listener in the same frame.
    virtual bool onTimeUp(unsigned lateMs);

private:
    friend class SSTimer;

    int m_intervalMs = 0;
    uint32_t m_dueMs = 0;
    int m_flags = 0;
    bool m_active = false;
};

class SSTimer
{
public:
    enum Flags
    {
        CatchUp = 0,    // Fires once for every due time that has passed.
        OneShot = 1,    // Fires once, then waits to be resumed.
        Paused = 2,     // Starts paused.
        Coalescing = 4, // When late, fires once and skips the due times it missed.
    };

    static SSTimer* sharedInstance();

    // Counted from its first reading; wraps after 2^32 ms and never goes back.
    static uint32_t getTimeCountMS();
    static uint32_t getTimeCountSEC();
    static void initServerTime(uint32_t serverSeconds);
    // In seconds, as of the last update.
    static uint32_t getServerTime();

    void init() {}
    void update();

    // A listener that is registered already keeps its place and starts anew.
    bool RegListener(ISSTimerListener* listener, int intervalMs, int flags = CatchUp);
    bool UnRegListener(ISSTimerListener* listener);

    static void pause(ISSTimerListener* listener);
    static void resume(ISSTimerListener* listener);
    static void setInterval(ISSTimerListener* listener, int intervalMs);

private:
    SSTimer() = default;

    void process(ISSTimerListener& listener);
    void catchUp(ISSTimerListener& listener);
    bool isDue(const ISSTimerListener& listener) const;
    // False when the listener asked to stop or has left.
    bool fire(ISSTimerListener& listener, unsigned lateMs);

    uint32_t m_frameMs = 0;
    SSList<ISSTimerListener*> m_listeners;
    ISSTimerListener* m_firing = nullptr;
};
