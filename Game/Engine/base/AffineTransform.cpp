/*
 * Gives the box around a transformed rectangle and the reverse of a transform, with a fixed result
 * when there is no usable inverse.
 */
#include "Engine/base/AffineTransform.h"

#include <initializer_list>

namespace engine
{

Rect AffineTransform::apply(const Rect& rect) const
{
    // Seeded with a real corner: a default Rect would pull the point (0, 0) into the box.
    Rect box(apply(rect.origin), Size());
    for (const Point corner :
         {Point(rect.maxX(), rect.minY()), Point(rect.minX(), rect.maxY()), Point(rect.maxX(), rect.maxY())})
        box = box.united(Rect(apply(corner), Size()));
    return box;
}

AffineTransform AffineTransform::inverted() const
{
    constexpr float kFarAway = -1e9f;
    const float determinant = a * d - b * c;
    // Also turns away subnormal, infinite and NaN determinants, not just 0.
    if (!std::isnormal(determinant))
        return {0, 0, 0, 0, kFarAway, kFarAway};

    const float k = 1 / determinant;
    return {k * d, -k * b, -k * c, k * a, k * (c * ty - d * tx), k * (b * tx - a * ty)};
}

} // namespace engine
