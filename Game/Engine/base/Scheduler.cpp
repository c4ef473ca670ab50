/*
 * Runs callbacks from one list sorted by rank, in which per-frame updates stand before timers. A
 * second index groups the same tasks by target, for lookup, pausing and cancelling. Cancelling
 * takes a task out of the index and clears its callback at once, while the list drops it at the
 * start of the next update(). Each frame update() walks a copy of the list, and run() adds up the
 * time and calls what is due.
 */
#include "Engine/base/Scheduler.h"

#include "Engine/base/TimeTolerance.h"

#include <algorithm>
#include <limits>
#include <string>

namespace engine
{
namespace
{

// The per-frame update is the task without a name.
constexpr std::string_view kUpdateName;
// Above any int priority, so timers sort after all updates.
constexpr std::int64_t kTimerRank = std::numeric_limits<std::int64_t>::max();

} // namespace

struct Scheduler::Task
{
    Object* target = nullptr;
    // Null for a target that is not retained.
    Ref<Object> hold;
    std::string name;
    std::int64_t rank = 0;
    // Shared, so that it survives being replaced or cancelled while it runs. Null once cancelled.
    std::shared_ptr<Callback> callback;
    // Updates leave it at zero, which makes them due every frame.
    float interval = 0;
    float elapsed = 0;
    bool paused = false;
    bool once = false;
};

Scheduler& Scheduler::shared()
{
    static auto* scheduler = new Scheduler;
    return *scheduler;
}

void Scheduler::scheduleUpdate(const Target& target, int priority, Callback callback)
{
    // Cancelling the old task may drop the last reference to the target, which is needed again
    // below.
    const Ref keepAlive(target.object);
    // add() returns an existing task in its old place in the list, so a changed priority needs a
    // new task.
    if (const Task* task = find(target.object, kUpdateName); task && task->rank != priority)
        unscheduleUpdate(target.object);
    add(target, kUpdateName, priority).callback = std::make_shared<Callback>(std::move(callback));
}

void Scheduler::unscheduleUpdate(const Object* target)
{
    unschedule(target, kUpdateName);
}

void Scheduler::schedule(const Target& target, std::string_view name, float interval, Callback callback)
{
    Task& task = add(target, name, kTimerRank);
    task.interval = interval;
    // Turns a one-shot of the same name into a repeating timer; the time it has gathered so far is
    // kept.
    task.once = false;
    task.callback = std::make_shared<Callback>(std::move(callback));
}

void Scheduler::scheduleOnce(const Target& target, std::string_view name, float delay, std::function<void()> callback)
{
    Task& task = add(target, name, kTimerRank);
    task.interval = delay;
    task.elapsed = 0;
    task.once = true;
    task.callback = std::make_shared<Callback>([callback = std::move(callback)](float) { callback(); });
}

Scheduler::Task& Scheduler::add(const Target& target, std::string_view name, std::int64_t rank)
{
    if (Task* task = find(target.object, name))
        return *task;

    std::vector<TaskPtr>& siblings = m_tasksByTarget[target.object];
    auto task = std::make_shared<Task>();
    task->target = target.object;
    task->hold = target.retained ? target.object : nullptr;
    task->name = name;
    task->rank = rank;
    // Tasks of one target pause together, so a later one follows its siblings and the target's own
    // flag counts only for the first.
    task->paused = siblings.empty() ? target.paused : siblings.front()->paused;
    siblings.push_back(task);

    // Goes after equals, which keeps the order of scheduling: with ranks 0, 0 and 5, a new 0 lands
    // third.
    const auto place = std::upper_bound(m_tasks.begin(), m_tasks.end(), rank,
                                        [](std::int64_t value, const TaskPtr& other) { return value < other->rank; });
    return **m_tasks.insert(place, std::move(task));
}

Scheduler::Task* Scheduler::find(const Object* target, std::string_view name) const
{
    const auto entry = m_tasksByTarget.find(target);
    if (entry == m_tasksByTarget.end())
        return nullptr;
    for (const TaskPtr& task : entry->second)
    {
        if (task->name == name)
            return task.get();
    }
    return nullptr;
}

void Scheduler::unschedule(const Object* target, std::string_view name)
{
    Task* task = find(target, name);
    if (!task)
        return;

    std::vector<TaskPtr>& siblings = m_tasksByTarget[target];
    // The plain pointer outlives this, as m_tasks still shares the task.
    std::erase_if(siblings, [task](const TaskPtr& other) { return other.get() == task; });
    if (siblings.empty())
        m_tasksByTarget.erase(target);

    // Last, as either may run destructors that come back here.
    task->callback.reset();
    task->hold.reset();
}

bool Scheduler::isScheduled(const Object* target, std::string_view name) const
{
    return find(target, name) != nullptr;
}

bool Scheduler::isTargetPaused(const Object* target) const
{
    const auto entry = m_tasksByTarget.find(target);
    return entry != m_tasksByTarget.end() && !entry->second.empty() && entry->second.front()->paused;
}

void Scheduler::unscheduleAll(const Object* target)
{
    // Taken out of the map whole, so that a destructor set off below cannot disturb the loop by
    // scheduling or cancelling for this target.
    const auto entry = m_tasksByTarget.extract(target);
    if (!entry)
        return;
    for (const TaskPtr& task : entry.mapped())
    {
        task->callback.reset();
        task->hold.reset();
    }
}

void Scheduler::setPaused(const Object* target, bool paused)
{
    const auto entry = m_tasksByTarget.find(target);
    if (entry == m_tasksByTarget.end())
        return;
    for (const TaskPtr& task : entry->second)
        task->paused = paused;
}

void Scheduler::update(float seconds)
{
    std::erase_if(m_tasks, [](const TaskPtr& task) { return !task->callback; });
    // The copy lets callbacks add tasks, and a task cancelled earlier in the pass is skipped by
    // its null callback.
    for (const TaskPtr& task : std::vector(m_tasks))
    {
        if (task->callback && !task->paused)
            run(*task, seconds);
    }
}

void Scheduler::run(Task& task, float seconds)
{
    // With an interval of 0.1 and a frame of 0.35 there is one call, given 0.35, and counting
    // restarts from zero.
    task.elapsed += seconds;
    if (!hasReached(task.elapsed, task.interval))
        return;

    // Target and callback are both held for the call, as cancelling, here or in the callback, can
    // give up the last other references.
    const Ref target(task.target);
    const std::shared_ptr<Callback> callback = task.callback;
    // Cancelled before it is called, so that the callback can schedule the same name afresh.
    if (task.once)
        unschedule(target, task.name);
    (*callback)(std::exchange(task.elapsed, 0.0f));
}

} // namespace engine
