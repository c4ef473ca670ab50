// A picture: a rectangle of a texture, anchored at its centre. Without a texture it draws nothing.
#pragma once

#include "Engine/graphics/SpriteFrame.h"
#include "Engine/nodes/Tintable.h"
#include "Engine/nodes/sprites/TexturedNode.h"

#include <string>

namespace engine
{

class SpriteBatchNode;

class Sprite : public Tinted<TexturedNode>
{
public:
    Sprite();

    const Sprite* asSprite() const override { return this; }

    // Those that name a picture give null when it is missing.
    static Sprite* create() { return make<Sprite>(); }
    static Sprite* create(const std::string& path);
    static Sprite* createWithTexture(Texture* texture);
    static Sprite* createWithTexture(Texture* texture, const Rect& rect);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithSpriteFrameName(const std::string& name);

    // These may be called again. They reset the anchor, flips and blend function; a failure changes nothing.
    virtual bool initWithFile(const std::string& path);
    bool initWithTexture(Texture* texture);
    bool initWithTexture(Texture* texture, const Rect& rect);
    bool initWithSpriteFrame(SpriteFrame* frame);

    // Keeps the texture rectangle.
    void setTexture(Texture* texture) override;

    // In texels from the top left; it also becomes the content size. Beyond the texture the edge texels repeat.
    void setTextureRect(const Rect& rect);
    const Rect& getTextureRect() const { return m_geometry.rect; }
    bool isTextureRectRotated() const { return m_geometry.rotated; }

    // A null frame leaves the sprite without a picture.
    virtual void setDisplayFrame(SpriteFrame* frame);
    // Null without a texture.
    SpriteFrame* displayFrame() const;

    void setFlipX(bool flip);
    void setFlipY(bool flip);
    bool isFlipX() const { return m_flipX; }
    bool isFlipY() const { return m_flipY; }

    void setParent(Node* parent) override;
    void draw() override;
    // In the sprite's own space, as draw() hands it over.
    const Quad& getQuad() const { return m_quad; }
    // The upright box around the quad in the parent's space.
    Rect quadBoxInParent() const;

protected:
    void tintChanged() override;
    void drawWithTransform(const AffineTransform& toWorld) const;

private:
    void resetLook();
    void setGeometry(const FrameGeometry& geometry);
    void updateQuad();
    const SpriteBatchNode* enclosingBatch() const;

    Quad m_quad;
    FrameGeometry m_geometry;
    // Held so that the cache's sweep keeps the frames that are on show.
    Ref<SpriteFrame> m_frame;
    const SpriteBatchNode* m_parentBatch = nullptr;
    const Sprite* m_parentSprite = nullptr;
    bool m_flipX = false;
    bool m_flipY = false;
};

} // namespace engine
