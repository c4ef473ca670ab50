// Calls back every frame or at intervals, on behalf of targets. A callback may schedule and unschedule anything, itself
// included; what it schedules first runs in the next frame. Nodes reach the scheduler through their own methods.
#pragma once

#include "Engine/base/Ref.h"

#include <functional>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine
{

class Scheduler
{
public:
    // Gets the seconds since it was last called.
    using Callback = std::function<void(float)>;

    // A plain object converts to this: it is retained for as long as it has anything scheduled.
    struct Target
    {
        Target(Object* object) : object(object) {}

        Object* object;
        bool paused = false;
        // A target that is not retained must unschedule itself before it dies.
        bool retained = true;
    };

    static Scheduler& shared();

    // One per target. Lower priorities come first, and all come before the timers.
    void scheduleUpdate(const Target& target, int priority, Callback callback);
    void unscheduleUpdate(const Object* target);

    // Scheduling a name again only changes its interval and callback. A timer fires at most once a frame.
    void schedule(const Target& target, std::string_view name, float interval, Callback callback);
    // Scheduling a name again starts its delay anew.
    void scheduleOnce(const Target& target, std::string_view name, float delay, std::function<void()> callback);
    void unschedule(const Object* target, std::string_view name);
    bool isScheduled(const Object* target, std::string_view name) const;
    // False for a target with nothing scheduled.
    bool isTargetPaused(const Object* target) const;

    void unscheduleAll(const Object* target);
    void pauseTarget(const Object* target) { setPaused(target, true); }
    void resumeTarget(const Object* target) { setPaused(target, false); }

    void update(float seconds);

private:
    struct Task;
    using TaskPtr = std::shared_ptr<Task>;

    Task& add(const Target& target, std::string_view name, std::int64_t rank);
    Task* find(const Object* target, std::string_view name) const;
    void run(Task& task, float seconds);
    void setPaused(const Object* target, bool paused);

    // In calling order. Cancelled tasks stay here until the next update.
    std::vector<TaskPtr> m_tasks;
    std::unordered_map<const Object*, std::vector<TaskPtr>> m_tasksByTarget;
};

} // namespace engine
