// The GL buffers that the renderer sends its quads through. It lives as long as the context it was made in, and the
// buffers go with that context.
#pragma once

#include "Engine/graphics/Quad.h"

#include <span>

namespace engine
{

class QuadStream
{
public:
    // As many as 16-bit indices can address.
    static constexpr size_t kMaxQuads = 16384;

    QuadStream();

    // One draw call. The quads are in design points.
    void draw(std::span<const Quad> quads, const Material& material) const;

    // Points the three standard attributes at the bound array buffer, which holds quads.
    static void describeVertices();

private:
    unsigned m_vertexBuffer = 0;
    unsigned m_indexBuffer = 0;
};

} // namespace engine
