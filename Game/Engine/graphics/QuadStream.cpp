/*
 * Sends quads to GL as indexed triangles. The constructor fills an index buffer once for the
 * largest batch; each draw then applies the material, uploads the vertices anew and uses as many
 * of the indices as it needs. A draw of more than kMaxQuads would read past those indices.
 */
#include "Engine/graphics/QuadStream.h"

#include "Engine/graphics/ShaderCache.h"
#include "Engine/graphics/Texture.h"

#include <GLES2/gl2.h>

#include <array>
#include <cstddef>
#include <vector>

namespace engine
{

namespace
{

// Two triangles that share the diagonal from bottom left to top right, in the order of Quad's
// members. Quad 1 gets 4, 5, 6, 7, 6, 5; the last quad ends at vertex 65535, the largest GLushort.
constexpr std::array<GLushort, 6> kQuadIndices{0, 1, 2, 3, 2, 1};
constexpr size_t kVerticesPerQuad = 4;

void describeAttribute(GLuint attribute, GLint components, GLenum type, size_t offset)
{
    // Colour bytes reach the shader as 0 to 1, so 255 becomes 1.0.
    const GLboolean normalized = type == GL_UNSIGNED_BYTE;
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, components, type, normalized, sizeof(Vertex), reinterpret_cast<void*>(offset));
}

bool apply(const Material& material)
{
    if (Texture* texture = material.texture)
    {
        texture->bind();
        if (Texture* alpha = texture->getAlphaTexture())
            alpha->bind(Texture::kAlphaUnit);
    }
    glBlendFunc(material.blendFunc.src, material.blendFunc.dst);

    ShaderProgram* program =
        material.program ? material.program : ShaderCache::shared().standardProgramFor(material.texture);
    return program->use(AffineTransform());
}

} // namespace

QuadStream::QuadStream()
{
    std::vector<GLushort> indices;
    indices.reserve(kMaxQuads * kQuadIndices.size());
    for (size_t quad = 0; quad < kMaxQuads; ++quad)
    {
        for (const GLushort corner : kQuadIndices)
            indices.push_back(static_cast<GLushort>(quad * kVerticesPerQuad + corner));
    }

    glGenBuffers(1, &m_vertexBuffer);
    glGenBuffers(1, &m_indexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(GLushort), indices.data(), GL_STATIC_DRAW);
}

void QuadStream::draw(std::span<const Quad> quads, const Material& material) const
{
    if (!apply(material))
        return;

    glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, quads.size_bytes(), quads.data(), GL_STREAM_DRAW);
    // Must follow the binding of the vertex buffer, since glVertexAttribPointer records whichever
    // array buffer is bound at the time.
    describeVertices();
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads.size() * kQuadIndices.size()), GL_UNSIGNED_SHORT, nullptr);
}

void QuadStream::describeVertices()
{
    describeAttribute(ShaderProgram::kAttributePosition, 3, GL_FLOAT, offsetof(Vertex, x));
    describeAttribute(ShaderProgram::kAttributeColor, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    describeAttribute(ShaderProgram::kAttributeTexCoord, 2, GL_FLOAT, offsetof(Vertex, u));
}

} // namespace engine
