/*
 * Runs actions inside other actions by converting the outer progress into progress for the inner
 * ones. A group places its parts on a timeline, Repeat cuts its progress into rounds and Ease
 * bends it, while RepeatForever has no end to measure against and passes on the frame times. The
 * inner actions are not registered with a manager, so the outer one must itself start, update and
 * stop them.
 */
#include "Engine/actions/CompositeActions.h"

#include "Engine/base/TimeTolerance.h"

#include <algorithm>
#include <cmath>

namespace engine
{

// The group lasts until its latest part ends. Steps of 0.25 and 1 s appended to a sequence start
// at 0 and 0.25 and make it 1.25 s long. The part's duration is noted here, so a later change to
// it does not move the timeline.
void ActionGroup::add(IntervalAction* action, float startTime)
{
    if (!action)
        return;
    m_parts.push_back({action, startTime, action->getDuration()});
    setDuration(std::max(getDuration(), startTime + action->getDuration()));
}

void ActionGroup::startWithTarget(Node* target)
{
    IntervalAction::startWithTarget(target);
    for (Part& part : m_parts)
        part.state = State::Waiting;
}

void ActionGroup::update(float progress)
{
    const float time = progress * getDuration();
    // At progress 1 everything is due, so rounding in the summed start times cannot leave a part
    // unrun.
    const auto isDue = [&](float dueTime) { return progress >= 1 || hasReached(time, dueTime); };
    for (Part& part : m_parts)
    {
        if (part.state == State::Finished || !isDue(part.startTime))
            continue;
        // Marks the part as running and tells whether it was still waiting, so it is started once
        // per run.
        if (std::exchange(part.state, State::Running) == State::Waiting)
            part.action->startWithTarget(m_target);

        // A part of duration 0 ends in the pass in which it begins, so the division below never
        // meets a zero.
        if (isDue(part.startTime + part.duration))
        {
            part.state = State::Finished;
            part.action->update(1);
            part.action->stop();
        }
        else
        {
            // A part that has only just begun is at its start: the frame times' float error would otherwise show,
            // as a node that never rests at the scale 0 at which one part leaves it and the next takes it up.
            const float intoPart = time - part.startTime;
            part.action->update(intoPart > kTimeTolerance ? intoPart / part.duration : 0);
        }
    }
}

IntervalAction* ActionGroup::clone() const
{
    auto* copy = make<ActionGroup>();
    for (const Part& part : m_parts)
        copy->add(part.action->clone(), part.startTime);
    // A part that cannot be cloned gives null, which add() skips. The sizes then differ, and the
    // whole clone is null rather than incomplete.
    return copy->m_parts.size() == m_parts.size() ? copy : nullptr;
}

IntervalAction* ActionGroup::reverse() const
{
    auto* reversed = make<ActionGroup>();
    // Mirrors the timeline: a part that ended 0.5 s before the group did now starts 0.5 s after
    // it. Short parts of a spawn therefore wait, and all end together.
    for (auto part = m_parts.rbegin(); part != m_parts.rend(); ++part)
        reversed->add(part->action->reverse(), getDuration() - (part->startTime + part->duration));
    return reversed->m_parts.size() == m_parts.size() ? reversed : nullptr;
}

Sequence::Sequence(const std::vector<IntervalAction*>& steps)
{
    for (IntervalAction* step : steps)
        append(step);
}

Spawn::Spawn(const std::vector<IntervalAction*>& parts)
{
    for (IntervalAction* part : parts)
        add(part, 0);
}

// A negative count becomes 0, which gives a duration of 0 and never starts the inner action.
Repeat::Repeat(IntervalAction* action, int times) : m_action(action), m_times(std::max(times, 0))
{
    setDuration(action->getDuration() * static_cast<float>(m_times));
}

void Repeat::startWithTarget(Node* target)
{
    IntervalAction::startWithTarget(target);
    m_finishedRounds = 0;
    if (m_times > 0)
        m_action->startWithTarget(target);
}

void Repeat::update(float progress)
{
    const float rounds = progress * static_cast<float>(m_times);
    // One long frame may finish several rounds. Of three, a jump to progress 0.9 gives 2.7 rounds:
    // two are ended properly and the third is updated to 0.7.
    while (m_finishedRounds < m_times && rounds >= static_cast<float>(m_finishedRounds + 1))
    {
        m_action->update(1);
        m_action->stop();
        if (++m_finishedRounds < m_times)
            m_action->startWithTarget(m_target);
    }
    if (m_finishedRounds < m_times)
        m_action->update(rounds - static_cast<float>(m_finishedRounds));
}

IntervalAction* Repeat::clone() const
{
    IntervalAction* copy = m_action->clone();
    return copy ? make<Repeat>(copy, m_times) : nullptr;
}

IntervalAction* Repeat::reverse() const
{
    IntervalAction* reversed = m_action->reverse();
    return reversed ? make<Repeat>(reversed, m_times) : nullptr;
}

void RepeatForever::startWithTarget(Node* target)
{
    Action::startWithTarget(target);
    m_overrun = 0;
    if (m_action)
        m_action->startWithTarget(target);
}

void RepeatForever::step(float seconds)
{
    if (!m_action)
        return;
    m_action->step(seconds + std::exchange(m_overrun, 0.0f));
    if (!m_action->isDone())
        return;

    // Must be read before the restart, which sets the elapsed time back to 0. A 1 s round that got
    // to 1.3 or 2.3 s carries over 0.3; whole missed rounds are dropped. A duration of 0 would
    // make fmod return NaN, so nothing is carried then.
    if (const float duration = m_action->getDuration(); duration > 0)
        m_overrun = std::fmod(std::max(m_action->getElapsed() - duration, 0.0f), duration);
    m_action->stop();
    m_action->startWithTarget(m_target);
}

Ease::Ease(IntervalAction* action, Curve curve)
    : IntervalAction(action->getDuration()), m_action(action), m_curve(std::move(curve))
{
}

void Ease::startWithTarget(Node* target)
{
    IntervalAction::startWithTarget(target);
    m_action->startWithTarget(target);
    // Only now, as the inner action may change its duration when it starts.
    setDuration(m_action->getDuration());
}

void Ease::stop()
{
    m_action->stop();
    IntervalAction::stop();
}

IntervalAction* Ease::clone() const
{
    IntervalAction* copy = m_action->clone();
    return copy ? make<Ease>(copy, m_curve) : nullptr;
}

IntervalAction* Ease::reverse() const
{
    IntervalAction* reversed = m_action->reverse();
    // The inner action now runs backwards, so the curve is flipped in both directions to retrace
    // the same motion: an easeIn turns into the matching easeOut.
    const auto mirrored = [curve = m_curve](float progress) { return 1 - curve(1 - progress); };
    return reversed ? make<Ease>(reversed, mirrored) : nullptr;
}

} // namespace engine
