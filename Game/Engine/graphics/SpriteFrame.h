// One picture within a texture, which a sheet may have trimmed of its clear border and turned on its side.
#pragma once

#include "Engine/graphics/Texture.h"

namespace engine
{

struct Quad;

struct FrameGeometry
{
    // In texels from the top left of the texture. The size is that of the upright picture.
    Rect rect;
    // Stored a quarter turn clockwise.
    bool rotated = false;
    // From the centre of the untrimmed picture to that of the trimmed one, y up.
    Point offset;
    Size originalSize;

    static FrameGeometry untrimmed(const Rect& rect) { return {rect, false, Point(), rect.size}; }

    // Maps a part of the upright picture, measured from its bottom left, onto a quad. A negative size mirrors it.
    void mapOnto(Quad& quad, const Rect& part, const Texture& texture) const;
};

class SpriteFrame : public Object
{
public:
    SpriteFrame(Texture* texture, const FrameGeometry& geometry) : m_texture(texture), m_geometry(geometry) {}

    // All give null without a texture. The forms without a rectangle cover the whole picture.
    static SpriteFrame* createWithTexture(Texture* texture, const Rect& rect);
    static SpriteFrame* createWithTexture(Texture* texture);
    static SpriteFrame* createWithFile(const std::string& path);

    Texture* getTexture() const { return m_texture; }
    const FrameGeometry& getGeometry() const { return m_geometry; }
    const Rect& getRect() const { return m_geometry.rect; }
    bool isRotated() const { return m_geometry.rotated; }
    const Point& getOffset() const { return m_geometry.offset; }
    const Size& getOriginalSize() const { return m_geometry.originalSize; }

private:
    Ref<Texture> m_texture;
    FrameGeometry m_geometry;
};

} // namespace engine
