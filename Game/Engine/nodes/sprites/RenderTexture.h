// A picture that nodes are drawn into between begin() and end(). It keeps what was drawn until it is cleared, and
// shows it through its sprite, which is its child, centred on its position. Without GL it draws nothing.
#pragma once

#include "Engine/base/Color.h"
#include "Engine/graphics/GLName.h"
#include "Engine/graphics/Image.h"
#include "Engine/graphics/Texture.h"
#include "Engine/nodes/Node.h"

namespace engine
{
class Sprite;

class RenderTexture : public Node
{
public:
    // RGBA, transparent black. Null for a size without pixels.
    static RenderTexture* create(int width, int height);
    bool initWithSize(int width, int height);
    ~RenderTexture() override;

    // Nodes visited between these land in the picture; a node without a parent is placed by its own position, in
    // pixels from the picture's lower left corner.
    void begin();
    void end();
    void clear(float red, float green, float blue, float alpha);

    Sprite* getSprite() const { return m_sprite; }
    Texture* getTexture() const { return m_texture; }
    // What the picture holds, top row first, with opaque alpha; empty without GL.
    Image readPixels();

private:
    bool _bindFramebuffer();

    Ref<Texture> m_texture;
    Sprite* m_sprite = nullptr; // A child.
    GLName m_framebuffer;
    bool m_drawing = false;
};
} // namespace engine
