/*
 * Keeps each running action in two books that share one entry: a list in starting order, which
 * update() walks, and a list per node for lookups. Stopping an action unlinks its entry from the
 * node's list at once and empties it, while the walked list keeps the empty shell until the next
 * update(). Indices therefore stay valid when an action stops others in the middle of a walk.
 */
#include "Engine/actions/ActionManager.h"

#include "Engine/nodes/Node.h"

#include <algorithm>

namespace engine
{

struct ActionManager::Running
{
    // Null once stopped.
    Ref<Action> action;
    Node* target = nullptr;
    Ref<Node> foreignTarget;
    bool paused = false;

    // Either release may run destructors that come back to the manager, so the books must be in order before.
    void release()
    {
        action.reset();
        foreignTarget.reset();
    }
};

ActionManager::ActionManager() = default;
ActionManager::~ActionManager() = default;

ActionManager& ActionManager::shared()
{
    // Never destroyed, so it can still be used while other statics are torn down at exit.
    static auto* manager = new ActionManager;
    return *manager;
}

void ActionManager::addAction(Action* action, Node* target, bool paused)
{
    if (!action || !target)
        return;

    auto running = std::make_shared<Running>();
    running->action = action;
    running->target = target;
    running->foreignTarget = target->getActionManager() == this ? nullptr : target;
    // An action already running on this node is restarted, not run twice. The new entry holds its
    // reference by now, so dropping the old entry cannot destroy the action.
    removeAction(action, target);

    std::vector<RunningPtr>& siblings = m_runningByTarget[target];
    running->paused = siblings.empty() ? paused : siblings.front()->paused;
    siblings.push_back(running);
    m_running.push_back(std::move(running));
    // Last, when both books are complete: starting may add or remove actions, after which
    // `siblings` may no longer be valid.
    action->startWithTarget(target);
}

void ActionManager::removeAction(const Action* action, const Node* target)
{
    const auto entry = m_runningByTarget.find(target);
    if (entry == m_runningByTarget.end())
        return;

    std::vector<RunningPtr>& siblings = entry->second;
    const auto place = std::find_if(siblings.begin(), siblings.end(),
                                    [action](const RunningPtr& running) { return running->action == action; });
    if (place == siblings.end())
        return;

    // A copy, because erase() destroys the pointer that `place` refers to.
    const RunningPtr running = *place;
    siblings.erase(place);
    if (siblings.empty())
        m_runningByTarget.erase(entry);
    running->release();
}

void ActionManager::removeActionByTag(int tag, const Node* target)
{
    if (const Action* action = getActionByTag(tag, target))
        removeAction(action, target);
}

void ActionManager::removeAllActionsFromTarget(const Node* target)
{
    // The whole list leaves the map before anything is released, so a destructor that calls back
    // finds no entry and cannot disturb the loop.
    if (const auto entry = m_runningByTarget.extract(target))
    {
        for (const RunningPtr& running : entry.mapped())
            running->release();
    }
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const
{
    const auto entry = m_runningByTarget.find(target);
    if (entry == m_runningByTarget.end())
        return nullptr;
    for (const RunningPtr& running : entry->second)
    {
        // No null check is needed: entries are unlinked from this map before they are emptied.
        if (running->action->getTag() == tag)
            return running->action;
    }
    return nullptr;
}

int ActionManager::numberOfRunningActionsInTarget(const Node* target) const
{
    const auto entry = m_runningByTarget.find(target);
    return entry == m_runningByTarget.end() ? 0 : static_cast<int>(entry->second.size());
}

void ActionManager::setPaused(const Node* target, bool paused)
{
    const auto entry = m_runningByTarget.find(target);
    if (entry == m_runningByTarget.end())
        return;
    for (const RunningPtr& running : entry->second)
        running->paused = paused;
}

void ActionManager::update(float seconds)
{
    std::erase_if(m_running, [](const RunningPtr& running) { return !running->action; });

    // By index, and no further than the present end: the list grows as actions start others.
    for (std::size_t index = 0, count = m_running.size(); index < count; ++index)
    {
        // The reference survives growth of the vector, as the entry itself lives on the heap.
        Running& running = *m_running[index];
        if (running.action && !running.paused)
            step(running, seconds);
    }
}

void ActionManager::step(Running& running, float seconds)
{
    // Both are held for the whole step, since the action may remove itself or its node and so drop
    // the other references.
    const Ref<Node> target = running.target;
    const Ref<Action> action = running.action;
    action->step(seconds);
    // An empty entry means the step stopped its own action, which then gets no stop().
    if (running.action && action->isDone())
    {
        removeAction(action, target);
        action->stop();
    }
}

} // namespace engine
