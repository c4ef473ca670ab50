/*
 * Holds the quads that particle systems share and draws them in one call, or nothing while there
 * is no texture.
 */
#include "Engine/nodes/particles/ParticleBatchNode.h"

#include "Engine/graphics/Renderer.h"

namespace engine
{

ParticleBatchNode* ParticleBatchNode::createWithTexture(Texture* texture)
{
    if (!texture)
        return nullptr;
    auto* batch = make<ParticleBatchNode>();
    batch->setTexture(texture);
    return batch;
}

unsigned ParticleBatchNode::reserveQuads(unsigned count)
{
    // Ranges follow one another: after a first reserveQuads(100), the next call returns 100.
    const auto first = static_cast<unsigned>(m_quads.size());
    m_quads.resize(m_quads.size() + count);
    return first;
}

void ParticleBatchNode::disableParticle(unsigned atlasIndex)
{
    if (atlasIndex < m_quads.size())
        m_quads[atlasIndex].setRect({});
}

void ParticleBatchNode::draw()
{
    if (getTexture())
        Renderer::shared().drawQuads(m_quads, getMaterial());
}

} // namespace engine
