// The one batching renderer. Nodes hand it quads; consecutive quads of one material become a single draw call.
// Without a GL context, or with its output switched off, a frame does all of its work except the GL calls.
#pragma once

#include "Engine/base/AffineTransform.h"

#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace engine
{

class Image;
class QuadStream;
struct Material;
struct Quad;

class Renderer
{
public:
    static Renderer& shared();

    // The host calls this with a new GL context current. Textures and shader programs of an earlier context are
    // forgotten and upload themselves again when they are next drawn.
    void onContextCreated();
    void onContextLost();

    // With the output off, frames stop short of GL. Scripts switch it on only for their screenshots.
    void setOutputEnabled(bool enabled) { m_outputEnabled = enabled; }
    bool isDrawing() const;

    // The design area, origin at the bottom left, fills a surface of this many pixels.
    void setView(const Size& surfacePixels, const Size& designSize);
    const Size& getDesignSize() const { return m_designSize; }

    void beginFrame();
    void endFrame();

    // Makes the transform of a node's own space to its parent's the current one, on top of those pushed before.
    void pushTransform(const AffineTransform& nodeToParent);
    void popTransform();
    // From the space of the node being drawn to design points.
    const AffineTransform& getTransform() const { return m_transforms.back(); }

    // The quads are in the space of the node being drawn. They are copied, and those off the screen are dropped.
    void drawQuads(std::span<const Quad> quads, const Material& material);
    void drawQuads(std::span<const Quad> quads, const Material& material, const AffineTransform& toWorld);

    // For a node that calls GL itself: draws what is pending and counts one draw call. On false it must not call GL.
    bool beginRawDraw();

    // Draws into the framebuffer of a render target, one design point to a pixel, from an empty transform stack, until
    // the matching endTarget(). Targets may not nest.
    void beginTarget(unsigned framebuffer, const Size& pixels);
    void endTarget();
    bool isDrawingToTarget() const { return m_target.has_value(); }

    // The box is in design points.
    void setScissor(const Rect& box);
    void disableScissor();
    bool isScissorEnabled() const { return m_scissorEnabled; }
    const Rect& getScissor() const { return m_scissor; }
    // The screen, cut to the scissor when there is one, in the space of the node being drawn and grown by a point on
    // each side: what lies wholly outside it would not show. All of the plane when the transform collapses.
    Rect visibleBox() const;

    // Of the frame in progress, or of the last one. Counted with or without GL.
    int getDrawCallCount() const { return m_drawCalls; }
    int getQuadCount() const { return m_quadCount; }

    // What the last frame drew, to be read before the buffers are swapped. Empty unless isDrawing().
    Image readPixels() const;

    // Draws into a transparent picture of that many pixels, one per design point, from its lower left corner, until
    // endOffscreen gives the picture back and the frame goes on as before. Offscreen drawing does not nest; without
    // GL the picture is empty.
    void beginOffscreen(const Size& pixels);
    Image endOffscreen();

private:
    struct Batch;
    struct Offscreen;

    Renderer();
    ~Renderer();

    void flush();
    void applyScissor() const;

    // What a render target put aside.
    struct SavedView
    {
        Size surfacePixels;
        Size designSize;
        std::vector<AffineTransform> transforms;
        bool scissorEnabled = false;
        int framebuffer = 0;
    };

    std::unique_ptr<Batch> m_batch;
    std::optional<SavedView> m_target;
    std::unique_ptr<QuadStream> m_stream;
    std::unique_ptr<Offscreen> m_offscreen;
    std::vector<AffineTransform> m_transforms;
    Size m_surfacePixels;
    Size m_designSize;
    Rect m_scissor;
    bool m_scissorEnabled = false;
    bool m_outputEnabled = true;
    int m_drawCalls = 0;
    int m_quadCount = 0;
};

} // namespace engine
