// What the city plays of the sound table as buildings are moved, raised and removed.
#pragma once

#include "core/audio/AudioManager.h"

enum class CitySound : std::uint16_t
{
    WorkStarted = 111,
    WorkFinished = 112,
    DraggedOverFreeGround = 113,
    DraggedOverTakenGround = 114,
    Removed = 115,
    WorkFinishedEarly = 116,
    Placed = 119,
    WeedReward = 123,
    PlaceholderFalls = 156,
};

inline void playSound(CitySound sound)
{
    AudioManager::singleton()->PlayEffect(static_cast<std::uint16_t>(sound));
}
