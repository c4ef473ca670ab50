// What the battle world tells a session. The calls come from inside a step, which goes on after them: a listener must
// not reset the world.
#pragma once

#include "battle/BattleTypes.h"

class IToyManagerListener
{
public:
    virtual ~IToyManagerListener() = default;

    virtual void onToyManageEvent(eEVENT, ToyParam&) {}
    virtual void onToyDead(const CToy*) {}
    virtual void onHpChange(int /*oldHp*/, const CToy*) {}
    virtual void onRageChange(int /*oldRage*/, const CToy*) {}
};
