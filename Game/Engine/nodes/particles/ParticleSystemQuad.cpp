/*
 * Emits, moves and draws particles according to settings read from a file. Each update() emits new
 * particles, advances all of them and drops the dead; draw() then turns each live one into a quad
 * and sends them together. A particle rolls its values at birth and remembers where the emitter
 * stood, in the space chosen by the position type. draw() maps that point back into the node's
 * space, so the same position type must hold from birth to drawing.
 */
#include "Engine/nodes/particles/ParticleSystemQuad.h"

#include "Engine/graphics/Renderer.h"
#include "Engine/graphics/SpriteFrame.h"
#include "Engine/graphics/TextureCache.h"
#include "Engine/io/Dictionary.h"
#include "Engine/io/Encoding.h"
#include "Engine/io/Files.h"

#include <algorithm>
#include <filesystem>
#include <random>

namespace engine
{

namespace
{

// After the nodes that move the emitter.
constexpr int kUpdatePriority = 1;
constexpr int kMaxParticles = 16384;

// Particles have a generator of their own, so that what is on show never changes the game's rolls.
float roll(float value, float variance)
{
    // One generator serves all systems and starts from the default seed, so a run of the program
    // repeats the same sequence. A value of 10 with variance 2 gives results from 8 to 12.
    static std::minstd_rand generator;
    return value + variance * std::uniform_real_distribution<float>(-1, 1)(generator);
}

float roll(const Varied<float>& varied)
{
    return roll(varied.value, varied.variance);
}

Point roll(const Varied<Point>& varied)
{
    return {roll(varied.value.x, varied.variance.x), roll(varied.value.y, varied.variance.y)};
}

Color4F roll(const Varied<Color4F>& varied)
{
    // Channels are rolled separately and clamped, so that color() can later scale them to a byte
    // without overflow.
    const auto channel = [&](float Color4F::*member) {
        return std::clamp(roll(varied.value.*member, varied.variance.*member), 0.0f, 1.0f);
    };
    return {channel(&Color4F::r), channel(&Color4F::g), channel(&Color4F::b), channel(&Color4F::a)};
}

Point direction(float radians)
{
    return {std::cos(radians), std::sin(radians)};
}

// A value that changes evenly from birth to death.
struct Ramp
{
    float start = 0;
    float end = 0;

    float at(float progress) const { return start + (end - start) * progress; }
};

Ramp rollLength(const Varied<float>& start, const Varied<float>& end)
{
    // Lengths never start or end below zero. An end of kSameAsStart reuses the first roll instead
    // of rolling again: a start of 20 with variance 5 that rolls 23 stays 23 for life.
    const float first = std::max(roll(start), 0.0f);
    return {first, end.value == ParticleSettings::kSameAsStart ? first : std::max(roll(end), 0.0f)};
}

// The picture beside the list, or else the one embedded in it.
Texture* loadTexture(const Dictionary& plist, const std::string& plistPath)
{
    TextureCache& cache = TextureCache::shared();
    const std::string& name = plist.text("textureFileName");
    const std::string path = std::filesystem::path(plistPath).parent_path() / name;
    const std::string& embedded = plist.text("textureImageData");
    // A file beside the list wins if it exists. It is also tried when nothing is embedded; a named
    // but missing file otherwise falls through to the embedded picture.
    if (!name.empty() && (embedded.empty() || Files::exists(path)))
        return cache.addImage(path);

    // The key comes from the list's path, so further systems made from the same list reuse the
    // decoded picture.
    const std::string key = plistPath + ">texture";
    if (Texture* cached = cache.textureForKey(key))
        return cached;
    const std::optional<Image> image = Image::decode(inflate(decodeBase64(embedded).value_or("")).value_or(""));
    return image ? cache.addImage(*image, key) : nullptr;
}

} // namespace

// One particle's rolled values and its current motion. advance() changes only the age, angle,
// position and velocity; size, spin and colour are worked out from progress() when drawing.
struct ParticleSystemQuad::Particle
{
    Particle(const ParticleSettings& settings, Point emitterPosition);

