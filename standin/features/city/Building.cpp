/*
 * Works out what a building holds from a stored amount and the moment it was stored, so nothing
 * has to tick while time passes. setStock writes that pair, stock reads it against the wall clock,
 * and write puts the results into a 16-byte record. pushBuildingList packs such records into
 * frames, and keep hands the raw fields to an archive.
 */
#include "standin/features/city/Building.h"

#include "Engine/base/Clock.h"
#include "data/city/BuildingTypeIds.h"
#include "standin/base/Archive.h"

#include <algorithm>

namespace standin
{
namespace
{
constexpr int kSecondsPerHour = 3600;
constexpr size_t kFirstRecord = 24;
constexpr size_t kRecordSize = 16;
constexpr size_t kRecordsPerFrame = 60;
} // namespace

int Building::secondsLeft() const
{
    // Overdue work and no work both give 0, so a caller that must tell them apart tests busyUntil
    // too.
    return busyUntil ? static_cast<int>(std::max<std::time_t>(*busyUntil - engine::Clock::wallSeconds(), 0)) : 0;
}

int Building::stock() const
{
    const std::time_t elapsed = engine::Clock::wallSeconds() - storedAt;
    if (isTrophy())
        return static_cast<int>(std::max<std::time_t>(stored - elapsed, 0));
    // At 600 an hour, 90 seconds make 90 * 600 / 3600 = 15; fractions are dropped, and the level's
    // store caps the sum.
    const int64_t produced = elapsed * config().resourceProductivity / kSecondsPerHour;
    return static_cast<int>(std::min<int64_t>(stored + produced, config().resourcesStored));
}

void Building::setStock(int amount)
{
    stored = amount;
    storedAt = engine::Clock::wallSeconds();
}

bool Building::isTrophy() const
{
    return type >= building_type::kFirstTrophy && type <= building_type::kLastTrophy;
}

void Building::write(MessageWriter& message, size_t offset) const
{
    message.i32(offset, secondsLeft())
        .i32(offset + 4, stock())
        .u16(offset + 8, static_cast<uint16_t>(cell.x))
        .u16(offset + 10, static_cast<uint16_t>(cell.y))
        .u16(offset + 12, static_cast<uint16_t>(index))
        .u8(offset + 14, static_cast<uint8_t>(type))
        .u8(offset + 15, static_cast<uint8_t>(level));
}

void pushBuildingList(Server& server, MsgId id, int64_t ownerId, const std::vector<Building>& buildings)
{
    size_t sent = 0;
    // A hero camp's stored value is its number, which its title shows.
    int camps = 0;
    // An empty list still sends one frame, with count 0 and the last mark; 130 buildings go as 60,
    // 60 and 10.
    do
    {
        const size_t count = std::min(buildings.size() - sent, kRecordsPerFrame);
        MessageWriter message(id, kFirstRecord + count * kRecordSize);
        for (size_t record = 0; record < count; ++record)
        {
            const Building& building = buildings[sent++];
            const size_t offset = kFirstRecord + record * kRecordSize;
            building.write(message, offset);
            // This overwrites the stock that write has just put there, so it must come after it.
            if (building.type == building_type::kHeroCamp)
                message.i32(offset + 4, ++camps);
        }
        server.push(message.i16(4, sent == buildings.size()).i16(6, static_cast<int16_t>(count)).i64(8, ownerId));
    } while (sent < buildings.size());
}

void keep(Archive& archive, Building& building)
{
    archive("index", building.index)("type", building.type)("level", building.level);
    archive("x", building.cell.x)("y", building.cell.y)("busyUntil", building.busyUntil);
    archive("stored", building.stored)("storedAt", building.storedAt);
}
} // namespace standin
