// The server's record of one strategy skill, in the strategic house's messages and in those of a battle.
#pragma once

#include "net/MessageReader.h"

struct MSG_STRATEGY_DATA
{
    static constexpr size_t kWireSize = 12;
    static constexpr int8_t kIntact = 100;

    static MSG_STRATEGY_DATA read(const MessageReader& record)
    {
        return {.id = record.i32(0), .level = record.i8(4), .durability = record.i8(5), .exp = record.i32(8)};
    }

    int32_t id = 0;
    int8_t level = 0;      // 0 until it is learnt.
    int8_t durability = 0; // Percent.
    int32_t exp = 0;
};
