/*
 * Simulates a burst of sprites by hand. Play creates all the particles at once and shows only the
 * first group; OnFrame releases further groups at each interval and moves the shown ones through
 * _advance. A particle flies while its life lasts, may then hop until its hide time is used up,
 * and is marked dead. When all are released and dead, the timer stops and the owner is told.
 * Leaving the scene pauses the timer, and entering it again resumes a burst that was still
 * playing.
 */
#include "scene/nodes/particles/ParticleTool.h"

#include "Engine/graphics/TextureCache.h"
#include "Engine/nodes/sprites/Sprite.h"
#include "core/Log.h"
#include "scene/nodes/NodeKindRecords.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <utility>

namespace
{

constexpr const char* kTimer = "particles";
constexpr int kMostParticles = INT16_MAX;
// Named once a run.
bool s_toldTooMany = false;

// In [0, 1).
float uniform()
{
    return static_cast<float>(lrand48()) * 0x1p-31f;
}

// In [-1, 1).
float signedUniform()
{
    return 2 * uniform() - 1;
}

// Beyond 255 the opacity counts down again.
std::uint8_t opacityOf(float alpha)
{
    // The negated test also turns a NaN into 0. Above the range, 300 leaves a remainder of 45 and
    // gives 210.
    if (!(alpha > 0))
        return 0;
    if (alpha > 255)
        return static_cast<std::uint8_t>(255 - std::fmod(alpha, 255.0f));
    return static_cast<std::uint8_t>(alpha);
}

// The variance only adds: value 2 with variance 1 gives 2 to 3, not 1 to 3.
float varied(const ParticleInfo::Varied& value)
{
    return value.value + uniform() * value.variance;
}

} // namespace

ParticleTool::~ParticleTool()
{
    // The timer's callback holds a bare `this`, so it must not outlive the tool.
    unschedule(kTimer);
}

void ParticleTool::Play(int count)
{
    // Playing again drops a burst still under way, without a play stop for it.
    removeAllChildrenWithCleanup(true);
    m_particles.clear();
    // A comet's count is a whole int, where the other records' are 16 bits: a comet of two thousand million fragments
    // made a sprite for each, every burst. No burst has more than a 16-bit count can name.
    if (count > kMostParticles && !std::exchange(s_toldTooMany, true))
        LOG_ERROR("a burst of %d particles is cut to %d", count, kMostParticles);
    m_count = std::clamp(count, 0, kMostParticles);
    ParticleInfo* description = m_description;
    // The texture is kept in the description, so later bursts with it skip the loading.
    if (description && !description->texture)
        description->texture = engine::TextureCache::shared().addImage(description->picture);
    setTexture(description ? description->texture.get() : nullptr);
    // A description without frame rectangles shows its whole picture.
    m_frameCount = description ? std::max<int>(static_cast<int>(description->rects.size()), 1) : 1;
    if (description && description->blendSource > 0)
        setBlendFunc(
            {static_cast<unsigned>(description->blendSource), static_cast<unsigned>(description->blendDestination)});

    if (description)
    {
        // Sized in full before the loop, since _makeParticle fills its entry by index.
        m_particles.resize(static_cast<std::size_t>(m_count));
        for (int index = 0; index < m_count; ++index)
            _makeParticle(index);
    }
    else
    {
        m_count = 0;
    }
    // With 10 particles and 4 per burst, 4 show now, 8 after one interval and 10 after the next. A
    // count of zero with a description ends at the first OnFrame, so the owner still hears of it.
    m_shownCount = std::min(m_count, description ? std::max(description->nodesPerBurst, 0) : 0);
    m_elapsed = m_burstTimer = 0;
    m_playing = true;
    _schedule();
}

void ParticleTool::_showFrame(Particle& particle, int frame)
{
    particle.frame = frame;
    engine::Texture* texture = getTexture();
    if (!texture)
        return;
    const std::vector<engine::Rect>& rects = m_description->rects;
    particle.sprite->setTexture(texture);
    // The frame must be below m_frameCount, which is the number of rectangles, or 1 when there are
    // none.
    particle.sprite->setTextureRect(rects.empty() ? texture->getBounds() : rects[static_cast<std::size_t>(frame)]);
}