    void advance(const ParticleSettings& settings, float seconds);
    // The negated comparison also counts a life that is not a number as dead. A life rolled at
    // zero or less ends at the first advance(), before progress() divides by it.
    bool isDead() const { return !(age < life); }
    float progress() const { return age / life; }
    Color4 color(bool premultiply) const;

    float age = 0;
    float life;
    Point emitterAtBirth;
    // From the emitter as it stood then.
    Point position;
    Ramp size;
    Ramp spin;
    Color4F startColor;
    Color4F endColor;
    float radians;

    Point velocity;
    float radialAccel;
    float tangentialAccel;

    Ramp radius;
    float radiansPerSecond;
};

// Members are initialised in the order of their declaration, not of this list. The velocity uses
// radians, so radians must stay declared before it.
ParticleSystemQuad::Particle::Particle(const ParticleSettings& settings, Point emitterPosition)
    : life(roll(settings.life)), emitterAtBirth(emitterPosition), position(roll(settings.sourcePosition)),
      size(rollLength(settings.startSize, settings.endSize)), spin{roll(settings.startSpin), roll(settings.endSpin)},
      startColor(roll(settings.startColor)), endColor(roll(settings.endColor)),
      radians(toRadians(roll(settings.angle))), velocity(direction(radians) * roll(settings.speed)),
      radialAccel(roll(settings.radialAccel)), tangentialAccel(roll(settings.tangentialAccel)),
      radius(rollLength(settings.startRadius, settings.endRadius)),
      radiansPerSecond(toRadians(roll(settings.rotatePerSecond)))
{
}

void ParticleSystemQuad::Particle::advance(const ParticleSettings& settings, float seconds)
{
    age += seconds;
    // The dead skip the movement, as progress() is meant for live particles only; update() erases
    // them straight afterwards.
    if (isDead())
        return;

    if (settings.mode == ParticleSettings::Mode::Radius)
    {
        // The position is computed afresh from angle and radius, which replaces the rolled source
        // position. A radius going from 100 to 0 is 50 at half the life.
        radians += radiansPerSecond * seconds;
        position = direction(radians) * radius.at(progress());
        return;
    }
    // A particle exactly on its birth origin has no outward direction, and normalising a zero
    // vector has no useful result, so both accelerations drop out for that step. Sideways is
    // outward turned a quarter anticlockwise: (1, 0) gives (0, 1).
    const Point outward = position == Point() ? Point() : position.normalized();
    const Point sideways(-outward.y, outward.x);
    // Velocity changes first and the new one moves the particle. From rest, a gravity of -100 over
    // 0.1 seconds gives a velocity of -10 and a move of -1.
    velocity += (settings.gravity + outward * radialAccel + sideways * tangentialAccel) * seconds;
    position += velocity * seconds;
}

Color4 ParticleSystemQuad::Particle::color(bool premultiply) const
{
    const auto channel = [this](float Color4F::*member) {
        return static_cast<std::uint8_t>(
            std::lround(Ramp{startColor.*member, endColor.*member}.at(progress()) * kOpaque));
    };
    return vertexColor({channel(&Color4F::r), channel(&Color4F::g), channel(&Color4F::b)}, channel(&Color4F::a),
                       premultiply);
}

// Defaulted here, below the definition of Particle, because creating and destroying the container
// of particles needs the complete type.
ParticleSystemQuad::ParticleSystemQuad() = default;
ParticleSystemQuad::~ParticleSystemQuad() = default;

ParticleSystemQuad* ParticleSystemQuad::create(const std::string& path)
{
    ParticleSystemQuad* system = create();
    return system->initWithFile(path) ? system : nullptr;
}

bool ParticleSystemQuad::initWithFile(const std::string& path)
{
    // An unreadable list returns before anything is changed. A missing texture is no failure: the
    // system still runs, but draw() shows nothing.
    const std::optional<Dictionary> plist = Dictionary::fromFile(path);
    if (!plist)
        return false;

    m_settings = ParticleSettings::fromDictionary(*plist);
    setPosition(plist->floatValue("sourcePositionx"), plist->floatValue("sourcePositiony"));
    if (plist->has("blendFuncSource"))
    {
        setBlendFunc({static_cast<unsigned>(plist->intValue("blendFuncSource")),
                      static_cast<unsigned>(plist->intValue("blendFuncDestination"))});
    }
    setTexture(loadTexture(*plist, path));
    resetSystem();
    return true;
}

void ParticleSystemQuad::resetSystem()
{
    m_particles.clear();
    m_elapsed = 0;
    m_particlesDue = 0;
    m_active = true;
}

void ParticleSystemQuad::stopSystem()
{
    // Only emission ends; live particles play out their lives.
    m_active = false;
}

int ParticleSystemQuad::getParticleCount() const
{
    return static_cast<int>(m_particles.size());
}

void ParticleSystemQuad::onEnter()
{
    Node::onEnter();
    scheduleUpdate(kUpdatePriority);
}

void ParticleSystemQuad::onExit()
{
    unscheduleUpdate();
    Node::onExit();
}

void ParticleSystemQuad::update(float seconds)
{
    // Emission comes first, so newborn particles are advanced by this whole frame too. Erasing
    // comes after the advance, so that draw() meets only live particles, whose progress is below
    // 1.
    if (m_active)
        emit(seconds);
    for (Particle& particle : m_particles)
        particle.advance(m_settings, seconds);
    std::erase_if(m_particles, [](const Particle& particle) { return particle.isDead(); });

    // Stays last, because leaving the parent may release this node. An emitter that runs forever
    // gets here only after stopSystem().
    if (m_autoRemoveOnFinish && !m_active && m_particles.empty())
        removeFromParent();
}

void ParticleSystemQuad::emit(float seconds)
{
    // Negative if the limit was lowered below the number alive; the amount due is then held at
    // zero.
    const int room = std::clamp(m_settings.totalParticles, 0, kMaxParticles) - getParticleCount();
    // A full emitter saves nothing up, or it would burst when room comes free.
    m_particlesDue =
        std::min(m_particlesDue + m_settings.emissionRate * seconds, static_cast<float>(std::max(room, 0)));
    // The fraction left over carries to the next frame: 50 a second over 0.03 seconds makes 1.5
    // due, so one particle is born and 0.5 stays. All births of a frame share one origin.
    for (const Point origin = toRestingSpace().apply(Point()); m_particlesDue >= 1; --m_particlesDue)
        m_particles.emplace_back(m_settings, origin);

    m_elapsed += seconds;
    // Checked after emitting, so the frame that passes the duration still gives its particles.
    if (m_settings.duration != ParticleSettings::kForever && m_elapsed > m_settings.duration)
        stopSystem();
}

// The space in which birth origins stay put. Free uses the world; Relative uses the parent, so
// particles follow the parent but not the emitter's own moves; otherwise the identity keeps them
// moving with the node.
AffineTransform ParticleSystemQuad::toRestingSpace() const
{
    if (m_positionType == PositionType::Free)
        return nodeToWorldTransform();
    return m_positionType == PositionType::Relative ? nodeToParentTransform() : AffineTransform();
}

void ParticleSystemQuad::draw()
{
    const Texture* texture = getTexture();
    if (!texture || m_particles.empty())
        return;

    Quad quad;
    // The texture coordinates are the same for every particle, so they are set once and the quad
    // is reused in the loop.
    FrameGeometry::untrimmed(texture->getBounds()).mapOnto(quad, texture->getBounds(), *texture);
    const AffineTransform toNode = toRestingSpace().inverted();
    const bool premultiply = getBlendFunc().src == blend::kOne;

    m_quads.clear();
    for (const Particle& particle : m_particles)
    {
        // Only the origin is mapped back; the offset is added in the node's space. With Relative,
        // an emitter born at (100, 0) and now at (130, 0), unrotated and unscaled, maps the old
        // origin to (-30, 0), which keeps the particle in place.
        const Point centre = toNode.apply(particle.emitterAtBirth) + particle.position;
        quad.setSquare(centre, particle.size.at(particle.progress()), particle.spin.at(particle.progress()));
        quad.setColor(particle.color(premultiply));
        m_quads.push_back(quad);
    }
    Renderer::shared().drawQuads(m_quads, getMaterial());
}

} // namespace engine
