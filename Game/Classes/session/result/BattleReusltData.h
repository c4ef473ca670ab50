// Receives the result of a battle.
#pragma once

#include "core/ChaSingleton.h"

class BattleReusltData : public ChaSingleton<BattleReusltData>
{
};