void ParticleTool::_makeParticle(int index)
{
    const ParticleInfo& info = *m_description;
    Particle& particle = m_particles[static_cast<std::size_t>(index)];
    particle.sprite = engine::Sprite::create();
    // An interval of -1 runs the frames once over the life, so it has to start at the first;
    // otherwise each particle starts at a random one. The count is at least 1, so the remainder is
    // defined.
    _showFrame(particle, info.frameInterval == -1 ? 0 : static_cast<int>(lrand48() % m_frameCount));

    engine::Point start;
    if (info.spreadX > 0)
    {
        // The vertical spread falls back to the horizontal one; without a horizontal spread
        // neither is used.
        const float spreadY = info.spreadY != ParticleInfo::kNoSpreadY ? info.spreadY : info.spreadX;
        start.x = info.spreadX * signedUniform();
        start.y = spreadY * signedUniform();
        particle.sprite->setPosition(start);
    }
    particle.life = varied(info.life);
    if (info.particleType != 0)
    {
        // It flies back to the emitter.
        const float life = particle.life != 0 ? particle.life : 1;
        // From (30, -10) with a life of 2 the velocity is (-15, 5), which arrives at the origin as
        // the life runs out. A life of 0 counts as 1 here to avoid dividing by zero.
        particle.velocityX = -start.x / life;
        particle.velocityY = -start.y / life;
    }
    else
    {
        particle.velocityX = varied(info.xSpeed);
        particle.velocityY = varied(info.ySpeed);
        particle.gravity = varied(info.gravity);
        particle.rotationSpeed = varied(info.rotationSpeed);
    }
    if (info.autoColor == 1)
        particle.sprite->setColor({static_cast<std::uint8_t>(lrand48() % 255),
                                   static_cast<std::uint8_t>(lrand48() % 255),
                                   static_cast<std::uint8_t>(lrand48() % 255)});

    const float fadeTime = info.hideTime + particle.life;
    // The fade covers flight and hide time together: from 255 to 0 over 1.5 + 0.5 seconds is
    // -127.5 a second.
    particle.alphaSpeed = fadeTime > 0 ? static_cast<float>(info.endAlpha - info.startAlpha) / fadeTime : 0;
    particle.hideTime = info.hideTime;
    particle.alpha = static_cast<float>(info.startAlpha);
    particle.targetAlpha = static_cast<std::int16_t>(info.endAlpha);
    particle.scaleSpeed = varied(info.scaleSpeed);
    // A random tenth, from 0 to 0.9 of the full duration, so that the hops differ. It can be 0,
    // which _advance has to allow for.
    particle.bounceDuration = info.bounceDuration * static_cast<float>(lrand48() % 10) / 10;
    particle.bounceHeight = info.bounceHeight;
    // A life of 2 seconds and 8 frames give 0.25 seconds a frame.
    particle.frameInterval =
        info.frameInterval == -1 ? particle.life / static_cast<float>(m_frameCount) : info.frameInterval;
    if (info.customColor != -1)
    {
        const auto low = static_cast<std::uint8_t>(info.customColor);
        particle.sprite->setColor({static_cast<std::uint8_t>(low >> 2), static_cast<std::uint8_t>(low >> 1), low});
    }
    particle.frameCountdown = particle.frameInterval;
    // A count of 2 doubles the speed, so the end value is reached halfway and _advance turns the
    // fade round there.
    if (info.fadeCount != 0)
        particle.alphaSpeed *= info.fadeCount;
    particle.sprite->setOpacity(opacityOf(particle.alpha));
    particle.sprite->setScale(varied(info.scale));
    // Turns the angle of flight into a rotation for a picture that points up: flying straight up
    // gives 0, flying right gives 90.
    if (info.hasDirection == 1)
        particle.sprite->setRotation(90 - std::atan2(particle.velocityY, particle.velocityX) * 57.297f);
    else if (particle.rotationSpeed > 0)
        particle.sprite->setRotation(particle.sprite->getRotation() + particle.rotationSpeed);
    // Has to agree with m_shownCount in Play, which counts these first particles as released.
    particle.sprite->setVisible(index < info.nodesPerBurst);
    if (info.blendSource > 0)
        particle.sprite->setOpacityModifyRGB(true);
    addChild(particle.sprite, 0);
}

void ParticleTool::_schedule()
{
    schedule(kTimer, 0, [this](float seconds) { OnFrame(seconds); });
}

void ParticleTool::OnFrame(float seconds)
{
    if (!m_playing || !m_description)
        return;
    const ParticleInfo& info = *m_description;
    m_elapsed += seconds;
    m_burstTimer += seconds;
    // At most one group is released a frame, and the timer restarts from 0, so time beyond the
    // interval is not carried over.
    if (m_shownCount < m_count && m_burstTimer >= info.interval)
    {
        const int released = std::min(m_count, m_shownCount + std::max(info.nodesPerBurst, 0));
        for (int index = m_shownCount; index < released; ++index)
            m_particles[static_cast<std::size_t>(index)].sprite->setVisible(true);
        m_shownCount = released;
        m_burstTimer = 0;
    }

    bool anyActive = false;
    for (int index = 0; index < m_shownCount; ++index)
    {
        Particle& particle = m_particles[static_cast<std::size_t>(index)];
        // _advance stands on the left so that it runs for each live particle; the other way round,
        // the first active one would keep the rest from moving.
        if (particle.life != Particle::kDead)
            anyActive = _advance(particle, seconds) || anyActive;
    }
    // A particle that dies in this frame still counts as active, so the end is reported a frame
    // later at the earliest.
    if (m_shownCount < m_count || anyActive)
        return;

    // The state is settled before the callback, so an owner that calls Play from it starts a new
    // burst that nothing here cancels.
    m_playing = false;
    unschedule(kTimer);
    // The owner may take the tool away.
    const engine::Ref<ParticleTool> keep(this);
    if (m_playStop)
        m_playStop(this);
}

