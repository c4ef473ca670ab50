// The messages that open and close a battle of any kind.
#pragma once

#include "session/BattleType.h"

class MessageReader;

// The extra value is the index of a world-map venue, or 0.
void sendBattleRequest(BATTLE_TYPE type, std::int64_t target, int extra);

// Adds whether the defender's city centre has fallen.
void sendBattleFinish(BATTLE_TYPE type, int destroyPercent);

struct BattleReply
{
    explicit BattleReply(const MessageReader& msg);

    BATTLE_TYPE type;
    int error; // 0 when the battle is granted.
    std::int64_t battleId;
    int subLevelId; // Of a PvE battle.
};

// The kind of battle whose data a BattleDataReady message completes.
BATTLE_TYPE readDataReadyType(const MessageReader& msg);
