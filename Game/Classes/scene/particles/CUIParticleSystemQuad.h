// A particle system that draws each particle as a square of its texture: by itself, through the engine's renderer, or
// into the quads of a particle batch.
#pragma once

#include "scene/particles/CUIParticleSystem.h"

#include <span>

namespace engine
{
class SpriteFrame;
}

class CUIParticleSystemQuad : public CUIParticleSystem
{
public:
    // All give null when the system cannot be set up.
    static CUIParticleSystemQuad* create();
    static CUIParticleSystemQuad* create(const std::string& file);
    static CUIParticleSystemQuad* createWithTotalParticles(unsigned count);

    bool initWithTotalParticles(unsigned count) override;
    // Also resets the system.
    void setTotalParticles(unsigned total) override;
    void setBatchNode(engine::ParticleBatchNode* batch) override;
    // A system that does not render itself shows only through a batch.
    void setSelfRender(bool selfRender) { m_selfRender = selfRender; }

    void setTexture(engine::Texture* texture) override;
    void setTextureWithRect(engine::Texture* texture, const engine::Rect& rect);
    // Uses the frame's whole texture.
    void setDisplayFrame(const engine::SpriteFrame* frame);
    void initTexCoordsWithRect(const engine::Rect& rect);
    // An empty texture rectangle stands for the whole texture.
    void reUpdateTex() override;

    // One per particle slot: the system's own, or its share of the batch's.
    std::span<engine::Quad> getQuads();

    void draw() override;

protected:
    void updateQuadWithParticle(tCUIParticle* particle, engine::Point position, float seconds) override;
    bool reInitTotalParticle() override;

    // The quad of the particle being handled; null when the batch has none for it.
    engine::Quad* _quadOf(const tCUIParticle& particle);
    engine::Color4 _colorOf(const tCUIParticle& particle) const;
    static void _setTexCoords(engine::Quad& quad, float left, float right, float top, float bottom);
    // The remembered texture rectangle, or the whole texture when it is empty.
    engine::Rect _rectToApply() const;

private:
    void allocMemory();

    std::vector<engine::Quad> m_quads;
    engine::Rect m_textureRect;
    bool m_selfRender = true;
};
