// Layers filled with one colour, or with a gradient between two.
#pragma once

#include "Engine/graphics/Quad.h"
#include "Engine/nodes/Layer.h"
#include "Engine/nodes/Tintable.h"

namespace engine
{

class LayerColor : public Tinted<Layer>, public Blendable
{
public:
    // Clear at first. The create functions make it window-sized.
    LayerColor();

    static LayerColor* create() { return engine::create<LayerColor>(); }
    static LayerColor* create(const Color4& color);
    static LayerColor* create(const Color4& color, const Size& size);

    void setBlendFunc(const BlendFunc& blendFunc) override { m_blendFunc = blendFunc; }
    const BlendFunc& getBlendFunc() const override { return m_blendFunc; }

    void draw() override;

protected:
    virtual void paint(Quad& quad) const;
    // Premultiplied if the blend function expects that.
    Color4 blendable(Color3 color, std::uint8_t opacity) const;

private:
    BlendFunc m_blendFunc;
};

// The layer's own colour is the start colour, and its own opacity fades the whole gradient.
class LayerGradient : public LayerColor
{
public:
    LayerGradient();

    static LayerGradient* create() { return engine::create<LayerGradient>(); }

    void setStartColor(const Color3& color) { setColor(color); }
    void setEndColor(const Color3& color) { m_endColor = color; }
    void setStartOpacity(std::uint8_t opacity) { m_startOpacity = opacity; }
    void setEndOpacity(std::uint8_t opacity) { m_endOpacity = opacity; }
    // The direction from start to end; downwards at first.
    void setVector(const Point& direction) { m_direction = direction; }

protected:
    void paint(Quad& quad) const override;

private:
    Color3 m_endColor;
    std::uint8_t m_startOpacity = kOpaque;
    std::uint8_t m_endOpacity = kOpaque;
    Point m_direction{0, -1};
};

} // namespace engine
