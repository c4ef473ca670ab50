// A 2D transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty. The default is the identity.
#pragma once

#include "Engine/base/Geometry.h"

namespace engine
{

struct AffineTransform
{
    float a = 1;
    float b = 0;
    float c = 0;
    float d = 1;
    float tx = 0;
    float ty = 0;

    static constexpr AffineTransform translation(Point offset) { return {1, 0, 0, 1, offset.x, offset.y}; }
    static constexpr AffineTransform scaling(float x, float y) { return {x, 0, 0, y, 0, 0}; }

    constexpr bool operator==(const AffineTransform&) const = default;

    constexpr Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // The upright box around the transformed corners.
    Rect apply(const Rect& rect) const;

    // This transform first, `outer` after it: child.then(parent).
    constexpr AffineTransform then(const AffineTransform& outer) const
    {
        const Point origin = outer.apply(Point(tx, ty));
        return {a * outer.a + b * outer.c,
                a * outer.b + b * outer.d,
                c * outer.a + d * outer.c,
                c * outer.b + d * outer.d,
                origin.x,
                origin.y};
    }

    // A collapsed transform (scale 0) has no inverse: the result sends every point far away, so that hit tests miss.
    AffineTransform inverted() const;
};

} // namespace engine
