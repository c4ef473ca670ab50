/*
 * Turns the particles the base class moves into textured, coloured quads, held in the system's own
 * vector or in its share of a batch. getQuads() hides which of the two is in use, so the texture
 * and colour code serves both. During a step the base calls updateQuadWithParticle() for a live
 * particle, which writes colour and corners; texture coordinates change only with the texture, its
 * rectangle or the quad storage. draw() then hands the filled front part of the own quads to the
 * renderer.
 */
#include "scene/particles/CUIParticleSystemQuad.h"

#include "Engine/graphics/Renderer.h"
#include "Engine/graphics/SpriteFrame.h"
#include "Engine/nodes/particles/ParticleBatchNode.h"

#include <algorithm>
#include <cmath>

using engine::Quad;

namespace
{

// A channel beyond 0..1 would not fit a byte, so it is held to the ends; NaN gives 0.
std::uint8_t toByte(float channel)
{
    // The cast cuts off the fraction: 0.5 gives 127.5 and so 127.
    return channel > 0 ? static_cast<std::uint8_t>(std::min(channel, 1.0f) * 255) : 0;
}

// A particle's spin turns it clockwise, by this factor a degree.
constexpr float kRadiansPerDegree = 0.01745329f;

// A square of the particle's size around `centre`, turned by its spin.
void placeSquare(Quad& quad, engine::Point centre, float size, float degrees)
{
    const float half = size * 0.5f;
    // The minus makes positive degrees clockwise with y pointing up: at 90, c is 0 and n is -1, so
    // the top left corner (-half, half) lands at (half, half).
    const float radians = -degrees * kRadiansPerDegree;
    const float c = degrees == 0 ? 1 : std::cos(radians);
    const float n = degrees == 0 ? 0 : std::sin(radians);
    const auto corner = [&](float dx, float dy) {
        return engine::Point(centre.x + dx * c - dy * n, centre.y + dx * n + dy * c);
    };
    quad.topLeft.setPosition(corner(-half, half));
    quad.bottomLeft.setPosition(corner(-half, -half));
    quad.topRight.setPosition(corner(half, half));
    quad.bottomRight.setPosition(corner(half, -half));
}

} // namespace

CUIParticleSystemQuad* CUIParticleSystemQuad::create()
{
    return engine::create<CUIParticleSystemQuad>();
}

CUIParticleSystemQuad* CUIParticleSystemQuad::create(const std::string& file)
{
    auto* system = engine::make<CUIParticleSystemQuad>();
    return system->initWithFile(file) ? system : nullptr;
}

CUIParticleSystemQuad* CUIParticleSystemQuad::createWithTotalParticles(unsigned count)
{
    auto* system = engine::make<CUIParticleSystemQuad>();
    return system->initWithTotalParticles(count) ? system : nullptr;
}

bool CUIParticleSystemQuad::initWithTotalParticles(unsigned count)
{
    if (!CUIParticleSystem::initWithTotalParticles(count))
        return false;
    // Must follow the base call, as the quads are counted from m_particles.
    allocMemory();
    return true;
}

void CUIParticleSystemQuad::allocMemory()
{
    // In a batch the own vector stays empty, and the rectangle below is written into the batch's
    // quads instead.
    m_quads.resize(getBatchNode() ? 0 : m_particles.size());
    initTexCoordsWithRect(m_textureRect);
}

void CUIParticleSystemQuad::setTotalParticles(unsigned total)
{
    CUIParticleSystem::setTotalParticles(total);
    // The new quads take the texture rectangle as well: left zeroed, every particle would show one texel.
    allocMemory();
    resetSystem();
}

bool CUIParticleSystemQuad::reInitTotalParticle()
{
    // Slots the pool already has are used up before it grows: with 200 slots and a limit of 50,
    // the first call lifts the limit to 200 and the next one asks the base for more.
    if (m_totalParticles < m_particles.size())
        m_totalParticles = m_particles.size();
    else if (!CUIParticleSystem::reInitTotalParticle())
        return false;
    allocMemory();
    return true;
}

void CUIParticleSystemQuad::setBatchNode(engine::ParticleBatchNode* batch)
{
    // Read before the base call replaces it; the texture is taken from it further down.
    engine::ParticleBatchNode* const oldBatch = getBatchNode();
    if (batch == oldBatch)
        return;
    CUIParticleSystem::setBatchNode(batch);

    if (!batch)
    {
        // The own quads were given up on joining the batch, so they are made anew; their corners
        // stay zero until a step places them.
        allocMemory();
        if (m_selfRender)
            setTexture(oldBatch->getTexture());
    }
    else if (!oldBatch)
    {
        // getQuads() already means the batch's share here. The copy relies on m_quads having one
        // quad per slot, as allocMemory() leaves it.
        const std::span<Quad> shared = getQuads();
        std::copy_n(m_quads.begin(), shared.size(), shared.begin());
        m_quads = {};
    }
}

