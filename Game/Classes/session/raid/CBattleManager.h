// The session of a raid or a PvE battle.
#pragma once

#include "Engine/base/Geometry.h"
#include "core/ChaSingleton.h"
#include "core/VectorRegister.h"
#include "session/BattleType.h"
#include "session/SessionListeners.h"

#include <cstdint>

class CBattleManager : public ChaSingleton<CBattleManager>, public VectorRegister<IBattleListener>
{
public:
    bool isVolid() const;
    void run();
    bool isBattleEnd() const;

    // Each is offered the fractional cell of a tap, and tells whether it took it.
    bool pushHero(const engine::Point& cell);
    bool pushStragySkill(const engine::Point& cell);
    bool pushConsortiaFlag(const engine::Point& cell);

    void applyForBattle(BATTLE_TYPE type, int64_t target, int extra);
    void requestBattle(BATTLE_TYPE type, int64_t target, int extra);
};
