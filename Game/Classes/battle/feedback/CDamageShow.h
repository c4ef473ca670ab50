// What the simulation shows as it runs: floating numbers, projectiles, ground effects and shakes. Its randomness is the
// system's, never the battle's, so that the display cannot change a replay.
#pragma once

#include "core/CellPos.h"

class CToy;
class IModel;

class CDamageShow
{
public:
    // The battle speed: steps per tick, 1, 2 or 4. The sessions set it.
    static int m_nRate;

    // A negative change is damage, a positive one a heal.
    static void showHitText(IModel* model, int hpChange);
    static void showMiss(IModel* model);

    // A flat projectile flies between the bodies' centres, not from the weapon to a random spot.
    static void createProjectile(CToy* attacker, CToy* target, int flightMs, int effectId, bool skill, bool flat);
    static void playGroundEffect(int effectId, float x, float y);

    // Flies the bomber in from the map edge nearest to `cell`.
    static void showAirplane(const CellPos& cell);
    static void onShakeScreen();

    // Flies the rage won by a kill from the victim to the HUD's rage bar.
    static void showGhostMoveEffect(IModel* model);
};
