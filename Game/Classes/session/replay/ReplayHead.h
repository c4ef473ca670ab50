// The first record of a replay. It is no message, so it has no frame head.
#pragma once

#include "net/MsgId.h"
#include "session/BattleType.h"

#include <string>

class MessageReader;

struct ReplayHead
{
    static constexpr MsgId kRecordId{0};

    static ReplayHead read(const MessageReader& record);
    std::string bytes() const;

    int clientVersion = 0;
    BATTLE_TYPE type = BATTLE_TYPE::None;
};
