/*
 * Pairs a texture with a framebuffer and points the renderer at it between begin() and end(). The
 * framebuffer is made on first need, while the renderer is drawing, and a name of 0 records that
 * it could not be made. The sprite that shows the result shares the same texture, so whatever is
 * drawn appears in it without a copy.
 */
#include "Engine/nodes/sprites/RenderTexture.h"

#include "Engine/base/Log.h"
#include "Engine/graphics/Renderer.h"
#include "Engine/nodes/sprites/Sprite.h"

#include <GLES2/gl2.h>

namespace engine
{

RenderTexture* RenderTexture::create(int width, int height)
{
    auto* texture = make<RenderTexture>();
    return texture->initWithSize(width, height) ? texture : nullptr;
}

bool RenderTexture::initWithSize(int width, int height)
{
    // Works once: with a texture in place a further call fails and leaves the picture as it is.
    if (width <= 0 || height <= 0 || m_texture)
        return false;
    m_texture = makeRef<Texture>(Image(width, height));
    m_sprite = Sprite::createWithTexture(m_texture);
    if (!m_sprite)
        return false;
    // A framebuffer's rows run bottom up.
    m_sprite->setFlipY(true);
    addChild(m_sprite);
    setContentSize(m_texture->getContentSize());
    return true;
}

RenderTexture::~RenderTexture()
{
    if (const GLuint framebuffer = m_framebuffer.get())
        glDeleteFramebuffers(1, &framebuffer);
}

bool RenderTexture::_bindFramebuffer()
{
    if (!Renderer::shared().isDrawing())
        return false;
    if (!m_framebuffer.isSet())
    {
        // Making the framebuffer has to bind it, so the binding in force is noted first and put
        // back afterwards, even when the check fails.
        GLint previous = 0;
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
        GLuint framebuffer = 0;
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_texture->glName(), 0);
        const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
        if (!complete)
        {
            logError("A render texture of %d x %d cannot be drawn into.", m_texture->getPixelsWide(),
                     m_texture->getPixelsHigh());
            glDeleteFramebuffers(1, &framebuffer);
            framebuffer = 0;
        }
        m_framebuffer.set(framebuffer);
    }
    return m_framebuffer.get() != 0;
}

void RenderTexture::begin()
{
    // Together with the test in end(), this keeps beginTarget() and endTarget() in pairs: a second
    // begin() or a stray end() does nothing.
    if (m_drawing)
        return;
    m_drawing = true;
    _bindFramebuffer();
    Renderer::shared().beginTarget(m_framebuffer.get(), m_texture->getContentSize());
}

void RenderTexture::end()
{
    if (!m_drawing)
        return;
    m_drawing = false;
    Renderer::shared().endTarget();
}

void RenderTexture::clear(float red, float green, float blue, float alpha)
{
    begin();
    // Framebuffer 0 is the window's own in GL, so without this test a failed render texture would
    // clear that instead.
    if (Renderer::shared().beginRawDraw() && m_framebuffer.get() != 0)
    {
        glClearColor(red, green, blue, alpha);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    end();
}

Image RenderTexture::readPixels()
{
    if (!_bindFramebuffer())
        return {};
    begin();
    Image image = Renderer::shared().readPixels();
    end();
    return image;
}

} // namespace engine
