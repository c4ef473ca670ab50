// Calls that fall due after a number of battle steps. The world owns one and runs it first in every step.
#pragma once

#include <list>

class IFrameDelayCallEvent
{
public:
    virtual ~IFrameDelayCallEvent() = default;

    virtual void onFrameTimeUp(int a, int b) = 0;

    // Comes at every whole second that is left.
    virtual void onFrameNotice(int a, int b, int framesLeft) = 0;
};

class CFrameDelayCall
{
public:
    // `a` and `b` are handed back to the receiver. 0 frames count as 1.
    bool addFrameDalay(IFrameDelayCallEvent* receiver, int frames, int a, int b);
    void run();

    // Drops the queued calls without telling their receivers.
    void clear() { m_calls.clear(); }
    void reset();

    int getCurrentFrame() const { return m_frame; }
    void setCurrentFrame(int frame) { m_frame = frame; }

private:
    struct FrameDelayCaller
    {
        IFrameDelayCallEvent* receiver;
        int dueFrame;
        int a;
        int b;
    };

    std::list<FrameDelayCaller> m_calls; // Receivers may add to it while it is walked.
    int m_frame = 0;
};
