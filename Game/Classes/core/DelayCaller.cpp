/*
 * Wraps a function in a one-shot timer listener whose deletion is put off. release() takes the
 * caller off the timer and stacks it, and DelayDelete() destroys it later, so a caller can be
 * released from within its own callback. Handles on one caller share a PrivatePtr, and caller and
 * PrivatePtr point at each other until release() cuts both links.
 */
#include "core/DelayCaller.h"

#include "core/SSStack.h"

namespace
{
SSStack<DelayCaller*>& releasedCallers()
{
    static auto* callers = new SSStack<DelayCaller*>();
    return *callers;
}
} // namespace

// What the handles on one call share. The caller clears the pointer when it is released.
struct DelayCallerPtr::PrivatePtr : std::enable_shared_from_this<PrivatePtr>
{
    ~PrivatePtr()
    {
        if (caller)
            caller->release();
    }

    DelayCaller* caller = nullptr;
};

DelayCallerPtr::DelayCallerPtr(DelayCaller* caller)
{
    if (!caller || caller->m_released)
        return;
    // Joining the existing share gives all handles one count; with a second share, the call would
    // be dropped while other handles still held it.
    m_shared = caller->m_handle ? caller->m_handle->shared_from_this() : std::make_shared<PrivatePtr>();
    m_shared->caller = caller;
    caller->setManaged(m_shared.get());
}

DelayCallerPtr& DelayCallerPtr::operator=(DelayCaller* caller)
{
    // If this was the last handle on the previous call, that call is released here.
    return *this = DelayCallerPtr(caller);
}

DelayCaller* DelayCallerPtr::operator->() const
{
    return m_shared ? m_shared->caller : nullptr;
}

DelayCaller* DelayCaller::callOnce(const Callback& callback, int delayMs, int argument)
{
    DelayCaller* const caller = create(callback, argument);
    caller->m_once = true;
    caller->start(delayMs);
    return caller;
}

DelayCaller* DelayCaller::callOnce(const std::function<void()>& callback, int delayMs)
{
    return callOnce([callback](int) { callback(); }, delayMs);
}

DelayCaller* DelayCaller::create(const Callback& callback, int argument)
{
    constexpr int kInitialIntervalMs = 1000;
    auto* const caller = new DelayCaller(callback, argument);
    // Registered paused, so nothing fires until start() sets the real interval.
    SSTimer::sharedInstance()->RegListener(caller, kInitialIntervalMs, SSTimer::OneShot | SSTimer::Paused);
    return caller;
}

void DelayCaller::DelayDelete()
{
    // Tested anew each time, as destroying a callback may destroy a handle it captured and so
    // release another caller.
    while (!releasedCallers().empty())
        delete releasedCallers().pop();
}

void DelayCaller::start(int delayMs)
{
    SSTimer::setInterval(this, delayMs);
    SSTimer::resume(this);
}

void DelayCaller::pause()
{
    SSTimer::pause(this);
}

void DelayCaller::release()
{
    // A callback may already have released its caller; stacking it twice would delete it twice.
    if (std::exchange(m_released, true))
        return;
    SSTimer::sharedInstance()->UnRegListener(this);
    releasedCallers().push_back(this);
    if (m_handle)
        std::exchange(m_handle, nullptr)->caller = nullptr;
}

bool DelayCaller::onTimeUp(unsigned)
{
    // A copy, as the callback may replace itself.
    if (const Callback callback = m_callback)
        callback(m_argument);
    if (m_once)
        release();
    return false;
}
