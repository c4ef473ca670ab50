/*
 * Works out the fill of a store's bar and sets the peerage pictures.
 */
#include "screens/hud/HudHelpers.h"

#include "data/social/CPeeragesConfig.h"
#include "ui/layout/Widget.h"

#include <algorithm>

float storeFill(int amount, int capacity)
{
    // The casts avoid integer division: 50 of 200 gives 0.25, while 250 of 200 is held at 1.
    return capacity > 0 ? std::clamp(static_cast<float>(amount) / static_cast<float>(capacity), 0.0f, 1.0f) : 0;
}

void showPeerage(const Widget& icon, const Widget& frame, int battlePower)
{
    // Without a matching peerage both sprites keep their pictures.
    if (const PeeragesData* peerage = CPeeragesConfig::singleton()->getPeeragesDataByPower(battlePower))
    {
        icon.setPicture(peerage->icon);
        frame.setPicture(peerage->frameIcon);
    }
}
