// The older main HUD frame of the own city.
#pragma once

#include "ui/frames/FormBase.h"

class GameFrame : public FormBase
{
public:
    // The number of buildings that the shop button shows as placeable.
    void SetShopNum(int count);
};
