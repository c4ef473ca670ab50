// Raids and world-map levels cost force. A player who is short of it is offered a refill for gems.
#pragma once

#include "session/BattleType.h"

#include <functional>

bool lacksForceFor(BATTLE_TYPE type);

// On a yes that the player can pay for, this asks the server for the refill and calls `onBought` at once.
void offerForceRefill(std::function<void()> onBought = nullptr);