bool ParticleTool::_advance(Particle& particle, float seconds)
{
    const ParticleInfo& info = *m_description;
    engine::Sprite& sprite = *particle.sprite;

    // An interval of zero or less never enters here, which leaves the particle on its starting
    // frame.
    if (particle.frameCountdown > 0)
    {
        particle.frameCountdown -= seconds;
        if (particle.frameCountdown <= 0)
        {
            particle.frameCountdown = particle.frameInterval;
            _showFrame(particle, (particle.frame + 1) % m_frameCount);
        }
    }
    sprite.setRotation(sprite.getRotation() + particle.rotationSpeed * seconds);

    particle.alpha += particle.alphaSpeed * seconds;
    // Reaching depends on the direction of the fade; a speed of 0 never reaches the target.
    const bool reached = (particle.alphaSpeed > 0 && particle.alpha >= particle.targetAlpha) ||
                         (particle.alphaSpeed < 0 && particle.alpha <= particle.targetAlpha);
    // With a fade count the particle swings between start and end alpha. Without one the opacity
    // is held at the target, though the alpha itself runs on.
    if (reached && info.fadeCount != 0)
    {
        const std::int16_t reachedAlpha = particle.targetAlpha;
        particle.alpha = reachedAlpha;
        particle.alphaSpeed = -particle.alphaSpeed;
        particle.targetAlpha =
            static_cast<std::int16_t>(reachedAlpha == info.endAlpha ? info.startAlpha : info.endAlpha);
        sprite.setOpacity(opacityOf(reachedAlpha));
    }
    else
    {
        sprite.setOpacity(opacityOf(reached ? particle.targetAlpha : particle.alpha));
    }
    if (particle.scaleSpeed != 0)
        sprite.setScale(sprite.getScale() + particle.scaleSpeed * seconds);

    if (particle.life > 0)
    {
        sprite.setPosition(sprite.getPosition() + engine::Point(particle.velocityX, particle.velocityY) * seconds);
        particle.velocityY -= particle.gravity * seconds;
        particle.life -= seconds;
        if (particle.life < 0)
        {
            // With hide time left, the life is set to exactly 0, which sends later frames to the
            // hopping branch instead.
            if (particle.hideTime > 0)
            {
                particle.bounceTimer = 0;
                particle.hop = 0;
                particle.life = 0;
                // A hop that takes no time goes nowhere.
                const float across =
                    particle.bounceDuration > 0 ? info.bounceX * uniform() / particle.bounceDuration : 0;
                // The hop keeps the sideways direction of the flight.
                particle.velocityX = particle.velocityX < 0 ? -across : across;
            }
            else
            {
                sprite.setOpacity(0);
                particle.life = Particle::kDead;
                return true;
            }
        }
    }
    else if (particle.hideTime > 0)
    {
        particle.hideTime -= seconds;
        particle.bounceTimer += seconds;
        engine::Point at = sprite.getPosition();
        // Takes off the height added last frame, so that the new height counts from the ground
        // line and does not pile up.
        at.y -= particle.hop;
        // A hop without a duration counts as finished, which avoids dividing by zero.
        const float t = particle.bounceDuration > 0 ? particle.bounceTimer / particle.bounceDuration : 1;
        if (t >= 1)
        {
            particle.hop = 0;
            particle.bounceTimer = 0;
            // Each landing weakens the next hop: a damping of 0.5 turns a height of 20 into 10 and
            // halves its time and its sideways speed.
            particle.bounceHeight *= info.bounceDamping;
            particle.bounceDuration *= info.bounceDamping;
            particle.velocityX *= info.bounceDamping;
        }
        else
        {
            // A parabola that is 0 at both ends and full in the middle: for a height of 20, t =
            // 0.25 gives 15 and t = 0.5 gives 20.
            particle.hop = 4 * particle.bounceHeight * (1 - t) * t;
            at.y += particle.hop;
            at.x += particle.velocityX * seconds;
        }
        sprite.setPosition(at);
    }
    if (particle.life <= 0 && particle.hideTime <= 0)
        particle.life = Particle::kDead;
    return true;
}

void ParticleTool::onEnter()
{
    SpriteBatchNode::onEnter();
    // The flag is cleared as it is read, so one exit leads to one resumption.
    if (std::exchange(m_resumeOnEnter, false))
        _schedule();
}

void ParticleTool::onExit()
{
    // m_playing stays set while outside the scene, so the burst goes on from where it was.
    m_resumeOnEnter = m_playing;
    if (m_playing)
        unschedule(kTimer);
    SpriteBatchNode::onExit();
}
