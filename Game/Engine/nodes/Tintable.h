// Colour and opacity. Only some nodes have them, so they are an interface that callers reach by dynamic_cast;
// Tinted<Base> adds the usual implementation to any node class.
#pragma once

#include "Engine/base/Color.h"
#include "Engine/nodes/Node.h"

namespace engine
{

// The displayed values are the node's own, multiplied by those of a parent that cascades. Cascading starts off.
class Tintable
{
public:
    virtual ~Tintable() = default;

    virtual void setColor(const Color3& color) = 0;
    virtual const Color3& getColor() const = 0;
    virtual const Color3& getDisplayedColor() const = 0;
    virtual void updateDisplayedColor(const Color3& parentColor) = 0;
    virtual void setCascadeColorEnabled(bool enabled) = 0;
    virtual bool isCascadeColorEnabled() const = 0;

    virtual void setOpacity(std::uint8_t opacity) = 0;
    virtual std::uint8_t getOpacity() const = 0;
    virtual std::uint8_t getDisplayedOpacity() const = 0;
    virtual void updateDisplayedOpacity(std::uint8_t parentOpacity) = 0;
    virtual void setCascadeOpacityEnabled(bool enabled) = 0;
    virtual bool isCascadeOpacityEnabled() const = 0;

    // Whether the opacity also darkens the colour, as premultiplied textures need.
    virtual void setOpacityModifyRGB(bool modify) = 0;
    virtual bool isOpacityModifyRGB() const = 0;

protected:
    // What `node` inherits from its parent: white and opaque unless the parent cascades.
    static Color3 inheritedColor(const Node& node);
    static std::uint8_t inheritedOpacity(const Node& node);
    static void cascadeColor(const Node& parent, Color3 color);
    static void cascadeOpacity(const Node& parent, std::uint8_t opacity);
};

template <class Base>
class Tinted : public Base, public Tintable
{
public:
    using Base::Base;

    Tintable* asTintable() override { return this; }

    void setColor(const Color3& color) override
    {
        m_color = color;
        updateDisplayedColor(inheritedColor(*this));
    }
    const Color3& getColor() const override { return m_color; }
    const Color3& getDisplayedColor() const override { return m_displayedColor; }
    void updateDisplayedColor(const Color3& parentColor) override
    {
        m_displayedColor = modulate(m_color, parentColor);
        tintChanged();
        if (m_cascadeColor)
            cascadeColor(*this, m_displayedColor);
    }
    void setCascadeColorEnabled(bool enabled) override { m_cascadeColor = enabled; }
    bool isCascadeColorEnabled() const override { return m_cascadeColor; }

    void setOpacity(std::uint8_t opacity) override
    {
        m_opacity = opacity;
        updateDisplayedOpacity(inheritedOpacity(*this));
    }
    std::uint8_t getOpacity() const override { return m_opacity; }
    std::uint8_t getDisplayedOpacity() const override { return m_displayedOpacity; }
    void updateDisplayedOpacity(std::uint8_t parentOpacity) override
    {
        m_displayedOpacity = modulate(m_opacity, parentOpacity);
        tintChanged();
        if (m_cascadeOpacity)
            cascadeOpacity(*this, m_displayedOpacity);
    }
    void setCascadeOpacityEnabled(bool enabled) override { m_cascadeOpacity = enabled; }
    bool isCascadeOpacityEnabled() const override { return m_cascadeOpacity; }

    void setOpacityModifyRGB(bool modify) override
    {
        m_opacityModifyRGB = modify;
        tintChanged();
    }
    bool isOpacityModifyRGB() const override { return m_opacityModifyRGB; }

protected:
    // Called whenever the displayed colour, the displayed opacity or the way they combine may have changed.
    virtual void tintChanged() {}

private:
    Color3 m_color = kWhite;
    Color3 m_displayedColor = kWhite;
    std::uint8_t m_opacity = kOpaque;
    std::uint8_t m_displayedOpacity = kOpaque;
    bool m_cascadeColor = false;
    bool m_cascadeOpacity = false;
    bool m_opacityModifyRGB = false;
};

// A node that draws nothing itself but has a colour and an opacity.
class TintedNode : public Tinted<Node>
{
public:
    static TintedNode* create() { return make<TintedNode>(); }
};

} // namespace engine
