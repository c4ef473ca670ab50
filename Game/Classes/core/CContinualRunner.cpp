/*
 * Does queued work once per run(): posted events first, then calls whose frame count has run out,
 * then the registered runners. Both queues are swapped for empty ones before they are walked, so a
 * callback can post or delay more work without disturbing the loop. Changes to the runners wait in
 * m_pendingChanges while m_running is set.
 */
#include "core/CContinualRunner.h"

#include <algorithm>
#include <utility>

IContinualRunner::~IContinualRunner()
{
    CContinualRunner::singleton()->forget(this);
}

CContinualRunner* CContinualRunner::singleton()
{
    static auto* runner = new CContinualRunner();
    return runner;
}

void CContinualRunner::PostUserEvent(const std::function<void()>& event, eEventPriority priority)
{
    singleton()->m_userEvents[priority].push_back(event);
}

void CContinualRunner::DelayFrameCall(const std::function<void()>& call, int frames)
{
    singleton()->m_delayedCalls.push_back({frames, call});
}

void CContinualRunner::RegisterRunner(IContinualRunner* runner)
{
    singleton()->change({.add = true, .runner = runner});
}

void CContinualRunner::UnRegisterRunner(IContinualRunner* runner)
{
    singleton()->change({.add = false, .runner = runner});
}

void CContinualRunner::run()
{
    singleton()->runUserEvents();
    singleton()->runDelayedCalls();
    singleton()->runRunners();
}

void CContinualRunner::runUserEvents()
{
    // High priority comes first, as its index is lower. An event posted from here lands in the
    // fresh array and waits for the next run().
    for (const auto& eventsOfPriority : std::exchange(m_userEvents, {}))
    {
        for (const auto& event : eventsOfPriority)
            event();
    }
}

void CContinualRunner::runDelayedCalls()
{
    std::vector<DelayedCall> waiting;
    for (DelayedCall& delayed : std::exchange(m_delayedCalls, {}))
    {
        // A count of 3 becomes 2, 1 and then 0, so the call is made in the third pass; 0 and 1
        // both mean the next pass.
        if (--delayed.framesLeft <= 0)
            delayed.call();
        else
            waiting.push_back(std::move(delayed));
    }
    // The calls still waiting go before those added during this pass, which keeps the order of
    // queueing.
    m_delayedCalls.insert(m_delayedCalls.begin(), std::move_iterator(waiting.begin()),
                          std::move_iterator(waiting.end()));
}

void CContinualRunner::runRunners()
{
    m_running = true;
    for (IContinualRunner* runner : m_runners)
        runner->onContinualRun();
    m_running = false;

    // Applied in the order of the requests, so the last one for a runner decides.
    for (const RunnerChange request : std::exchange(m_pendingChanges, {}))
        change(request);
}

void CContinualRunner::change(RunnerChange request)
{
    if (m_running)
        m_pendingChanges.push_back(request);
    else if (request.add)
        m_runners.addUnique(request.runner);
    else
        m_runners.remove(request.runner);
}

void CContinualRunner::forget(IContinualRunner* runner)
{
    m_runners.remove(runner);
    // A pending add would otherwise put a destroyed runner on the list.
    std::erase_if(m_pendingChanges, [runner](RunnerChange request) { return request.runner == runner; });
}
