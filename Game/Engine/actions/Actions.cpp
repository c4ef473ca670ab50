/*
 * Builds the ready-made actions, most of them from the single class Tween and a few small
 * functions. A factory supplies a start function, which looks at the node when the action starts
 * and returns an update function with the starting values captured; that one is then called with
 * each progress. As every repetition starts anew, relative actions carry on from wherever the node
 * then is. Fades, groups, repeats and eases are made from classes of their own.
 */
#include "Engine/actions/Actions.h"

#include "Engine/actions/CompositeActions.h"
#include "Engine/actions/Fade.h"
#include "Engine/actions/OrbitCamera.h"
#include "Engine/nodes/Tintable.h"

#include <algorithm>
#include <cmath>

namespace engine::act
{
namespace
{

constexpr float kFullTurn = 360;

// An action given by a function that looks at the node when the action starts, and answers what to do at each progress.
class Tween : public IntervalAction
{
public:
    using Update = std::function<void(float progress)>;
    using Start = std::function<Update(Node& node)>;
    using Reverse = std::function<IntervalAction*()>;

    // Without `reverse` the action cannot be undone, and reverse() answers null.
    Tween(float duration, Start start, Reverse reverse = {})
        : IntervalAction(duration), m_start(std::move(start)), m_reverse(std::move(reverse))
    {
    }

    void startWithTarget(Node* target) override
    {
        IntervalAction::startWithTarget(target);
        // Replaces the update function of the previous run, so a repeated moveBy sets off from
        // where the last round ended.
        m_update = m_start(*target);
    }

    void update(float progress) override
    {
        // Empty for a delay, or when the node lacks the interface the action needs. Time still
        // passes then.
        if (m_update)
            m_update(progress);
    }

