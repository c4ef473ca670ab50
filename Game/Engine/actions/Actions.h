// The ready-made actions, all autoreleased. Durations are in seconds.
//
//     using namespace engine::act;
//     node->runAction(sequence({easeInOut(scaleTo(0.25f, 1.1f), 2), delay(1), call([this] { close(); })}));
#pragma once

#include "Engine/actions/Action.h"
#include "Engine/base/Geometry.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine
{

// Implemented by a node that act::tweenProperty runs on.
class TweenDelegate
{
public:
    virtual ~TweenDelegate() = default;

    virtual void updateTweenAction(float value, const char* key) = 0;
};

namespace act
{

IntervalAction* moveTo(float duration, Point position);
// Adds to whatever else moves the node meanwhile.
IntervalAction* moveBy(float duration, Point offset);
IntervalAction* jumpTo(float duration, Point position, float height, int jumps);
// A cubic curve from where the node stands; all three points are in its parent's space.
IntervalAction* bezierTo(float duration, Point control1, Point control2, Point end);

IntervalAction* scaleTo(float duration, float scale);
IntervalAction* scaleTo(float duration, float scaleX, float scaleY);
IntervalAction* scaleBy(float duration, float factor);
IntervalAction* scaleBy(float duration, float factorX, float factorY);

// Turns the shorter way round.
IntervalAction* rotateTo(float duration, float degrees);
IntervalAction* rotateTo(float duration, float degreesX, float degreesY);
IntervalAction* rotateBy(float duration, float degrees);

// Circles a camera round the node's anchor (OrbitCamera.h), the radius and both angles each changing by its delta. It
// leaves the node seen as at its end: a card turned edge-on by (0.25, 1, 0, 0, 90, 0, 0) comes back with
// (0.25, 1, 0, -90, 90, 0, 0).
IntervalAction* orbitCamera(float duration, float radius, float deltaRadius, float angleZ, float deltaAngleZ,
                            float angleX, float deltaAngleX);

// These do nothing to a node that is not Tintable. fadeIn starts from 0 and fadeOut from 255, whatever the node had.
IntervalAction* fadeIn(float duration);
IntervalAction* fadeOut(float duration);
IntervalAction* fadeTo(float duration, std::uint8_t opacity);
IntervalAction* tintBy(float duration, int red, int green, int blue);

// Leaves the node as visible as it found it.
IntervalAction* blink(float duration, int blinks);

IntervalAction* delay(float duration);
IntervalAction* call(std::function<void()> callback);
IntervalAction* callWithNode(std::function<void(Node*)> callback);
IntervalAction* tweenProperty(float duration, std::string key, float from, float to);

// Null entries are skipped. Steps that fall due in one frame all run, even if one of them stops the action.
IntervalAction* sequence(const std::vector<IntervalAction*>& steps);
IntervalAction* spawn(const std::vector<IntervalAction*>& parts);
IntervalAction* repeat(IntervalAction* action, int times);
Action* repeatForever(IntervalAction* action);

// The progress is raised to the power of `rate`.
IntervalAction* easeIn(IntervalAction* action, float rate);
IntervalAction* easeOut(IntervalAction* action, float rate);
IntervalAction* easeInOut(IntervalAction* action, float rate);

} // namespace act
} // namespace engine
