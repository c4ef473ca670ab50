#include "Engine/actions/OrbitCamera.h"

#include <cmath>

namespace engine
{
namespace
{

struct Vector
{
    float x, y, z;

    Vector cross(const Vector& o) const { return {y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x}; }
    float length() const { return std::sqrt(x * x + y * y + z * z); }
    Vector operator/(float divisor) const { return {x / divisor, y / divisor, z / divisor}; }
    Vector operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
};

// Exact at whole quarter turns, so that a node seen edge-on collapses to a line and not to a sliver.
void sinCosDegrees(float degrees, float& sine, float& cosine)
{
    const float quarters = degrees / 90;
    if (quarters == std::round(quarters))
    {
        constexpr float kSines[] = {0, 1, 0, -1};
        const auto index = static_cast<int>(std::fmod(std::fmod(quarters, 4.0f) + 4, 4.0f));
        sine = kSines[index];
        cosine = kSines[(index + 1) % 4];
        return;
    }
    const double radians = static_cast<double>(degrees) * 3.14159265358979323846 / 180;
    sine = static_cast<float>(std::sin(radians));
    cosine = static_cast<float>(std::cos(radians));
}

} // namespace

AffineTransform orbitView(float radius, float angleZ, float angleX)
{
    float sinZ = 0, cosZ = 1, sinX = 0, cosX = 1;
    sinCosDegrees(angleZ, sinZ, cosZ);
    sinCosDegrees(angleX, sinX, cosX);
    const float side = radius < 0 ? -1.0f : 1.0f;
    const Vector eye = Vector{sinZ * cosX, sinZ * sinX, cosZ} * side;

    // The screen's axes seen from the eye, which looks at the anchor: right = forward x up, up' = right x forward.
    const Vector forward = eye * -1;
    const Vector up{0, 1, 0};
    Vector right = forward.cross(up);
    const float rightLength = right.length();
    // Looking along the vertical axis: any right will do, the plane is seen edge-on.
    right = rightLength > 0 ? right / rightLength : Vector{1, 0, 0};
    const Vector screenUp = right.cross(forward);

    // A point (x, y, 0) of the node lands at (p . right, p . screenUp).
    return {right.x, screenUp.x, right.y, screenUp.y, 0, 0};
}

} // namespace engine
