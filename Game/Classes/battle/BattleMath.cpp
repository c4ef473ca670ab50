#include "battle/BattleMath.h"

#include "core/Saturate.h"

#include <cmath>

namespace battle_math
{
int toInt(double value)
{
    return saturate<int>(value);
}

double cos(double angle)
{
    return std::cos(angle);
}

double sin(double angle)
{
    return std::sin(angle);
}

double sqrt(double value)
{
    return std::sqrt(value);
}

double atan2(double y, double x)
{
    return std::atan2(y, x);
}

float atan2f(float y, float x)
{
    return std::atan2(y, x);
}

float toPositiveAngle(float angle)
{
    return angle > 0 ? angle : static_cast<float>(2 * kPi - std::fabs(angle));
}

float heading(double dx, double dy)
{
    return toPositiveAngle(static_cast<float>(atan2(dy, dx)));
}
} // namespace battle_math
