// Where a turn of the mouse wheel goes among the dialogs: to the topmost list under the pointer, which it scrolls, or
// nowhere when a dialog that takes every touch lies over the pointer. Elsewhere, or over a view that the wheel zooms,
// it goes on to the wheel's delegates, such as a map.
#pragma once

#include "Engine/base/Geometry.h"

namespace engine
{
class Node;
}

// True when the dialogs under `root` took the turn.
bool RouteWheel(engine::Node& root, engine::Point location, bool up, int notches);
