// Draws the particles of several systems of one texture in one call. Each system writes its particles into a range of
// the batch's quads, in the batch's space.
#pragma once

#include "Engine/nodes/sprites/TexturedNode.h"

#include <span>
#include <vector>

namespace engine
{

class ParticleBatchNode : public TexturedNode
{
public:
    static ParticleBatchNode* createWithTexture(Texture* texture);

    // Adds empty quads and returns the atlas index of the first.
    unsigned reserveQuads(unsigned count);
    // Valid until the next reserveQuads.
    std::span<Quad> getQuads() { return m_quads; }
    // Collapses a quad so that it draws nothing.
    void disableParticle(unsigned atlasIndex);

    void draw() override;

private:
    std::vector<Quad> m_quads;
};

} // namespace engine
