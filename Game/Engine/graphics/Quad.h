// What the renderer draws: quads, laid out exactly as in a vertex buffer, and the material they are drawn with.
#pragma once

#include "Engine/base/Color.h"
#include "Engine/base/Geometry.h"
#include "Engine/graphics/BlendFunc.h"

namespace engine
{

class ShaderProgram;
class Texture;

struct Vertex
{
    float x = 0;
    float y = 0;
    float z = 0;
    Color4 color;
    // v = 0 is the top row of the picture.
    float u = 0;
    float v = 0;

    void setPosition(Point position)
    {
        x = position.x;
        y = position.y;
    }

    void setTexCoord(Point texCoord)
    {
        u = texCoord.x;
        v = texCoord.y;
    }
};

struct Quad
{
    Vertex topLeft;
    Vertex bottomLeft;
    Vertex topRight;
    Vertex bottomRight;

    void setRect(const Rect& rect);
    // A square about a centre, turned clockwise.
    void setSquare(Point centre, float side, float degrees);
    void setColor(Color4 color);
};

static_assert(sizeof(Vertex) == 24 && sizeof(Quad) == 96);

// Quads of equal materials share a draw call. No texture gives plain colour, no program the standard one.
struct Material
{
    Texture* texture = nullptr;
    ShaderProgram* program = nullptr;
    BlendFunc blendFunc;

    bool operator==(const Material&) const = default;
};

constexpr Color4 vertexColor(Color3 color, std::uint8_t opacity, bool premultiply)
{
    if (premultiply)
        color = modulate(color, Color3{opacity, opacity, opacity});
    return {color.r, color.g, color.b, opacity};
}

} // namespace engine
