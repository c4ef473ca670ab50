/*
 * Draws a layer as a single quad over its content size. draw() sets the rectangle and leaves the
 * corner colours to paint(), which LayerGradient overrides to mix two colours along a direction.
 * Both versions take their colours from blendable(), so that they suit the blend function.
 */
#include "Engine/nodes/layers/LayerColor.h"

#include "Engine/graphics/Renderer.h"

namespace engine
{

namespace
{

std::uint8_t mix(std::uint8_t from, std::uint8_t to, float progress)
{
    // Rounds to the nearest value: halfway from 0 to 255 is 127.5, which gives 128.
    return static_cast<std::uint8_t>(std::lround(std::lerp(from, to, progress)));
}

Color4 mix(Color4 from, Color4 to, float progress)
{
    return {mix(from.r, to.r, progress), mix(from.g, to.g, progress), mix(from.b, to.b, progress),
            mix(from.a, to.a, progress)};
}

} // namespace

LayerColor::LayerColor()
{
    setColor(kBlack);
    setOpacity(0);
}

LayerColor* LayerColor::create(const Color4& color)
{
    LayerColor* layer = create();
    layer->setColor(color.rgb());
    layer->setOpacity(color.a);
    return layer;
}

LayerColor* LayerColor::create(const Color4& color, const Size& size)
{
    LayerColor* layer = create(color);
    layer->setContentSize(size);
    return layer;
}

void LayerColor::draw()
{
    Quad quad;
    quad.setRect({Point(), m_contentSize});
    paint(quad);
    Renderer::shared().drawQuads({&quad, 1}, {nullptr, nullptr, m_blendFunc});
}

void LayerColor::paint(Quad& quad) const
{
    quad.setColor(blendable(getDisplayedColor(), getDisplayedOpacity()));
}

Color4 LayerColor::blendable(Color3 color, std::uint8_t opacity) const
{
    // A source factor of one does not multiply by alpha, so the colour must already carry it.
    return vertexColor(color, opacity, /*premultiply*/ m_blendFunc.src == blend::kOne);
}

LayerGradient::LayerGradient()
{
    // The base constructor sets the opacity to 0, which would fade out both ends in paint().
    setOpacity(kOpaque);
}

void LayerGradient::paint(Quad& quad) const
{
    const Color4 start = blendable(getDisplayedColor(), modulate(m_startOpacity, getDisplayedOpacity()));
    const Color4 end = blendable(m_endColor, modulate(m_endOpacity, getDisplayedOpacity()));

    // Scaled so that the outermost corners get the pure colours, whatever the direction.
    const float reach = std::abs(m_direction.x) + std::abs(m_direction.y);
    // For the direction (0, -1) the top corners get progress 0 and the bottom ones 1. For (1, 1)
    // reach is 2: bottom left gets 0, top right 1 and the other two 0.5. A zero direction gives
    // the start colour everywhere instead of dividing by zero.
    const auto colorAt = [&](Point corner) {
        return reach > 0 ? mix(start, end, (corner.dot(m_direction) / reach + 1) / 2) : start;
    };
    quad.topLeft.color = colorAt({-1, 1});
    quad.bottomLeft.color = colorAt({-1, -1});
    quad.topRight.color = colorAt({1, 1});
    quad.bottomRight.color = colorAt({1, -1});
}

} // namespace engine
