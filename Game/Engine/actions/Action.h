// The base classes of everything that changes a node over time. An action runs on one node at a time; the ready-made
// ones are in Actions.h.
#pragma once

#include "Engine/base/Ref.h"

namespace engine
{

class Node;

class Action : public Object
{
public:
    static constexpr int kNoTag = -1;

    // Called when the action is run, and again at every repetition.
    virtual void startWithTarget(Node* target) { m_target = target; }
    // Called when it has reached its end. An action that is stopped early is only released.
    virtual void stop() { m_target = nullptr; }
    virtual void step(float seconds) = 0;
    virtual bool isDone() const = 0;

    Node* getTarget() const { return m_target; }
    void setTag(int tag) { m_tag = tag; }
    int getTag() const { return m_tag; }

protected:
    Node* m_target = nullptr;

private:
    int m_tag = kNoTag;
};

// An action with a duration, which may be 0 and may be changed when it starts. Its last update is update(1).
class IntervalAction : public Action
{
public:
    explicit IntervalAction(float duration = 0) : m_duration(duration) {}

    void startWithTarget(Node* target) override;
    void step(float seconds) override;
    bool isDone() const override { return m_done; }

    // `progress` runs from 0 to 1.
    virtual void update(float /*progress*/) {}

    // An autoreleased copy to run on another node, and the action that undoes this one. Null where there is none.
    virtual IntervalAction* clone() const { return nullptr; }
    virtual IntervalAction* reverse() const { return nullptr; }

    void setDuration(float seconds) { m_duration = seconds; }
    float getDuration() const { return m_duration; }
    float getElapsed() const { return m_elapsed; }

private:
    float m_duration;
    float m_elapsed = 0;
    bool m_done = false;
};

} // namespace engine
