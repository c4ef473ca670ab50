// The session of an arena battle.
#pragma once

#include "core/ChaSingleton.h"
#include "core/VectorRegister.h"
#include "session/BattleType.h"
#include "session/SessionListeners.h"

#include <cstdint>

class CArenaManager : public ChaSingleton<CArenaManager>, public VectorRegister<IArenaListener>
{
public:
    bool isVolid() const;
    void run();

    void requestBattle(BATTLE_TYPE type, int64_t target);
    void requestFinish();
    void backHome();
    const char* getDefenderName() const;
};
