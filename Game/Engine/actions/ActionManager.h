// Steps the running actions of nodes, in the order they were started. Actions may start and stop others, and remove
// their own node; one that is started during an update takes its first step in the next.
#pragma once

#include "Engine/actions/Action.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace engine
{

class ActionManager : public Object
{
public:
    // The manager of every node that was given no other. It is updated first in each frame; whoever makes another
    // one schedules its update.
    static ActionManager& shared();

    ActionManager();
    ~ActionManager() override;

    // `paused` counts only when the node has no actions here yet. A node that uses another manager is retained while
    // its actions run here, as it would not think of stopping them.
    void addAction(Action* action, Node* target, bool paused);
    void removeAction(const Action* action, const Node* target);
    void removeActionByTag(int tag, const Node* target);
    void removeAllActionsFromTarget(const Node* target);

    Action* getActionByTag(int tag, const Node* target) const;
    int numberOfRunningActionsInTarget(const Node* target) const;

    void pauseTarget(const Node* target) { setPaused(target, true); }
    void resumeTarget(const Node* target) { setPaused(target, false); }

    virtual void update(float seconds);

private:
    struct Running;
    using RunningPtr = std::shared_ptr<Running>;

    void setPaused(const Node* target, bool paused);
    void step(Running& running, float seconds);

    // In starting order. Stopped entries stay here, emptied, until the next update.
    std::vector<RunningPtr> m_running;
    std::unordered_map<const Node*, std::vector<RunningPtr>> m_runningByTarget;
};

} // namespace engine
