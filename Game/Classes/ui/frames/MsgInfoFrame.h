// The older frame of message lines and the bulletin.
#pragma once

#include "core/ChaSingleton.h"

class MsgInfoFrame : public ChaSingleton<MsgInfoFrame>
{
public:
    void ShowMsg(const char* text);
};
