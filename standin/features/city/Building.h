// A building of the account's city or of another player's town, and the message that lists buildings.
#pragma once

#include "core/CellPos.h"
#include "data/city/BuildConfigManager.h"
#include "standin/Server.h"

#include <optional>
#include <vector>

namespace standin
{
struct Building
{
    // Never null: a building is only made, or changed, to a row of the table.
    const BuildConfigLV& config() const { return *BuildConfigManager::singleton()->getConfig(type, level); }
    Rangle area() const { return {cell.x, cell.y, config().building->width, config().building->height}; }
    int secondsLeft() const;
    // What it holds by now: a producer has gone on producing, and a trophy counts its remaining seconds.
    int stock() const;
    void setStock(int amount);
    bool isTrophy() const;
    void write(MessageWriter& message, size_t offset) const;

    int index = 0;
    int type = 0;
    int level = 0;
    CellPos cell{};
    std::optional<std::time_t> busyUntil{};
    int stored = 0;
    std::time_t storedAt = 0;
};

void keep(Archive& archive, Building& building);

// As many frames as it takes; the last is marked.
void pushBuildingList(Server& server, MsgId id, int64_t ownerId, const std::vector<Building>& buildings);
} // namespace standin
