/*
 * Combines two rectangles by comparing their edges, then turns the resulting edges back into an
 * origin and a size.
 */
#include "Engine/base/Geometry.h"

#include <algorithm>

namespace engine
{

Rect Rect::intersection(const Rect& other) const
{
    const float left = std::max(minX(), other.minX());
    const float bottom = std::max(minY(), other.minY());
    const float right = std::min(maxX(), other.maxX());
    const float top = std::min(maxY(), other.maxY());
    // Rectangles apart would get a negative extent: x spans 0 to 2 and 5 to 6 give 2 - 5 = -3,
    // raised to 0.
    return {left, bottom, std::max(right - left, 0.0f), std::max(top - bottom, 0.0f)};
}

Rect Rect::united(const Rect& other) const
{
    const float left = std::min(minX(), other.minX());
    const float bottom = std::min(minY(), other.minY());
    return {left, bottom, std::max(maxX(), other.maxX()) - left, std::max(maxY(), other.maxY()) - bottom};
}

} // namespace engine
