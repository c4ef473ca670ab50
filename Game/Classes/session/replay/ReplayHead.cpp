#include "session/replay/ReplayHead.h"

#include "net/MessageReader.h"
#include "net/MessageWriter.h"

ReplayHead ReplayHead::read(const MessageReader& record)
{
    return {.clientVersion = record.i32(0), .type = static_cast<BATTLE_TYPE>(record.i32(4))};
}

std::string ReplayHead::bytes() const
{
    // The version takes the place of the writer's frame head.
    return MessageWriter(kRecordId, 12).i32(0, clientVersion).i32(4, static_cast<int>(type)).frame();
}
