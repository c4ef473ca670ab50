// The entries through which a host drives the client: the phone's Java renderer by way of their exported twins, the
// desktop directly. All are called on the thread that runs the frames; places are surface pixels, y down.
#pragma once

#include "Engine/base/Geometry.h"

class GameRenderer
{
public:
    // The first call starts the game. Later ones mean that the GL context was lost, and only restore the graphics.
    // A host that does not draw yet, or never will, passes false for `hasContext`.
    static void onSurfaceCreated(int width, int height, bool hasContext = true);
    static void onDrawFrame();

    // Going to the background and coming back. Both ignore a repeat.
    static void onPause();
    static void onResume();

    static void onTouchBegan(int finger, const engine::Point& pixel);
    static void onTouchMoved(int finger, const engine::Point& pixel);
    static void onTouchEnded(int finger, const engine::Point& pixel);
    static void onTouchCancelled(int finger);
};
