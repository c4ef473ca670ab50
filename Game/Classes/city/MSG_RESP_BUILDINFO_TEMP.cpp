/*
 * Decodes building records from fixed offsets; readList takes their number from the frame, reads
 * them in turn and then brings the town hall forward.
 */
#include "city/MSG_RESP_BUILDINFO_TEMP.h"

#include "city/CityTypes.h"
#include "net/MessageReader.h"

#include <algorithm>

MSG_RESP_BUILDINFO_TEMP MSG_RESP_BUILDINFO_TEMP::read(const MessageReader& record)
{
    const int index = record.u16(12);
    return {.busySeconds = record.i32(0),
            .storage = record.i32(4),
            .position = {record.u16(8), record.u16(10)},
            .index = index == 0 ? kNoBuildingIndex : index,
            .type = record.u8(14),
            .level = record.u8(15)};
}

std::vector<MSG_RESP_BUILDINFO_TEMP> MSG_RESP_BUILDINFO_TEMP::readList(const MessageReader& frame)
{
    std::vector<MSG_RESP_BUILDINFO_TEMP> list;
    for (const MessageReader record : frame.records(/*first*/ 24, kWireSize, /*count*/ frame.i16(6)))
        list.push_back(read(record));
    // The stable form matters, as a plain partition may shuffle the rest. Mine, hall, store
    // becomes hall, mine, store.
    std::stable_partition(list.begin(), list.end(),
                          [](const auto& record) { return record.type == building_type::kTownHall; });
    return list;
}
