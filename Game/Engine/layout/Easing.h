// The curves along which a timeline moves from one key to the next.
#pragma once

#include <string_view>

namespace engine
{

// Maps the progress, 0 to 1, to how far the value has come. Some curves overshoot.
using Easing = float (*)(float progress);

float easeLinear(float progress);

// Null for an unknown name.
Easing findEasing(std::string_view name);

} // namespace engine
