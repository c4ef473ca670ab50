/*
 * Keeps delayed calls against a frame counter that moves on at the end of each run.
 */
#include "battle/world/CFrameDelayCall.h"

#include "battle/BattleTypes.h"

namespace
{
constexpr int kFramesPerSecond = 1000 / kBattleStepMs;
}

bool CFrameDelayCall::addFrameDalay(IFrameDelayCallEvent* receiver, int frames, int a, int b)
{
    if (!receiver)
        return false;
    // The due frame is absolute: 5 frames asked for at frame 10 give 15.
    m_calls.push_back({receiver, m_frame + (frames == 0 ? 1 : frames), a, b});
    return true;
}

void CFrameDelayCall::run()
{
    for (auto call = m_calls.begin(); call != m_calls.end();)
    {
        const int framesLeft = call->dueFrame - m_frame;
        if (framesLeft == 0)
        {
            call->receiver->onFrameTimeUp(call->a, call->b);
            // The entry goes only after its receiver returns. Calls that the receiver adds leave
            // this list iterator valid.
            call = m_calls.erase(call);
            continue;
        }
        if (framesLeft % kFramesPerSecond == 0)
            call->receiver->onFrameNotice(call->a, call->b, framesLeft);
        ++call;
    }
    ++m_frame;
}

void CFrameDelayCall::reset()
{
    clear();
    m_frame = 0;
}
