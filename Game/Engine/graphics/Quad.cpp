/*
 * Sets a quad's corner positions and colours in a space where y grows upwards, leaving z and
 * texture coordinates as they were.
 */
#include "Engine/graphics/Quad.h"

namespace engine
{

void Quad::setRect(const Rect& rect)
{
    topLeft.setPosition({rect.minX(), rect.maxY()});
    bottomLeft.setPosition({rect.minX(), rect.minY()});
    topRight.setPosition({rect.maxX(), rect.maxY()});
    bottomRight.setPosition({rect.maxX(), rect.minY()});
}

void Quad::setSquare(Point centre, float side, float degrees)
{
    // Negated because positive angles turn anticlockwise here: at 90 degrees and side 2, right is
    // (0, -1) and up (1, 0), so the top left corner lands at centre + (1, 1).
    const float radians = -toRadians(degrees);
    const Point right = Point(std::cos(radians), std::sin(radians)) * (side / 2);
    const Point up(-right.y, right.x);
    topLeft.setPosition(centre - right + up);
    bottomLeft.setPosition(centre - right - up);
    topRight.setPosition(centre + right + up);
    bottomRight.setPosition(centre + right - up);
}

void Quad::setColor(Color4 color)
{
    topLeft.color = bottomLeft.color = topRight.color = bottomRight.color = color;
}

} // namespace engine
