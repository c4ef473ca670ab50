// The older shop frame.
#pragma once

#include "core/ChaSingleton.h"
#include "player/PlayerTypes.h"
#include "ui/frames/FormBase.h"

class ShopFrame : public FormBase, public ChaSingleton<ShopFrame>
{
public:
    void UpdatePlayerInfoData(E_UpdatePlayerType type, bool animated);
};
