/*
 * Packs the two requests of a battle session into byte frames and unpacks the fields of the
 * server's answers. Offsets and widths are fixed here and must match the server's layout.
 */
#include "session/BattleMessages.h"

#include "battle/world/CToyManager.h"
#include "net/MessageReader.h"
#include "net/MessageWriter.h"

void sendBattleRequest(BATTLE_TYPE type, std::int64_t target, int extra)
{
    MessageWriter(MsgId::RequestBattle, 32).i32(8, static_cast<int>(type)).i64(16, target).i32(24, extra).send();
}

// The percent takes offset 24, which holds the extra value in a request.
void sendBattleFinish(BATTLE_TYPE type, int destroyPercent)
{
    MessageWriter(MsgId::FinishBattle, 32)
        .i32(8, static_cast<int>(type))
        .i32(24, destroyPercent)
        .u8(28, CToyManager::singleton()->isCityCenterDestroy())
        .send();
}

BattleReply::BattleReply(const MessageReader& msg)
    : type(static_cast<BATTLE_TYPE>(msg.i32(4))), error(msg.i32(8)), battleId(msg.i64(16)), subLevelId(msg.i32(24))
{
}

BATTLE_TYPE readDataReadyType(const MessageReader& msg)
{
    return static_cast<BATTLE_TYPE>(msg.i32(16));
}
