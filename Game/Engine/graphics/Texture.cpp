/*
 * Keeps a picture in memory until it is first bound, then uploads it and from then on binds the
 * stored GL name. The filter and wrap setters only record the choice, so they work without a GL
 * context, and bind() applies it. Constructor and destructor keep a running total of bytes,
 * reckoned from width and height wherever the pixels are at the time.
 */
#include "Engine/graphics/Texture.h"

#include "Engine/graphics/Quad.h"

#include <GLES2/gl2.h>

#include <atomic>

namespace engine
{

namespace
{

// Textures are made on the main thread and weighed by the threads that read pictures ahead.
std::atomic<std::size_t>& bytesAlive()
{
    static std::atomic<std::size_t> bytes{0};
    return bytes;
}

unsigned nextName()
{
    static unsigned lastName = 0;
    return ++lastName;
}

void premultiply(Image& image)
{
    for (Color4& pixel : image.pixels())
    {
        // Full alpha would leave the colour unchanged, so opaque pixels are skipped.
        if (pixel.a != kOpaque)
            pixel = vertexColor(pixel.rgb(), pixel.a, /*premultiply*/ true);
    }
}

} // namespace

Texture::Texture() : m_name(nextName()) {}

Texture::Texture(Image image, std::string sourceFile)
    : m_name(nextName()), m_width(image.width()), m_height(image.height()), m_image(std::move(image)),
      m_sourceFile(std::move(sourceFile))
{
    bytesAlive() += bytesOf(m_width, m_height);
}

Texture::~Texture()
{
    bytesAlive() -= bytesOf(m_width, m_height);
    if (const GLuint name = m_glName.get())
        glDeleteTextures(1, &name);
}

std::size_t Texture::bytesInUse()
{
    return bytesAlive();
}

void Texture::setAliasTexParameters()
{
    m_aliased = true;
    m_filterApplied = false;
}

void Texture::setRepeatTexParameters()
{
    m_repeats = true;
    m_filterApplied = false;
}

void Texture::bind(int unit)
{
    // Binding and parameters act on the active unit, so it must be chosen first.
    glActiveTexture(GL_TEXTURE0 + unit);
    if (m_glName.isSet())
        glBindTexture(GL_TEXTURE_2D, m_glName.get());
    else
        upload();

    if (!m_filterApplied)
    {
        const GLint filter = m_aliased ? GL_NEAREST : GL_LINEAR;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        const GLint wrap = m_repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
        m_filterApplied = true;
    }
    glActiveTexture(GL_TEXTURE0);
}

unsigned Texture::glName()
{
    bind();
    return m_glName.get();
}

void Texture::upload()
{
    // With a source file the pixels are moved out and freed after the upload. Without one they are
    // copied, as a later context could get them from nowhere else.
    Image image = m_sourceFile.empty() ? m_image : std::exchange(m_image, {});
    // After a lost context the file is read again. If that fails, a single pixel stands in, while
    // the recorded size, and with it the texture coordinates, stays the same.
    if (image.empty() && !m_sourceFile.empty())
        image = Image::fromFile(m_sourceFile).value_or(Image(1, 1));
    premultiply(image);

    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width(), image.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels().data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    m_glName.set(name);
    // A new GL texture starts with default parameters, so bind() has to apply the chosen ones
    // again.
    m_filterApplied = false;
}

} // namespace engine
