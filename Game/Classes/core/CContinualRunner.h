// Work for later frames: posted events, calls delayed by a number of frames, and objects that run every frame.
// The frame driver calls run() right after the timers.
#pragma once

#include "core/SSList.h"

#include <array>
#include <functional>
#include <vector>

// Leaves the runner when it is destroyed, even in the middle of a pass.
class IContinualRunner
{
public:
    virtual ~IContinualRunner();
    virtual void onContinualRun() = 0;
};

enum eEventPriority
{
    eEventPriority_High = 0,
    eEventPriority_Normal = 1,
};

class CContinualRunner
{
public:
    static CContinualRunner* singleton();

    // Runs in the next run() that starts after the post.
    static void PostUserEvent(const std::function<void()>& event, eEventPriority priority = eEventPriority_Normal);
    static void DelayFrameCall(const std::function<void()>& call, int frames);

    // While the runners are being called, both take effect after the pass.
    static void RegisterRunner(IContinualRunner* runner);
    static void UnRegisterRunner(IContinualRunner* runner);

    static void run();

private:
    friend class IContinualRunner;

    struct DelayedCall
    {
        int framesLeft;
        std::function<void()> call;
    };

    struct RunnerChange
    {
        bool add;
        IContinualRunner* runner;
    };

    CContinualRunner() = default;

    void runUserEvents();
    void runDelayedCalls();
    void runRunners();
    void change(RunnerChange request);
    void forget(IContinualRunner* runner);

    bool m_running = false;
    std::vector<RunnerChange> m_pendingChanges;
    SSList<IContinualRunner*> m_runners;
    std::array<std::vector<std::function<void()>>, 2> m_userEvents;
    std::vector<DelayedCall> m_delayedCalls;
};
