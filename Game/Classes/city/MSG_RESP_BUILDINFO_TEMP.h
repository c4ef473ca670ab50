// One building as the server describes it, in the lists of the own, a visited and a raided city.
#pragma once

#include "core/CellPos.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class MessageReader;

// A position on the wire holds the cell in its last two decimal digits, and an extra component in the hundreds.
struct BuildPosition
{
    static constexpr int kExtraUnit = 100;

    CellPos cell() const { return {x % kExtraUnit, y % kExtraUnit}; }
    CellPos extra() const { return {x / kExtraUnit, y / kExtraUnit}; }

    int x = 0;
    int y = 0;
};

struct MSG_RESP_BUILDINFO_TEMP
{
    static constexpr std::size_t kWireSize = 16;

    static MSG_RESP_BUILDINFO_TEMP read(const MessageReader& record);
    // The records of a building list in message order, but with the town hall first: the others look it up.
    static std::vector<MSG_RESP_BUILDINFO_TEMP> readList(const MessageReader& frame);

    int busySeconds = 0; // Left of a construction or upgrade; when negative, of a repair.
    int storage = 0;
    BuildPosition position;
    int index = 0; // Never 0: that reads as kNoBuildingIndex.
    int type = 0;
    int level = 0;
};
