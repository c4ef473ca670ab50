/*
 * Finds the peerage for a battle power and sets its two pictures; without one, both sprites stay
 * unchanged.
 */
#include "screens/hud/PeerageMedal.h"

#include "data/social/CPeeragesConfig.h"
#include "ui/layout/Widget.h"

void showPeerage(const Widget& icon, const Widget& frame, int battlePower)
{
    if (const PeeragesData* peerage = CPeeragesConfig::singleton()->getPeeragesDataByPower(battlePower))
    {
        icon.setPicture(peerage->icon);
        frame.setPicture(peerage->frameIcon);
    }
}
