/*
 * Makes sprite frames from a texture or a picture file, and turns a part of a frame into the
 * texture coordinates of a quad.
 */
#include "Engine/graphics/SpriteFrame.h"

#include "Engine/graphics/Quad.h"
#include "Engine/graphics/TextureCache.h"

namespace engine
{

void FrameGeometry::mapOnto(Quad& quad, const Rect& part, const Texture& texture) const
{
    // Without an image the size is zero and could not be divided by; the quad keeps its old
    // coordinates.
    if (!texture.hasImage())
        return;

    const Size textureSize = texture.getContentSize();
    // Flips y, as texels count down from the top. For a 30 by 50 picture at (100, 0), the top left
    // corner (0, 50) lies at texel (100, 0), or at (150, 0) when rotated.
    const auto texCoord = [&](float x, float y) {
        const Point texel = rect.origin + (rotated ? Point(y, x) : Point(x, rect.size.height - y));
        return Point(texel.x / textureSize.width, texel.y / textureSize.height);
    };
    quad.topLeft.setTexCoord(texCoord(part.minX(), part.maxY()));
    quad.bottomLeft.setTexCoord(texCoord(part.minX(), part.minY()));
    quad.topRight.setTexCoord(texCoord(part.maxX(), part.maxY()));
    quad.bottomRight.setTexCoord(texCoord(part.maxX(), part.minY()));
}

SpriteFrame* SpriteFrame::createWithTexture(Texture* texture, const Rect& rect)
{
    return texture ? make<SpriteFrame>(texture, FrameGeometry::untrimmed(rect)) : nullptr;
}

SpriteFrame* SpriteFrame::createWithTexture(Texture* texture)
{
    return texture ? createWithTexture(texture, texture->getBounds()) : nullptr;
}

SpriteFrame* SpriteFrame::createWithFile(const std::string& path)
{
    return createWithTexture(TextureCache::shared().addImage(path));
}

} // namespace engine
