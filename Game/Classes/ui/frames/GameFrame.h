// The older HUD of the city.
#pragma once

#include "core/ChaSingleton.h"

class GameFrame : public ChaSingleton<GameFrame>
{
public:
    bool IsShow() const;
    void Update(float seconds);
};
