/*
 * Finds a curve by its name in a table of plain functions, each of which gives 0 at 0 and 1 at 1,
 * so a value meets its keys exactly.
 */
#include "Engine/layout/Easing.h"

#include "Engine/base/Geometry.h"

#include <map>

namespace engine
{
namespace
{

float easeStep(float t)
{
    return t < 1 ? 0 : 1;
}

float easeIn(float t)
{
    return t * t;
}

float easeInOut(float t)
{
    return t * t * (3 - 2 * t);
}

float easeBackIn(float t)
{
    constexpr float kOvershoot = 1.7f;
    // Below 0 until t passes 1.7 / 2.7, about 0.63: at 0.5 it gives -0.0875.
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float easeBounce(float t)
{
    constexpr float kLandings = 3;
    // The cosine is zero where t * t is 0.2, 0.6 and 1, so the value touches 1 there, and the
    // absolute value turns it back.
    return 1 - std::abs(std::cos(t * t * (kLandings - 0.5f) * kPi)) * (1 - t * t) * (1 - t);
}

float easeElastic(float t)
{
    constexpr float kSwings = 3;
    return 1 - std::cos(t * kSwings * 2 * kPi) * std::pow(1 - t, 4.0f);
}

template <Easing curve>
float mirrored(float t)
{
    return 1 - curve(1 - t);
}

} // namespace

float easeLinear(float progress)
{
    return progress;
}

Easing findEasing(std::string_view name)
{
    static const std::map<std::string_view, Easing> kEasings = {
        {"linear", easeLinear},
        {"step", easeStep},
        {"in", easeIn},
        {"out", mirrored<easeIn>},
        {"inOut", easeInOut},
        {"backIn", easeBackIn},
        {"backOut", mirrored<easeBackIn>},
        {"bounce", easeBounce},
        {"elastic", easeElastic},
    };
    const auto entry = kEasings.find(name);
    return entry == kEasings.end() ? nullptr : entry->second;
}

} // namespace engine
