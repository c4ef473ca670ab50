/*
 * Turns a texture rectangle, its trimming and the flips into one quad in the sprite's own space.
 * Changes of texture, geometry or flip end in updateQuad(), which lays out the corners and texture
 * coordinates, while a tint only rewrites the colours. At drawing time the quad goes out with the
 * sprite's own material, or with that of an enclosing batch of the same texture.
 */
#include "Engine/nodes/sprites/Sprite.h"

#include "Engine/graphics/Renderer.h"
#include "Engine/graphics/SpriteFrameCache.h"
#include "Engine/graphics/TextureCache.h"
#include "Engine/nodes/sprites/SpriteBatchNode.h"

namespace engine
{

Sprite::Sprite()
{
    resetLook();
}

Sprite* Sprite::create(const std::string& path)
{
    Sprite* sprite = create();
    return sprite->initWithFile(path) ? sprite : nullptr;
}

Sprite* Sprite::createWithTexture(Texture* texture)
{
    return texture ? createWithTexture(texture, texture->getBounds()) : nullptr;
}

Sprite* Sprite::createWithTexture(Texture* texture, const Rect& rect)
{
    Sprite* sprite = create();
    return sprite->initWithTexture(texture, rect) ? sprite : nullptr;
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame)
{
    Sprite* sprite = create();
    return sprite->initWithSpriteFrame(frame) ? sprite : nullptr;
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name)
{
    return createWithSpriteFrame(SpriteFrameCache::shared().spriteFrameByName(name));
}

bool Sprite::initWithFile(const std::string& path)
{
    return initWithTexture(TextureCache::shared().addImage(path));
}

bool Sprite::initWithTexture(Texture* texture)
{
    return texture && initWithTexture(texture, texture->getBounds());
}

bool Sprite::initWithTexture(Texture* texture, const Rect& rect)
{
    if (!texture)
        return false;
    resetLook();
    setTexture(texture);
    setTextureRect(rect);
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame)
{
    if (!frame)
        return false;
    resetLook();
    setDisplayFrame(frame);
    return true;
}

void Sprite::resetLook()
{
    // The flags are written directly, without rebuilding the quad, because the init methods set
    // the geometry right afterwards.
    m_flipX = false;
    m_flipY = false;
    setAnchorPoint({0.5f, 0.5f});
    setBlendFunc(kBlendPremultiplied);
    setOpacityModifyRGB(true);
}

void Sprite::setTexture(Texture* texture)
{
    if (texture == getTexture())
        return;
    TexturedNode::setTexture(texture);
    m_frame.reset();
    // The rectangle stays, but its texture coordinates have to be worked out again for the new
    // texture.
    updateQuad();
}

void Sprite::setTextureRect(const Rect& rect)
{
    setGeometry(FrameGeometry::untrimmed(rect));
    // The frame no longer describes what is shown, so displayFrame() must build one from the new
    // geometry.
    m_frame.reset();
}

void Sprite::setDisplayFrame(SpriteFrame* frame)
{
    // setTexture() and setGeometry() come before m_frame is assigned, and a change of texture
    // resets m_frame. This reference keeps the frame alive if m_frame was its last holder, and
    // assigning it at the end keeps the reset from wiping it.
    Ref<SpriteFrame> shown = frame;
    setTexture(frame ? frame->getTexture() : nullptr);
    setGeometry(frame ? frame->getGeometry() : FrameGeometry());
    m_frame = std::move(shown);
}

SpriteFrame* Sprite::displayFrame() const
{
    if (m_frame || !getTexture())
        return m_frame;
    return make<SpriteFrame>(getTexture(), m_geometry);
}

void Sprite::setFlipX(bool flip)
{
    m_flipX = flip;
    updateQuad();
}

void Sprite::setFlipY(bool flip)
{
    m_flipY = flip;
    updateQuad();
}

void Sprite::setGeometry(const FrameGeometry& geometry)
{
    m_geometry = geometry;
    setContentSize(geometry.originalSize);
    updateQuad();
}

void Sprite::updateQuad()
{
    changedInParent();
    const Size size = m_geometry.rect.size;
    const Point mirror(m_flipX ? -1 : 1, m_flipY ? -1 : 1);
    // A flip mirrors the trimmed part within the original size, not just within itself. With an
    // original size of 100 x 80, a rectangle of 60 x 40 and an offset of (10, 0), the quad spans x
    // from 30 to 90, and from 10 to 70 when flipped in x.
    const Point offset(m_geometry.offset.x * mirror.x, m_geometry.offset.y * mirror.y);
    m_quad.setRect({m_geometry.originalSize.centre() + offset - size.centre(), size});

    if (const Texture* texture = getTexture())
    {
        // A flipped axis gets a negative extent that starts at the far side: a width of 60 becomes
        // a start of 60 and a width of -60, so the picture is read backwards.
        const Size mirrored(size.width * mirror.x, size.height * mirror.y);
        m_geometry.mapOnto(m_quad, {size.centre() - mirrored.centre(), mirrored}, *texture);
    }
}

Rect Sprite::quadBoxInParent() const
{
    Rect local(Point(m_quad.topLeft.x, m_quad.topLeft.y), Size());
    for (const Vertex* vertex : {&m_quad.bottomLeft, &m_quad.topRight, &m_quad.bottomRight})
        local = local.united(Rect(Point(vertex->x, vertex->y), Size()));
    return nodeToParentTransform().apply(local);
}

void Sprite::tintChanged()
{
    m_quad.setColor(vertexColor(getDisplayedColor(), getDisplayedOpacity(), isOpacityModifyRGB()));
}

void Sprite::setParent(Node* parent)
{
    Node::setParent(parent);
    // Noted here so that drawing need not ask the parent what it is each time.
    m_parentBatch = parent ? parent->asSpriteBatch() : nullptr;
    m_parentSprite = parent ? parent->asSprite() : nullptr;
}

const SpriteBatchNode* Sprite::enclosingBatch() const
{
    // Climbs through an unbroken chain of sprites. A sprite on a sprite in a batch finds the
    // batch, but a plain node in between ends the search with null.
    return m_parentSprite ? m_parentSprite->enclosingBatch() : m_parentBatch;
}

void Sprite::draw()
{
    drawWithTransform(Renderer::shared().getTransform());
}

void Sprite::drawWithTransform(const AffineTransform& toWorld) const
{
    const Texture* texture = getTexture();
    if (!texture || !texture->hasImage())
        return;

    const SpriteBatchNode* batch = enclosingBatch();
    // A batch's material carries the batch's texture, so a sprite with a different one has to keep
    // its own.
    const Material material = batch && batch->getTexture() == texture ? batch->getMaterial() : getMaterial();
    Renderer::shared().drawQuads({&m_quad, 1}, material, toWorld);
}

} // namespace engine
