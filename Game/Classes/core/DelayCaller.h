// A function that runs once after a delay. Keep the result of callOnce in a DelayCallerPtr to be able to cancel it:
// the call is dropped when the last handle on it is destroyed or given another call.
#pragma once

#include "core/SSTimer.h"

#include <functional>
#include <memory>

class DelayCaller;

class DelayCallerPtr
{
public:
    DelayCallerPtr() = default;
    DelayCallerPtr(DelayCaller* caller);
    DelayCallerPtr& operator=(DelayCaller* caller);

    // Whether a call is pending.
    explicit operator bool() const { return operator->() != nullptr; }
    DelayCaller* operator->() const;
    DelayCaller& operator*() const { return *operator->(); }

private:
    friend class DelayCaller;
    struct PrivatePtr;

    std::shared_ptr<PrivatePtr> m_shared;
};

class DelayCaller final : public ISSTimerListener
{
public:
    using Callback = std::function<void(int)>;

    // The caller releases itself after the call.
    static DelayCaller* callOnce(const Callback& callback, int delayMs, int argument = 0);
    static DelayCaller* callOnce(const std::function<void()>& callback, int delayMs);
    // A paused caller that can be started again and again, until it is released.
    static DelayCaller* create(const Callback& callback, int argument = 0);
    // Destroys the released callers. The timer does so after each update, when no callback is running.
    static void DelayDelete();

    void start(int delayMs);
    void pause();
    void changeFunc(const Callback& callback) { m_callback = callback; }
    void release();

    bool onTimeUp(unsigned lateMs) override;

private:
    friend class DelayCallerPtr;

    DelayCaller(const Callback& callback, int argument) : m_callback(callback), m_argument(argument) {}
    void setManaged(DelayCallerPtr::PrivatePtr* handle) { m_handle = handle; }

    Callback m_callback;
    int m_argument;
    bool m_once = false;
    bool m_released = false;
    DelayCallerPtr::PrivatePtr* m_handle = nullptr;
};
