/*
 * Gathers quads into one batch, already transformed to design points, and hands it to the
 * QuadStream when the material changes, the batch is full or GL state is about to change. Waiting
 * quads belong to the scissor and framebuffer they were added under, so the methods that change
 * these flush first. beginTarget and beginOffscreen put the view and transforms aside, and their
 * end methods bring them back. While isDrawing is false, batching, transforms and counters carry
 * on without the drawing itself.
 */
#include "Engine/graphics/Renderer.h"

#include "Engine/graphics/QuadStream.h"
#include "Engine/graphics/ShaderProgram.h"
#include "Engine/graphics/Texture.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>

namespace engine
{

namespace
{

constexpr Size kInitialView(1024, 768);

Quad transformed(Quad quad, const AffineTransform& transform)
{
    for (Vertex* vertex : {&quad.topLeft, &quad.bottomLeft, &quad.topRight, &quad.bottomRight})
        vertex->setPosition(transform.apply(Point(vertex->x, vertex->y)));
    return quad;
}

// Errs towards keeping: a quad is dropped only when all four corners lie beyond the same edge.
// With an extent of 100, corners at 101, 101, 110, 110 are out, but -5, -5, 120, 120 stay, as the
// quad spans the screen.
bool overlaps(float a, float b, float c, float d, float extent)
{
    const bool allBefore = a < 0 && b < 0 && c < 0 && d < 0;
    const bool allAfter = a > extent && b > extent && c > extent && d > extent;
    return !allBefore && !allAfter;
}

bool isOnScreen(const Quad& quad, const Size& screen)
{
    return overlaps(quad.topLeft.x, quad.bottomLeft.x, quad.topRight.x, quad.bottomRight.x, screen.width) &&
           overlaps(quad.topLeft.y, quad.bottomLeft.y, quad.topRight.y, quad.bottomRight.y, screen.height);
}

// Clamped to the surface, then rounded: 101 of 1024 points on 1536 pixels is 151.5, which gives
// 152.
GLint toPixel(float points, float designExtent, float pixelExtent)
{
    return static_cast<GLint>(std::lround(std::clamp(points / designExtent, 0.0f, 1.0f) * pixelExtent));
}

} // namespace

// The quads that wait for their draw call. Their node may be gone by then, so the material is retained.
struct Renderer::Batch
{
    std::vector<Quad> quads;
    Material material;
    Ref<Texture> retainedTexture;
    Ref<ShaderProgram> retainedProgram;
};

// What an offscreen picture puts aside of the frame, and the target that it draws into.
struct Renderer::Offscreen
{
    Size pixels;
    Size surfacePixels;
    Size designSize;
    std::vector<AffineTransform> transforms;
    Rect scissor;
    bool scissorEnabled = false;
    GLint previousFramebuffer = 0;
    GLuint framebuffer = 0;
    GLuint texture = 0;
};

Renderer& Renderer::shared()
{
    // Never deleted, so it can still be used while other static objects are destroyed at exit.
    static auto* const renderer = new Renderer;
    return *renderer;
}

// The transform stack starts with one entry and popTransform never removes the last, so
// pushTransform always has a parent to build on.
Renderer::Renderer()
    : m_batch(std::make_unique<Batch>()), m_transforms(1), m_surfacePixels(kInitialView), m_designSize(kInitialView)
{
}

Renderer::~Renderer() = default;

void Renderer::onContextCreated()
{
    // Drops the stream of an earlier context even if its loss was never announced. The new context
    // must be current by now, because QuadStream's constructor makes GL buffers.
    onContextLost();
    m_stream = std::make_unique<QuadStream>();
}

void Renderer::onContextLost()
{
    GLName::forgetAll();
    m_stream.reset();
}

bool Renderer::isDrawing() const
{
    return m_stream && m_outputEnabled;
}

void Renderer::setView(const Size& surfacePixels, const Size& designSize)
{
    // Keeps the old view, since the scissor conversion divides by the design size.
    if (designSize.width <= 0 || designSize.height <= 0)
        return;
    m_surfacePixels = surfacePixels;
    m_designSize = designSize;
}

void Renderer::beginFrame()
{
    m_drawCalls = 0;
    m_quadCount = 0;
    m_scissorEnabled = false;
    if (!isDrawing())
        return;

    glViewport(0, 0, static_cast<GLsizei>(m_surfacePixels.width), static_cast<GLsizei>(m_surfacePixels.height));
    // Comes before glClear, which a scissor left on would confine to its box.
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Renderer::endFrame()
{
    flush();
}

void Renderer::pushTransform(const AffineTransform& nodeToParent)
{
    // Each entry is the whole way from node to world, so popping needs no inverse: a shift by 10
    // and then one by 5 leave a top entry that shifts by 15.
    m_transforms.push_back(nodeToParent.then(m_transforms.back()));
}

void Renderer::popTransform()
{
    if (m_transforms.size() > 1)
        m_transforms.pop_back();
}

void Renderer::drawQuads(std::span<const Quad> quads, const Material& material)
{
    drawQuads(quads, material, getTransform());
}

void Renderer::drawQuads(std::span<const Quad> quads, const Material& material, const AffineTransform& toWorld)
{
    Batch& batch = *m_batch;
    for (const Quad& local : quads)
    {
        const Quad quad = transformed(local, toWorld);
        // Culled before the material is compared, so that an unseen quad of another material does
        // not split the batch.
        if (!isOnScreen(quad, m_designSize))
            continue;

        // An empty batch holds the default material, so its first quad may come through here too;
        // flush then returns at once.
        if (batch.material != material || batch.quads.size() == QuadStream::kMaxQuads)
            flush();
        if (batch.quads.empty())
        {
            batch.material = material;
            batch.retainedTexture = material.texture;
            batch.retainedProgram = material.program;
        }
        batch.quads.push_back(quad);
    }
}

// For callers that issue their own GL calls: what was queued earlier is drawn first, which keeps
// the painting order. False means that the caller should draw nothing, though the call is counted
// all the same.
bool Renderer::beginRawDraw()
{
    flush();
    ++m_drawCalls;
    return isDrawing();
}

void Renderer::flush()
{
    Batch& batch = *m_batch;
    if (batch.quads.empty())
        return;

    // With output off the quads are discarded, yet still counted below.
    if (isDrawing())
        m_stream->draw(batch.quads, batch.material);
    ++m_drawCalls;
    m_quadCount += static_cast<int>(batch.quads.size());

    batch.quads.clear();
    // The material's plain pointers are cleared before the references that kept their objects
    // alive are let go.
    batch.material = {};
    batch.retainedTexture.reset();
    batch.retainedProgram.reset();
}

// Targets do not nest: a second begin before endTarget, or an empty size, changes nothing. Inside
// a target one design point is one pixel, and the transforms start afresh.
void Renderer::beginTarget(unsigned framebuffer, const Size& pixels)
{
    if (m_target || pixels.width <= 0 || pixels.height <= 0)
        return;
    flush();
    SavedView saved{m_surfacePixels, m_designSize, std::exchange(m_transforms, {AffineTransform()}), m_scissorEnabled};
    m_surfacePixels = pixels;
    m_designSize = pixels;
    m_scissorEnabled = false;
    if (isDrawing())
    {
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &saved.framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glViewport(0, 0, static_cast<GLsizei>(pixels.width), static_cast<GLsizei>(pixels.height));
        glDisable(GL_SCISSOR_TEST);
    }
    m_target = std::move(saved);
}

void Renderer::endTarget()
{
    if (!m_target)
        return;
    // Goes first, while the target's framebuffer and sizes are still in force.
    flush();
    SavedView saved = std::move(*m_target);
    m_target.reset();
    m_surfacePixels = saved.surfacePixels;
    m_designSize = saved.designSize;
    m_transforms = std::move(saved.transforms);
    m_scissorEnabled = saved.scissorEnabled;
    if (isDrawing())
    {
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(saved.framebuffer));
        glViewport(0, 0, static_cast<GLsizei>(m_surfacePixels.width), static_cast<GLsizei>(m_surfacePixels.height));
        if (m_scissorEnabled)
            applyScissor();
    }
}

void Renderer::setScissor(const Rect& box)
{
    flush();
    m_scissor = box;
    m_scissorEnabled = true;
    applyScissor();
}

void Renderer::disableScissor()
{
    flush();
    m_scissorEnabled = false;
    if (isDrawing())
        glDisable(GL_SCISSOR_TEST);
}

// The part of the current node's own space that may show, with a margin of one design point. For a
// 1024 × 768 design under a plain scale of 2, x runs from -0.5 to 512.5 and y from -0.5 to 384.5.
Rect Renderer::visibleBox() const
{
    constexpr float kMargin = 1;
    const auto grown = [](const Rect& box) {
        return Rect(box.minX() - kMargin, box.minY() - kMargin, box.size.width + 2 * kMargin,
                    box.size.height + 2 * kMargin);
    };
    Rect box = grown(Rect(Point(), m_designSize));
    if (m_scissorEnabled)
        box = box.intersection(grown(m_scissor));
    const AffineTransform& toWorld = getTransform();
    // A transform that flattens everything, such as a scale of 0, has no usable inverse. The
    // answer is then a box so large that practically nothing counts as hidden.
    if (!std::isnormal(toWorld.a * toWorld.d - toWorld.b * toWorld.c))
    {
        constexpr float kFar = 1e30f;
        return {-kFar, -kFar, 2 * kFar, 2 * kFar};
    }
    return toWorld.inverted().apply(box);
}

void Renderer::applyScissor() const
{
    if (!isDrawing())
        return;

    // Edges are converted rather than widths, so boxes that share an edge in points share it in
    // pixels, with neither gap nor overlap.
    const GLint left = toPixel(m_scissor.minX(), m_designSize.width, m_surfacePixels.width);
    const GLint right = toPixel(m_scissor.maxX(), m_designSize.width, m_surfacePixels.width);
    const GLint bottom = toPixel(m_scissor.minY(), m_designSize.height, m_surfacePixels.height);
    const GLint top = toPixel(m_scissor.maxY(), m_designSize.height, m_surfacePixels.height);
    glEnable(GL_SCISSOR_TEST);
    // GL rejects a negative width or height, so an inverted box becomes an empty one.
    glScissor(left, bottom, std::max(right - left, 0), std::max(top - bottom, 0));
}

void Renderer::beginOffscreen(const Size& pixels)
{
    if (m_offscreen)
        return;
    flush();
    m_offscreen = std::make_unique<Offscreen>();
    Offscreen& target = *m_offscreen;
    // Whole pixels and at least one each way: 300.7 becomes 300, and 0.4 becomes 1.
    target.pixels = Size(std::max(std::floor(pixels.width), 1.0f), std::max(std::floor(pixels.height), 1.0f));
    target.surfacePixels = m_surfacePixels;
    target.designSize = m_designSize;
    target.transforms = m_transforms;
    target.scissor = m_scissor;
    target.scissorEnabled = m_scissorEnabled;
    m_surfacePixels = target.pixels;
    m_designSize = target.pixels;
    m_transforms.assign(1, AffineTransform());
    m_scissorEnabled = false;
    if (!isDrawing())
        return;

    const auto width = static_cast<GLsizei>(target.pixels.width);
    const auto height = static_cast<GLsizei>(target.pixels.height);
    // Asked of GL rather than taken to be 0, as another target may be bound.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &target.previousFramebuffer);
    glGenTextures(1, &target.texture);
    glBindTexture(GL_TEXTURE_2D, target.texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glGenFramebuffers(1, &target.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.texture, 0);
    glViewport(0, 0, width, height);
    glDisable(GL_SCISSOR_TEST);
    // The texture was allocated without contents, so it is cleared, to transparent where the
    // frame's own clear is opaque.
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
}

// Reads the picture back before its framebuffer is deleted, then restores the frame. Colours are
// divided by alpha: red 64 at alpha 128 becomes 64 * 255 / 128 = 127. Alpha 0 is passed over,
// which avoids a division by zero, and the cap at 255 catches channels brighter than their alpha.
Image Renderer::endOffscreen()
{
    if (!m_offscreen)
        return {};
    flush();
    const std::unique_ptr<Offscreen> target = std::move(m_offscreen);
    Image image;
    if (isDrawing())
    {
        image = Image(static_cast<int>(target->pixels.width), static_cast<int>(target->pixels.height));
        glReadPixels(0, 0, image.width(), image.height(), GL_RGBA, GL_UNSIGNED_BYTE, image.pixels().data());
        // GL returns the bottom row first, whereas an Image starts at the top.
        image.flipVertically();
        // Drawn premultiplied; an Image holds straight alpha.
        for (Color4& pixel : image.pixels())
            if (pixel.a > 0 && pixel.a < kOpaque)
                for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
                    *channel = static_cast<std::uint8_t>(std::min(255, *channel * 255 / pixel.a));
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target->previousFramebuffer));
        glDeleteFramebuffers(1, &target->framebuffer);
        glDeleteTextures(1, &target->texture);
        glViewport(0, 0, static_cast<GLsizei>(target->surfacePixels.width),
                   static_cast<GLsizei>(target->surfacePixels.height));
    }
    // The sizes return before applyScissor, which scales the box by them.
    m_surfacePixels = target->surfacePixels;
    m_designSize = target->designSize;
    m_transforms = target->transforms;
    m_scissor = target->scissor;
    m_scissorEnabled = target->scissorEnabled;
    if (m_scissorEnabled)
        applyScissor();
    return image;
}

// Reads only what has reached the surface; quads still waiting in the batch are missing, so
// endFrame comes first. Gives an empty image when nothing is being drawn.
Image Renderer::readPixels() const
{
    if (!isDrawing())
        return {};

    Image image(static_cast<int>(m_surfacePixels.width), static_cast<int>(m_surfacePixels.height));
    glReadPixels(0, 0, image.width(), image.height(), GL_RGBA, GL_UNSIGNED_BYTE, image.pixels().data());
    image.flipVertically();
    // Blending leaves arbitrary alpha in the surface, which a screen does not show.
    for (Color4& pixel : image.pixels())
        pixel.a = kOpaque;
    return image;
}

} // namespace engine
