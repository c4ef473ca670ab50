// The session of a raid or a PvE battle.
#pragma once

#include "Engine/base/Geometry.h"
#include "core/ChaSingleton.h"

class CBattleManager : public ChaSingleton<CBattleManager>
{
public:
    bool isVolid() const;
    void run();
    bool isBattleEnd() const;

    // Each is offered the fractional cell of a tap, and tells whether it took it.
    bool pushHero(const engine::Point& cell);
    bool pushStragySkill(const engine::Point& cell);
    bool pushConsortiaFlag(const engine::Point& cell);
};
