// One of the three player records, as code that serves any of them sees it.
#pragma once

#include "player/PlayerTypes.h"

#include <cstdint>

class IPlayer
{
public:
    IPlayer() = default;
    IPlayer(const IPlayer&) = delete;
    IPlayer& operator=(const IPlayer&) = delete;
    virtual ~IPlayer() = default;

    virtual int64_t GetUserId() const = 0;
    virtual const char* GetName() const = 0;

    // Every change of a value that screens show passes through here.
    virtual void UpdatePlayerData(E_UpdatePlayerType type, int oldValue, int newValue) = 0;
};
