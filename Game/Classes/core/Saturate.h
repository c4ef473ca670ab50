// Conversion to a whole number for values that tables or messages can push out of range, where a cast is undefined.
#pragma once

#include <cmath>
#include <limits>

// Truncates toward zero and stops at the type's limits; NaN gives 0.
template <class Integer>
Integer saturate(double value)
{
    using Limits = std::numeric_limits<Integer>;
    if (std::isnan(value))
        return 0;
    if (value <= static_cast<double>(Limits::min()))
        return Limits::min();
    return value >= static_cast<double>(Limits::max()) ? Limits::max() : static_cast<Integer>(value);
}
