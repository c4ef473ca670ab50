/*
 * Keeps a running time and hands it to the shader with each draw, together with up to two extra
 * textures. The constructor subscribes to updates, which add up the time; draw then sets the
 * uniform, binds the extra units and leaves the quad itself to Sprite. The program has to be set
 * before initParam, which otherwise does nothing.
 */
#include "screens/worldmap/SSMultiTexSprite.h"

#include "Engine/graphics/Renderer.h"
#include "Engine/graphics/ShaderProgram.h"
#include "Engine/graphics/Texture.h"

using engine::Texture;

namespace
{
// Without arguments the sprite is returned as made, with no texture. With them, a failed
// initWithTexture gives null. The callers sort out null textures beforehand.
template <class... Arguments>
SSMultiTexSprite* made(Arguments... arguments)
{
    auto* sprite = engine::make<SSMultiTexSprite>();
    if constexpr (sizeof...(arguments) > 0)
    {
        if (!sprite->initWithTexture(arguments...))
            return nullptr;
    }
    return sprite;
}
} // namespace

SSMultiTexSprite::SSMultiTexSprite()
{
    scheduleUpdate(0);
}

SSMultiTexSprite::~SSMultiTexSprite()
{
    unscheduleUpdate();
}

SSMultiTexSprite* SSMultiTexSprite::create()
{
    return made();
}

SSMultiTexSprite* SSMultiTexSprite::createWithTexture(Texture* texture)
{
    return texture ? made(texture) : nullptr;
}

SSMultiTexSprite* SSMultiTexSprite::createWithTexture(Texture* texture, const engine::Rect& rect)
{
    return texture ? made(texture, rect) : nullptr;
}

void SSMultiTexSprite::addTexture(Texture* texture, int index)
{
    engine::Ref<Texture>* slot = index == 1 ? &m_texture1 : index == 2 ? &m_texture2 : nullptr;
    // Setting the texture a slot already holds changes nothing, not even the blend function. A
    // null texture empties the slot, and draw then leaves that unit alone.
    if (!slot || slot->get() == texture)
        return;
    *slot = texture;
    // The blend function follows the sprite's own texture again, as when it took its picture.
    Texture* own = getTexture();
    setBlendFunc(own && own->hasPremultipliedAlpha() ? engine::kBlendPremultiplied : engine::kBlendStraightAlpha);
}

Texture* SSMultiTexSprite::getAddTexture(int index) const
{
    return index == 1 ? m_texture1.get() : index == 2 ? m_texture2.get() : nullptr;
}

void SSMultiTexSprite::initParam()
{
    engine::ShaderProgram* program = getShaderProgram();
    if (!program)
        return;
    // These values are set once, unlike u_fTime below, which draw renews each time.
    program->setUniformArray("normalMapUvScale", 1, {0.25f, 0.5f, 1.0f, 2.0f});
    program->setUniformArray("normalMapScale", 1, {2.0f, 1.0f, 0.5f, 0.25f});
    program->setUniformArray("speedScale", 2,
                             {0.143831611f, -0.1410079f, 0.945586085f, -0.768907249f, 0.344959378f, 0.293877602f,
                              -0.815442324f, -0.879124641f});
    program->setUniform("u_normalUVScale", {5.0f, 5.0f});
    program->setUniform("u_fwaveSpeed", {0.1f});
    program->setUniform("u_fwaveStrength", {0.05f});
    program->setUniform("u_waveFlowDir", {-0.15f, 0.05f});
    program->setUniform("u_fTime", {m_time});
}

void SSMultiTexSprite::update(float seconds)
{
    m_time += seconds;
}

void SSMultiTexSprite::draw()
{
    Texture* texture = getTexture();
    // Without an image nothing is drawn and no uniform or unit is touched, though the time runs on
    // in update.
    if (!texture || !texture->hasImage())
        return;
    // The time must reach the program before Sprite::draw, or the quad would show the effect at an
    // earlier moment.
    if (engine::ShaderProgram* program = getShaderProgram())
        program->setUniform("u_fTime", {m_time});
    // What is drawn before goes out first, so that the extra units hold these textures for this quad alone.
    if (m_texture1 && engine::Renderer::shared().beginRawDraw())
    {
        // Unit 2 is bound only along with unit 1, so a second texture takes effect only when the
        // first is set too.
        m_texture1->bind(1);
        if (m_texture2)
            m_texture2->bind(2);
    }
    Sprite::draw();
}