std::span<Quad> CUIParticleSystemQuad::getQuads()
{
    if (!getBatchNode())
        return m_quads;
    const std::span<Quad> all = getBatchNode()->getQuads();
    // Both cuts are clamped, since a span may not be cut past its end: 100 batch quads, atlas
    // index 90 and 20 slots give 10 quads.
    const std::span<Quad> rest = all.subspan(std::min<size_t>(getAtlasIndex(), all.size()));
    return rest.first(std::min(m_particles.size(), rest.size()));
}

void CUIParticleSystemQuad::setTexture(engine::Texture* texture)
{
    setTextureWithRect(texture, texture ? texture->getBounds() : engine::Rect());
}

void CUIParticleSystemQuad::setTextureWithRect(engine::Texture* texture, const engine::Rect& rect)
{
    // The texture goes first, because the coordinates are fractions of its size.
    CUIParticleSystem::setTexture(texture);
    initTexCoordsWithRect(rect);
}

void CUIParticleSystemQuad::setDisplayFrame(const engine::SpriteFrame* frame)
{
    // A frame on the current texture changes nothing, so a rectangle set earlier survives.
    if (frame && frame->getTexture() != getTexture())
        setTexture(frame->getTexture());
}

void CUIParticleSystemQuad::initTexCoordsWithRect(const engine::Rect& rect)
{
    // Remembered even when the return below is taken, so that allocMemory() or reUpdateTex() can
    // apply it once the size is known.
    m_textureRect = rect;
    const engine::Size whole = getTexture() ? getTexture()->getContentSize() : rect.size;
    if (whole.width <= 0 || whole.height <= 0)
        return;

    // Half a texel in from each edge, so that the neighbours on a sheet do not bleed in; the far edges are measured
    // from the near ones, as the sheets were cut.
    const float left = (2 * rect.minX() + 1) / (2 * whole.width);
    const float top = (2 * rect.minY() + 1) / (2 * whole.height);
    // For a 32 wide rectangle at 0 on a 64 wide texture, left is 1/128 and right 63/128, which is
    // texel 31.5.
    const float right = left + (2 * rect.size.width - 2) / (2 * whole.width);
    const float bottom = top + (2 * rect.size.height - 2) / (2 * whole.height);
    for (Quad& quad : getQuads())
        _setTexCoords(quad, left, right, top, bottom);
}

void CUIParticleSystemQuad::reUpdateTex()
{
    if (m_textureReady)
        return;
    if (!getBatchNode())
        updateBlendFunc();
    initTexCoordsWithRect(_rectToApply());
    m_textureReady = true;
}

engine::Rect CUIParticleSystemQuad::_rectToApply() const
{
    constexpr float kEmpty = 0.001f;
    // Both sides must be near zero for the rectangle to count as empty.
    if (m_textureRect.size.width >= kEmpty || m_textureRect.size.height >= kEmpty || !getTexture())
        return m_textureRect;
    return {{0, 0}, getTexture()->getContentSize()};
}

void CUIParticleSystemQuad::_setTexCoords(Quad& quad, float left, float right, float top, float bottom)
{
    quad.topLeft.setTexCoord({left, top});
    quad.bottomLeft.setTexCoord({left, bottom});
    quad.topRight.setTexCoord({right, top});
    quad.bottomRight.setTexCoord({right, bottom});
}

Quad* CUIParticleSystemQuad::_quadOf(const tCUIParticle& particle)
{
    const std::span<Quad> quads = getQuads();
    // Both indices count from the start of getQuads(), not of the whole batch. m_particleIndex
    // fits this particle only while the step is handling it.
    const unsigned index = getBatchNode() ? particle.atlasIndex : m_particleIndex;
    return index < quads.size() ? &quads[index] : nullptr;
}

engine::Color4 CUIParticleSystemQuad::_colorOf(const tCUIParticle& particle) const
{
    const engine::Color4F& color = particle.color;
    // With the option on, colour is premultiplied: red 1 at alpha 0.5 is stored as 127, and alpha
    // itself is not scaled.
    const float factor = getOpacityModifyRGB() ? color.a : 1;
    return {toByte(color.r * factor), toByte(color.g * factor), toByte(color.b * factor), toByte(color.a)};
}

void CUIParticleSystemQuad::updateQuadWithParticle(tCUIParticle* particle, engine::Point position, float)
{
    // A particle without a quad still lives and moves, but is not shown.
    if (Quad* quad = _quadOf(*particle))
    {
        quad->setColor(_colorOf(*particle));
        placeSquare(*quad, position, particle->size, particle->rotation);
    }
}

void CUIParticleSystemQuad::draw()
{
    // After a step m_particleIndex is the number of quads filled from the front; it must not
    // exceed the quad count, which first() requires.
    if (m_selfRender && !getBatchNode() && getTexture() && getTexture()->hasImage())
        engine::Renderer::shared().drawQuads(getQuads().first(m_particleIndex), getMaterial());
}
