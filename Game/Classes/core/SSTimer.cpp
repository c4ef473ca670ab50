#include "core/SSTimer.h"

#include "Engine/base/Clock.h"
#include "core/DelayCaller.h"

#include <algorithm>

namespace
{
uint32_t s_serverSeconds = 0;
uint32_t s_serverOffsetSeconds = 0; // Modulo 2^32, so it may stand for a server that is behind.

uint32_t wallSeconds()
{
    return static_cast<uint32_t>(engine::Clock::wallSeconds());
}
} // namespace

ISSTimerListener::~ISSTimerListener()
{
    SSTimer::sharedInstance()->UnRegListener(this);
}

bool ISSTimerListener::onTimeUp(unsigned)
{
    return false;
}

SSTimer* SSTimer::sharedInstance()
{
    static auto* timer = new SSTimer();
    return timer;
}

uint32_t SSTimer::getTimeCountMS()
{
    // A steady clock, not the wall clock: a wall clock set back would stall every timer until it caught up.
    static const int64_t origin = engine::Clock::steadyMilliseconds();
    return static_cast<uint32_t>(engine::Clock::steadyMilliseconds() - origin);
}

uint32_t SSTimer::getTimeCountSEC()
{
    return getTimeCountMS() / 1000;
}

void SSTimer::initServerTime(uint32_t serverSeconds)
{
    s_serverSeconds = serverSeconds;
    s_serverOffsetSeconds = serverSeconds - wallSeconds();
}

uint32_t SSTimer::getServerTime()
{
    return s_serverSeconds;
}

void SSTimer::update()
{
    s_serverSeconds = wallSeconds() + s_serverOffsetSeconds;
    m_frameMs = getTimeCountMS();
    for (ISSTimerListener* listener : m_listeners)
    {
        if (isDue(*listener))
            process(*listener);
    }
    DelayCaller::DelayDelete();
}

bool SSTimer::RegListener(ISSTimerListener* listener, int intervalMs, int flags)
{
    m_listeners.addUnique(listener);
    listener->m_flags = flags;
    listener->m_intervalMs = intervalMs;
    resume(listener);
    if (flags & Paused)
        pause(listener);
    return true;
}

bool SSTimer::UnRegListener(ISSTimerListener* listener)
{
    if (listener == m_firing)
        m_firing = nullptr;
    return m_listeners.remove(listener);
}

void SSTimer::pause(ISSTimerListener* listener)
{
    listener->m_active = false;
}

void SSTimer::resume(ISSTimerListener* listener)
{
    listener->m_dueMs = getTimeCountMS() + listener->m_intervalMs;
    listener->m_active = true;
}

void SSTimer::setInterval(ISSTimerListener* listener, int intervalMs)
{
    listener->m_dueMs += intervalMs - listener->m_intervalMs;
    listener->m_intervalMs = intervalMs;
}

void SSTimer::process(ISSTimerListener& listener)
{
    const uint32_t dueMs = listener.m_dueMs;
    const uint32_t lateMs = m_frameMs - dueMs;
    if (listener.m_flags & OneShot)
    {
        pause(&listener);
        fire(listener, lateMs);
    }
    else if (listener.m_intervalMs <= 0)
    {
        fire(listener, lateMs);
    }
    else if (listener.m_flags & Coalescing)
    {
        const uint32_t intervalMs = listener.m_intervalMs;
        if (fire(listener, lateMs))
            listener.m_dueMs = dueMs + intervalMs * (lateMs / intervalMs + 1);
    }
    else
    {
        catchUp(listener);
    }
}

void SSTimer::catchUp(ISSTimerListener& listener)
{
    // Also stops once the listener paused itself in its call (isDue asks for an active one): firing a paused
    // timer for the due times it missed would run what its owner has just stopped.
    while (listener.m_intervalMs > 0 && isDue(listener))
    {
        const uint32_t lateMs = std::min<uint32_t>(m_frameMs - listener.m_dueMs, listener.m_intervalMs);
        listener.m_dueMs += listener.m_intervalMs;
        if (!fire(listener, lateMs))
            return;
    }
}

bool SSTimer::isDue(const ISSTimerListener& listener) const
{
    // A signed difference stays right when the clock wraps.
    return listener.m_active && static_cast<int32_t>(m_frameMs - listener.m_dueMs) >= 0;
}

bool SSTimer::fire(ISSTimerListener& listener, unsigned lateMs)
{
    m_firing = &listener;
    const bool goOn = listener.onTimeUp(lateMs);
    const bool stillRegistered = std::exchange(m_firing, nullptr) != nullptr;
    return goOn && stillRegistered;
}
