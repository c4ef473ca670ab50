// The areas, venues and mail of the world map. The nodes belong to the map screen and last only while it is open.
#pragma once

#include "Engine/base/WeakRef.h"

#include <string>
#include <vector>

namespace engine
{
class Node;
}
class CUIButton;
class OrbitAreaCell;
class OrbitVenueCell;
struct AreaConfig;
struct VenueConfig;

struct OrbitArea
{
    int areaId = 0;
    const AreaConfig* config = nullptr;
    std::vector<int> venueIds;
    bool locked = true;

    engine::WeakRef<engine::Node> layer;
    std::vector<engine::WeakRef<CUIButton>> buttons;
    engine::WeakRef<OrbitAreaCell> cell;
};

struct OrbitVenue
{
    static constexpr int kPveStage = 1;

    enum class State
    {
        Locked = 0,
        OpenToAttack = 1,
        Held = 2,
        Occupied = 3, // By another player.
    };

    int venueId = 0;
    int areaId = 0;
    const VenueConfig* config = nullptr;
    int venueType = 0;
    bool hasBossCopy = false;
    State state = State::Locked;

    // Of an occupied venue
    std::string ownerName;
    int ownerPower = 0;
    int64_t ownerId = 0;
    int ownerTownHallLevel = 0;
    int extraValue = 0;
    int coolDown = 0; // Seconds until it can be challenged again.
    int freezeEventId = 0;

    engine::WeakRef<CUIButton> button;
    engine::WeakRef<OrbitVenueCell> cell;
};

struct OrbitMailData
{
    enum class Kind : int
    {
        Won = 1,
        VenueTaken = 2,
        Lost = 3,
    };

    Kind kind{};
    int venueId = 0;
    int time = 0; // Seconds since 1970.
    std::string opponentName;
};
