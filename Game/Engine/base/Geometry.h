// Points, sizes and rectangles, in design points with y up.
#pragma once

#include <cmath>

namespace engine
{

inline constexpr float kPi = 3.14159265358979323846f;

constexpr float toRadians(float degrees)
{
    return degrees * (kPi / 180.0f);
}

constexpr float toDegrees(float radians)
{
    return radians * (180.0f / kPi);
}

// Serves as a position and as a vector, so the arithmetic works on either.
struct Point
{
    float x = 0;
    float y = 0;

    constexpr Point() = default;
    constexpr Point(float x, float y) : x(x), y(y) {}

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator-() const { return {-x, -y}; }
    constexpr Point operator*(float factor) const { return {x * factor, y * factor}; }
    // The divisor must not be 0, which would give infinities or NaN; normalized() checks the
    // length before it divides.
    constexpr Point operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Point& operator+=(Point other) { return *this = *this + other; }
    constexpr Point& operator-=(Point other) { return *this = *this - other; }
    // Compares exactly, without a tolerance, so results of different roundings may differ.
    constexpr bool operator==(const Point&) const = default;

    constexpr float dot(Point other) const { return x * other.x + y * other.y; }
    // Spares the square root, and is enough to compare lengths or to test for zero.
    constexpr float lengthSquared() const { return dot(*this); }
    float length() const { return std::sqrt(lengthSquared()); }
    float distanceTo(Point other) const { return (other - *this).length(); }
    // Radians, anticlockwise from the x axis.
    float angle() const { return std::atan2(y, x); }
    // The zero vector gives the x axis.
    Point normalized() const { return lengthSquared() > 0 ? *this / length() : Point(1, 0); }
};

constexpr Point lerp(Point from, Point to, float progress)
{
    return from * (1 - progress) + to * progress;
}

constexpr Point midpoint(Point a, Point b)
{
    return (a + b) * 0.5f;
}

struct Size
{
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(float width, float height) : width(width), height(height) {}

    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr bool operator==(const Size&) const = default;

    // Measured from the size's own corner; Rect::centre() adds the origin, so origin (10, 10) with
    // size 4 by 2 gives (12, 11).
    constexpr Point centre() const { return {width / 2, height / 2}; }
};

// Stores the lower left corner and the size, and derives the far edges from them. The size should
// not be negative: maxX() would then fall below minX(), and contains() would find no point inside.
struct Rect
{
    Point origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(Point origin, Size size) : origin(origin), size(size) {}
    constexpr Rect(float x, float y, float width, float height) : origin(x, y), size(width, height) {}

    constexpr bool operator==(const Rect&) const = default;

    constexpr float minX() const { return origin.x; }
    constexpr float minY() const { return origin.y; }
    constexpr float maxX() const { return origin.x + size.width; }
    constexpr float maxY() const { return origin.y + size.height; }
    constexpr Point centre() const { return origin + size.centre(); }

    // Edges count as inside.
    constexpr bool contains(Point point) const
    {
        return point.x >= minX() && point.x <= maxX() && point.y >= minY() && point.y <= maxY();
    }
    constexpr bool intersects(const Rect& other) const
    {
        // Two spans overlap when each starts no later than the other ends. Touching edges count,
        // so 0 to 2 meets 2 to 4 even though their intersection has no width.
        return minX() <= other.maxX() && other.minX() <= maxX() && minY() <= other.maxY() && other.minY() <= maxY();
    }
    // Has no area when the two do not meet.
    Rect intersection(const Rect& other) const;
    // The smallest rectangle around both. One without area still counts as a point or line, which
    // lets a box grow corner by corner; a default Rect therefore adds (0, 0), and united with (5,
    // 5, 1, 1) it gives (0, 0, 6, 6).
    Rect united(const Rect& other) const;
};

} // namespace engine
