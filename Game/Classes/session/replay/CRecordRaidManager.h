// The session that replays a recorded battle.
#pragma once

#include "core/ChaSingleton.h"

class CRecordRaidManager : public ChaSingleton<CRecordRaidManager>
{
public:
    bool isVolid() const;
    void run();
};
