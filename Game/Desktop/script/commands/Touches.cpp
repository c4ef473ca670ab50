// What a finger and the wheel do.

#include "Desktop/script/Screen.h"
#include "Desktop/script/Script.h"
#include "Engine/input/MouseWheel.h"

namespace desktop
{
namespace
{
constexpr int kDragMs = 400;
constexpr int kRestMs = 250;

void tap(Script& script, Arguments& arguments)
{
    const int times = arguments.takeClosing("times", 1);
    const engine::Point point = script.locate(arguments);
    // The target is located once, so repeated taps land on the same point even if it moves
    // meanwhile.
    for (int count = 0; count < times; ++count)
        script.tap(point);
}

void press(Script& script, Arguments& arguments)
{
    script.press(script.locate(arguments));
}

void slide(Script& script, Arguments& arguments)
{
    script.slideTo(script.locate(arguments), kDragMs);
}

void lift(Script& script, Arguments&)
{
    script.lift();
}

void hold(Script& script, Arguments& arguments)
{
    // Pressing consumes the target's words, which leaves the duration next in the line.
    press(script, arguments);
    script.runFor(arguments.count("milliseconds"));
    script.lift();
}

// Leaves the finger down at the end of the stroke.
void stroke(Script& script, Arguments& arguments, int milliseconds)
{
    // Both ends are settled before the finger goes down: a faulty line throws with nothing
    // pressed, and a target that shifts under the press does not bend the stroke.
    const engine::Point start = script.locate(arguments);
    engine::Point end;
    if (arguments.take("by"))
        end = start + engine::Point{arguments.number("a distance in x"), arguments.number("a distance in y")};
    else if (arguments.take("to"))
        end = script.locate(arguments);
    else
        throw ScriptFailure(R"(the line lacks "to" or "by")");

    script.press(start);
    script.slideTo(end, milliseconds);
}

void drag(Script& script, Arguments& arguments)
{
    stroke(script, arguments, kDragMs);
    // Lists coast at the speed of the last move, so the finger comes to rest first.
    script.rest(kRestMs);
    script.lift();
}

void flick(Script& script, Arguments& arguments)
{
    // A quarter of a drag's time, 100 ms, and no rest before the lift, so the speed of the stroke
    // is still there for a list to coast on.
    stroke(script, arguments, kDragMs / 4);
    script.lift();
}

void wheel(Script& script, Arguments& arguments)
{
    const engine::Point point = script.locate(arguments);
    const bool up = arguments.take("in");
    if (!up && !arguments.take("out"))
        throw ScriptFailure(R"(the line lacks "in" or "out")");
    // Each notch is dispatched alone and followed by a frame, so "3" gives three single steps over
    // three frames.
    for (int notches = arguments.count("a number of notches"); notches > 0; --notches)
    {
        engine::MouseWheelDispatcher::shared().dispatch(static_cast<int>(point.x), static_cast<int>(point.y), up, 1);
        script.runFrames(1);
    }
}

Spot findLabel(Script&, Arguments& arguments)
{
    const std::string text = takeText(arguments);
    return touchSpot(visibleLabels(sceneRoot(), text), "no label shows \"" + text + '"');
}

const ScriptCommand kTap("tap", tap);
const ScriptCommand kHold("hold", hold);
const ScriptCommand kDrag("drag", drag);
const ScriptCommand kFlick("flick", flick);
const ScriptCommand kPress("press", press);
const ScriptCommand kSlide("slide to", slide);
const ScriptCommand kLift("lift", lift);
const ScriptCommand kWheel("wheel", wheel);
const ScriptTarget kLabel("label", findLabel);
} // namespace
} // namespace desktop
