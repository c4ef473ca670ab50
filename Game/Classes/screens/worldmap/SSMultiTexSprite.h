// A sprite that draws with two more textures, on units 1 and 2, and a running time, for animated shader effects such
// as the world map's water. Its program names the second texture's sampler itself.
#pragma once

#include "Engine/base/Ref.h"
#include "Engine/nodes/sprites/Sprite.h"

class SSMultiTexSprite : public engine::Sprite
{
public:
    SSMultiTexSprite();
    ~SSMultiTexSprite() override;

    // Autoreleased, or null.
    static SSMultiTexSprite* create();
    static SSMultiTexSprite* createWithTexture(engine::Texture* texture);
    static SSMultiTexSprite* createWithTexture(engine::Texture* texture, const engine::Rect& rect);

    // Index 1 or 2; others are ignored. A new texture sets the blend function again from the sprite's own.
    void addTexture(engine::Texture* texture, int index);
    engine::Texture* getAddTexture(int index) const;
    // The constant uniforms of the water; once its program is set.
    void initParam();
    float getTime() const { return m_time; }

    void update(float seconds) override;
    void draw() override;

private:
    engine::Ref<engine::Texture> m_texture1;
    engine::Ref<engine::Texture> m_texture2;
    float m_time = 0; // Seconds since it was made
};