    // Hands on the start function, not m_update, which is bound to this action's node.
    IntervalAction* clone() const override { return make<Tween>(getDuration(), m_start, m_reverse); }
    IntervalAction* reverse() const override { return m_reverse ? m_reverse() : nullptr; }

private:
    Start m_start;
    Reverse m_reverse;
    Update m_update;
};

Point scaleOf(const Node& node)
{
    return {node.getScaleX(), node.getScaleY()};
}

// Both ends are absolute scales. std::lerp gives exactly `to` at progress 1, so no rounding error
// is left behind.
Tween::Update scaling(Node& node, Point to)
{
    return [&node, from = scaleOf(node), to](float progress) {
        node.setScaleX(std::lerp(from.x, to.x, progress));
        node.setScaleY(std::lerp(from.y, to.y, progress));
    };
}

// `by` is an amount, not a goal: 20 from a rotation of 350 ends at 370, without wrapping to 10.
Tween::Update turning(Node& node, Point by)
{
    return [&node, from = Point(node.getRotationX(), node.getRotationY()), by](float progress) {
        node.setRotationX(from.x + by.x * progress);
        node.setRotationY(from.y + by.y * progress);
    };
}

// Adds as int and clamps, so a channel cannot wrap round: 200 shifted by 100 is 275 at progress
// 0.75 and gives 255. What the clamp cuts off is lost to the reverse action, which goes from 255
// to 155, not to 200.
std::uint8_t shiftChannel(std::uint8_t channel, int shift, float progress)
{
    return static_cast<std::uint8_t>(std::clamp(channel + static_cast<int>(shift * progress), 0, 255));
}

// Null passes through, so that an action that could not be made is simply skipped by a sequence.
IntervalAction* ease(IntervalAction* action, Ease::Curve curve)
{
    return action ? make<Ease>(action, std::move(curve)) : nullptr;
}

} // namespace

IntervalAction* moveTo(float duration, Point position)
{
    return make<Tween>(duration, [position](Node& node) {
        return [&node, from = node.getPosition(), position](float progress) {
            node.setPosition(lerp(from, position, progress));
        };
    });
}

IntervalAction* moveBy(float duration, Point offset)
{
    const auto start = [offset](Node& node) {
        return [&node, offset, from = node.getPosition(), last = node.getPosition()](float progress) mutable {
            // Movement by others since the last update shifts the base. With an offset of 10 from
            // 0, the node is at 5 half way; if something moves it to 8, the base becomes 3 and the
            // end 13.
            from += node.getPosition() - last;
            last = from + offset * progress;
            node.setPosition(last);
        };
    };
    return make<Tween>(duration, start, [=] { return moveBy(duration, -offset); });
}

IntervalAction* jumpTo(float duration, Point position, float height, int jumps)
{
    return make<Tween>(duration, [=](Node& node) {
        return [=, &node, from = node.getPosition()](float progress) {
            // Progress within the current jump. The parabola 4p(1 - p) peaks at 1 for p = 0.5, so
            // two jumps reach full height at progress 0.25 and 0.75. At progress 1 the remainder
            // is 0 and the node lands on `position`.
            const float inJump = std::fmod(progress * static_cast<float>(jumps), 1.0f);
            node.setPosition(lerp(from, position, progress) + Point(0, height * 4 * inJump * (1 - inJump)));
        };
    });
}

IntervalAction* bezierTo(float duration, Point control1, Point control2, Point end)
{
    return make<Tween>(duration, [=](Node& node) {
        return [=, &node, from = node.getPosition()](float t) {
            // The four weights add up to 1; at t = 0 only `from` counts and at t = 1 only `end`.
            const float u = 1 - t;
            node.setPosition(from * (u * u * u) + control1 * (3 * u * u * t) + control2 * (3 * u * t * t) +
                             end * (t * t * t));
        };
    });
}

IntervalAction* scaleTo(float duration, float scale)
{
    return scaleTo(duration, scale, scale);
}

IntervalAction* scaleTo(float duration, float scaleX, float scaleY)
{
    return make<Tween>(duration, [=](Node& node) { return scaling(node, {scaleX, scaleY}); });
}

IntervalAction* scaleBy(float duration, float factor)
{
    return scaleBy(duration, factor, factor);
}

IntervalAction* scaleBy(float duration, float factorX, float factorY)
{
    const auto start = [=](Node& node) {
        // The goal is fixed at the start: a scale of 2 with factor 1.5 goes to 3, and the reverse,
        // by 1 / 1.5, leads back to 2.
        return scaling(node, {node.getScaleX() * factorX, node.getScaleY() * factorY});
    };
    const auto reverse = [=] {
        // A scale of 0 cannot be multiplied back, so there is no reverse, nor one for a group that
        // contains this action.
        return factorX != 0 && factorY != 0 ? scaleBy(duration, 1 / factorX, 1 / factorY) : nullptr;
    };
    return make<Tween>(duration, start, reverse);
}

IntervalAction* rotateTo(float duration, float degrees)
{
    return rotateTo(duration, degrees, degrees);
}

IntervalAction* rotateTo(float duration, float degreesX, float degreesY)
{
    return make<Tween>(duration, [=](Node& node) {
        // std::remainder brings the difference into -180 to 180. From 350 to 10 it turns -340 into
        // 20, and the node ends at 370, which looks the same as 10.
        return turning(node, {std::remainder(degreesX - node.getRotationX(), kFullTurn),
                              std::remainder(degreesY - node.getRotationY(), kFullTurn)});
    });
}

IntervalAction* rotateBy(float duration, float degrees)
{
    const auto start = [degrees](Node& node) { return turning(node, {degrees, degrees}); };
    return make<Tween>(duration, start, [=] { return rotateBy(duration, -degrees); });
}

IntervalAction* orbitCamera(float duration, float radius, float deltaRadius, float angleZ, float deltaAngleZ,
                            float angleX, float deltaAngleX)
{
    return make<Tween>(duration, [=](Node& node) {
        // Depends on the arguments alone, not on any camera the node had before.
        return [=, &node](float progress) {
            node.setCameraTransform(orbitView(radius + deltaRadius * progress, angleZ + deltaAngleZ * progress,
                                              angleX + deltaAngleX * progress));
        };
    });
}

IntervalAction* fadeIn(float duration)
{
    return make<Fade>(duration, 0, kOpaque);
}

IntervalAction* fadeOut(float duration)
{
    return make<Fade>(duration, kOpaque, 0);
}

IntervalAction* fadeTo(float duration, std::uint8_t opacity)
{
    // With no fixed start, the fade sets out from the opacity the node has when it begins.
    return make<Fade>(duration, std::nullopt, opacity);
}

IntervalAction* tintBy(float duration, int red, int green, int blue)
{
    const auto start = [=](Node& node) -> Tween::Update {
        Tintable* tintable = node.asTintable();
        if (!tintable)
            return {};
        return [=, from = tintable->getColor()](float progress) {
            tintable->setColor({shiftChannel(from.r, red, progress), shiftChannel(from.g, green, progress),
                                shiftChannel(from.b, blue, progress)});
        };
    };
    return make<Tween>(duration, start, [=] { return tintBy(duration, -red, -green, -blue); });
}

IntervalAction* blink(float duration, int blinks)
{
    const auto start = [blinks](Node& node) {
        return [&node, blinks, wasVisible = node.isVisible()](float progress) {
            // Each blink is hidden for its first half and visible for its second: with two blinks
            // the node is hidden up to progress 0.25 and visible from there to 0.5. The final
            // update restores what was found at the start.
            const bool lit = std::fmod(progress * static_cast<float>(blinks), 1.0f) > 0.5f;
            node.setVisible(progress < 1 ? lit : wasVisible);
        };
    };
    return make<Tween>(duration, start, [=] { return blink(duration, blinks); });
}

IntervalAction* delay(float duration)
{
    const auto start = [](Node&) { return Tween::Update(); };
    return make<Tween>(duration, start, [duration] { return delay(duration); });
}

IntervalAction* call(std::function<void()> callback)
{
    // An empty function would throw when called, so an instant delay takes its place.
    if (!callback)
        return delay(0);
    return callWithNode([callback = std::move(callback)](Node*) { callback(); });
}

IntervalAction* callWithNode(std::function<void(Node*)> callback)
{
    if (!callback)
        return delay(0);
    // Shared, so that a callback with state of its own keeps it from one repetition to the next.
    const auto shared = std::make_shared<std::function<void(Node*)>>(std::move(callback));
    // The duration is 0, so a group gives it a single update(1) and the callback runs once per
    // start.
    const auto start = [shared](Node& node) { return [shared, &node](float) { (*shared)(&node); }; };
    // Copies the callback with its present state, whereas a clone shares the state itself.
    return make<Tween>(0, start, [shared] { return callWithNode(*shared); });
}

IntervalAction* tweenProperty(float duration, std::string key, float from, float to)
{
    return make<Tween>(duration, [=](Node& node) -> Tween::Update {
        auto* delegate = dynamic_cast<TweenDelegate*>(&node);
        if (!delegate)
            return {};
        // The closure owns a copy of `key`, so the pointer handed out lasts as long as this update
        // function.
        return [=](float progress) { delegate->updateTweenAction(std::lerp(from, to, progress), key.c_str()); };
    });
}

IntervalAction* sequence(const std::vector<IntervalAction*>& steps)
{
    return make<Sequence>(steps);
}

IntervalAction* spawn(const std::vector<IntervalAction*>& parts)
{
    return make<Spawn>(parts);
}

IntervalAction* repeat(IntervalAction* action, int times)
{
    // Repeat reads the action's duration in its constructor and cannot take null. RepeatForever
    // below can, and is then done at once.
    return action ? make<Repeat>(action, times) : nullptr;
}

Action* repeatForever(IntervalAction* action)
{
    return make<RepeatForever>(action);
}

IntervalAction* easeIn(IntervalAction* action, float rate)
{
    // Slow at first: with rate 2, progress 0.5 becomes 0.25.
    return ease(action, [rate](float progress) { return std::pow(progress, rate); });
}

IntervalAction* easeOut(IntervalAction* action, float rate)
{
    // easeIn mirrored at both ends: with rate 2, progress 0.5 becomes 0.75.
    return ease(action, [rate](float progress) { return 1 - std::pow(1 - progress, rate); });
}

IntervalAction* easeInOut(IntervalAction* action, float rate)
{
    return ease(action, [rate](float progress) {
        // Two half-size curves that meet at 0.5: with rate 2, 0.25 becomes 0.125 and 0.75 becomes
        // 0.875.
        return progress < 0.5f ? std::pow(2 * progress, rate) / 2 : 1 - std::pow(2 - 2 * progress, rate) / 2;
    });
}

} // namespace engine::act
