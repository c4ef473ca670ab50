// The actions that run other actions. Actions.h makes them; the classes are here to be derived from.
#pragma once

#include "Engine/actions/Action.h"

#include <functional>
#include <vector>

namespace engine
{

// Runs its parts, each from a start time of its own.
class ActionGroup : public IntervalAction
{
public:
    void startWithTarget(Node* target) override;
    void update(float progress) override;
    IntervalAction* clone() const override;
    IntervalAction* reverse() const override;

protected:
    void add(IntervalAction* action, float startTime);

private:
    enum class State
    {
        Waiting,
        Running,
        Finished
    };

    struct Part
    {
        Ref<IntervalAction> action;
        float startTime;
        float duration;
        State state = State::Waiting;
    };

    std::vector<Part> m_parts;
};

// One after the other.
class Sequence : public ActionGroup
{
public:
    explicit Sequence(const std::vector<IntervalAction*>& steps = {});

    void append(IntervalAction* step) { add(step, getDuration()); }
};

// All at once, for as long as the longest.
class Spawn : public ActionGroup
{
public:
    explicit Spawn(const std::vector<IntervalAction*>& parts);
};

class Repeat : public IntervalAction
{
public:
    Repeat(IntervalAction* action, int times);

    void startWithTarget(Node* target) override;
    void update(float progress) override;
    IntervalAction* clone() const override;
    IntervalAction* reverse() const override;

private:
    Ref<IntervalAction> m_action;
    int m_times;
    int m_finishedRounds = 0;
};

class RepeatForever : public Action
{
public:
    explicit RepeatForever(IntervalAction* action) : m_action(action) {}

    void startWithTarget(Node* target) override;
    void step(float seconds) override;
    bool isDone() const override { return !m_action; }

    IntervalAction* getInnerAction() const { return m_action; }

private:
    Ref<IntervalAction> m_action;
    // By how much the last round overran; the next one makes up for it.
    float m_overrun = 0;
};

// Runs an action with its progress bent by a curve.
class Ease : public IntervalAction
{
public:
    using Curve = std::function<float(float)>;

    Ease(IntervalAction* action, Curve curve);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float progress) override { m_action->update(m_curve(progress)); }
    IntervalAction* clone() const override;
    IntervalAction* reverse() const override;

private:
    Ref<IntervalAction> m_action;
    Curve m_curve;
};

} // namespace engine
