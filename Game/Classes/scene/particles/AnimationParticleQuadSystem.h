// The particle system of the scene effects: its particles can run through the tiles of a sprite sheet or stretch into a
// ribbon. Parsed property lists are cached, as the same effects play again and again.
#pragma once

#include "scene/particles/CUIParticleSystemQuad.h"

#include <array>
#include <cstdint>

class AnimationParticleQuadSystem : public CUIParticleSystemQuad
{
public:
    // Never null: a system whose file is faulty draws nothing.
    static AnimationParticleQuadSystem* create(const std::string& file, bool selfRender);
    static AnimationParticleQuadSystem* create(bool selfRender);

    // Drops the cached lists that have not been used for ten minutes.
    static void updateDictionChache(float seconds);
    // What the cached lists' files take together, in bytes.
    static std::uintmax_t keptListBytes();

    bool initWithFile(const std::string& file) override;
    bool initWithDictionary(const engine::Dictionary& plist) override;

    // Without a tile size, `rect` is one picture for all the particles. `frameNum` is tiles a second.
    void setTextureWithRectForAnimation(engine::Texture* texture, const engine::Rect& rect, int tileWidth,
                                        int tileHeight, int frameNum, bool removeParticle);
    void setDisplayFrameForAnimation(const engine::SpriteFrame& frame, int tileWidth, int tileHeight, int frameNum,
                                     bool removeParticle);

    // Further textures for a shader, on the texture units 1 and 2.
    void addTexture(engine::Texture* texture, int index);
    engine::Texture* getAddTexture(int index) const;

    void setVisible(bool visible) override;
    void draw() override;
    // Leaves the blend function alone.
    void reUpdateTex() override;

protected:
    void updateQuadWithParticle(tCUIParticle* particle, engine::Point position, float seconds) override;

private:
    bool _hasTiles() const { return m_tileWidth > 0 && m_tileHeight > 0; }
    void calculateMaxItems();
    std::string _besideList(const std::string& name) const;
    engine::Texture* _textureBesideList(const std::string& name) const;
    // False when the particle has just run through the whole sheet.
    bool _advanceTile(tCUIParticle& particle, float seconds) const;
    void _showTile(engine::Quad& quad, const tCUIParticle& particle) const;

    int m_columns = 0;
    int m_rows = 0;
    int m_tileWidth = 0;
    int m_tileHeight = 0;
    // Not above 0: particles keep their tile.
    float m_frameSeconds = -1;
    engine::Size m_sheetSize;
    bool m_removeAfterLastTile = false;
    bool m_randomFirstTile = false;
    std::array<engine::Ref<engine::Texture>, 2> m_addedTextures;
};
