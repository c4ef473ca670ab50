// What a camera sees of a node's plane when it circles the node's anchor and looks at it, the way a card is seen to
// turn over. act::orbitCamera animates it.
#pragma once

#include "Engine/base/AffineTransform.h"

namespace engine
{

// The eye sits on a sphere around the anchor, with the node's vertical axis up. Angles are degrees: `angleZ` is the
// eye's angle from the screen's normal (0 looks straight at the node, 90 sees it edge-on, 180 from behind, mirrored),
// and `angleX` turns the direction of that tilt about the normal (0 tilts towards the node's right, so that the node
// turns about its vertical axis). The view is parallel: the radius only tells which side the eye is on, and a zero one
// counts as 1.
AffineTransform orbitView(float radius, float angleZ, float angleX);

} // namespace engine
