// Shows the texts that the game server asks for: error codes as tips, and messages as tips or boxes. It listens from
// its creation, during loading, on.
#pragma once

#include "core/ChaSingleton.h"

class CServeTip : public ChaSingleton<CServeTip>
{
public:
    CServeTip();

private:
    void onMsgTip(const char* frame);
    void onMsgServerMessage(const char* frame);
};
