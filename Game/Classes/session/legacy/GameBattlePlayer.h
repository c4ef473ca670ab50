// Plays the recorded messages of the older battle design.
#pragma once

#include "core/ChaSingleton.h"

class GameBattlePlayer : public ChaSingleton<GameBattlePlayer>
{
public:
    static GameBattlePlayer* Instance() { return singleton(); }

    void Reset();
};
