// The older shop frame.
#pragma once

#include "core/ChaSingleton.h"
#include "player/PlayerTypes.h"

class ShopFrame : public ChaSingleton<ShopFrame>
{
public:
    bool IsShow() const;
    void UpdatePlayerInfoData(E_UpdatePlayerType type, bool animated);
};
