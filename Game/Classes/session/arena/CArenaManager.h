// The session of an arena battle.
#pragma once

#include "core/ChaSingleton.h"

class CArenaManager : public ChaSingleton<CArenaManager>
{
public:
    bool isVolid() const;
    void run();
};
