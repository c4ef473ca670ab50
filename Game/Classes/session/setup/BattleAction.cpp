/*
 * Writes the attacker's actions into one message as fixed-size records and reads them back. Both
 * functions share the offsets below, so a change to the record layout must be made in both.
 */
#include "session/setup/BattleAction.h"

#include "net/MessageReader.h"
#include "net/MessageWriter.h"

namespace
{
constexpr size_t kEmptyLogSize = 32; // Four bytes of it follow the records.
constexpr size_t kCountOffset = 24;
constexpr size_t kFirstAction = 28;
constexpr size_t kActionSize = 24;
} // namespace

MessageWriter writeActionLog(std::span<const MSG_ACTION_INFO> actions)
{
    // Two actions need 32 + 2 * 24 = 80 bytes: the records start at 28 and 52 and end at 76.
    MessageWriter msg(MsgId::BattleActions, kEmptyLogSize + kActionSize * actions.size());
    msg.i64(8, -1).i64(16, -1).i32(kCountOffset, static_cast<int>(actions.size()));
    size_t at = kFirstAction;
    for (const MSG_ACTION_INFO& info : actions)
    {
        msg.i32(at, static_cast<int>(info.action)).i32(at + 4, info.frame);
        msg.i32(at + 8, info.cell.x).i32(at + 12, info.cell.y);
        msg.i32(at + 16, info.heroTypeId).i32(at + 20, info.id);
        at += kActionSize;
    }
    return msg;
}

std::vector<MSG_ACTION_INFO> readActionLog(const MessageReader& msg)
{
    std::vector<MSG_ACTION_INFO> actions;
    for (const MessageReader& entry : msg.records(kFirstAction, kActionSize, msg.i32(kCountOffset)))
    {
        // The action number is not checked here; AttackerArmy::play passes over values it does not
        // handle.
        actions.push_back({
            .action = static_cast<BATTLE_ACTION>(entry.i32(0)),
            .frame = entry.i32(4),
            .cell = {entry.i32(8), entry.i32(12)},
            .heroTypeId = entry.i32(16),
            .id = entry.i32(20),
        });
    }
    return actions;
}
