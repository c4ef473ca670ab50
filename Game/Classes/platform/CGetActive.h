// Hands a press of the back key on to the Java side, and ignores further presses for a moment.
#pragma once

#include "core/DelayCaller.h"

// False from a press until the next one would be taken.
extern bool g_bKeyBackIsActive;

class CGetActive
{
public:
    ~CGetActive();

    void activeDo();

private:
    void _postBack();
    void _rearm();

    DelayCallerPtr m_nextStep;
    bool m_busy = false;
};
