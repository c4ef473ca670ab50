// The older frame of the rewards for a defensive battle.
#pragma once

#include "core/ChaSingleton.h"

class DefensiveBattleRewardFrame : public ChaSingleton<DefensiveBattleRewardFrame>
{
public:
    bool IsShow() const;
    void Update(float seconds);
};
