// One drop of a recruit draw, as the draw replies carry it: 16 bytes, of which the last three are unused.
#pragma once

#include "net/MessageReader.h"

struct MSG_GEMTEN_DROP_DATA
{
    static constexpr size_t kSize = 16;

    enum eDropType : int
    {
        Hero = 2,
        // With a hero id, a hero that the player had already, given as this item instead.
        Item = 3,
    };

    static MSG_GEMTEN_DROP_DATA read(const MessageReader& record)
    {
        return {.dropType = record.i32(0), .itemID = record.i32(4), .itemNum = record.i32(8), .heroID = record.u8(12)};
    }

    int dropType = 0;
    int itemID = 0;
    int itemNum = 0;
    int heroID = 0;
};
