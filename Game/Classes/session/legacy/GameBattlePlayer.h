// Plays the recorded messages of the older battle design.
#pragma once

#include "core/ChaSingleton.h"

#include <cstdint>

// The frame of the running battle, which recorded messages are stamped with; the arena processor advances it.
extern std::uint16_t m_battleFPS;

class GameBattlePlayer : public ChaSingleton<GameBattlePlayer>
{
public:
    static GameBattlePlayer* Instance() { return singleton(); }

    void Reset();
    // Packs the messages recorded so far into the battle record file.
    void PackageBattleMsg(std::uint16_t frame);
};
