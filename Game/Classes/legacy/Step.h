// The base of an older tutorial's steps, driven by code rather than by a script. A step watches the game state and the
// older frames of the home city, shows a guide page when its moment comes, and finishes once the player has done what
// it asks. Whoever owns the steps asks checkBegin, calls checkStep regularly, and stepBegin when the task starts.
#pragma once

#include <cstdint>

namespace older_tutorial
{
class Step
{
public:
    enum State : std::int32_t
    {
        Waiting = 0,
        GuideShown = 1,
        Running = 2,
        Finished = 3,
    };

    Step() = default;
    virtual ~Step() = default;

    virtual void Init() = 0;
    virtual void stepBegin() {}
    virtual void stepFinished() { m_state = Finished; }
    virtual void checkStep() {}
    // Whether the step may start at once.
    virtual bool checkBegin() = 0;

    std::uint16_t GetStepId() const { return m_stepId; }
    std::int32_t GetState() const { return m_state; }
    // For the owner, which may put a step where it belongs.
    void SetState(std::int32_t state) { m_state = state; }

protected:
    std::uint16_t m_stepId = 0;
    std::int32_t m_state = Waiting;
};
} // namespace older_tutorial
