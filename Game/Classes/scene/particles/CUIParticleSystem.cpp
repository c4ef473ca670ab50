/*
 * Simulates a pool of particles from birth to death and hands their positions on to be drawn.
 * Living particles fill the front of m_particles, up to m_particleCount, and are also linked by
 * slot index in order of emission, which lines and ribbons rely on. Each update first emits, then
 * ages and moves the living and removes the dead, and only then writes the quads, so that
 * neighbours are compared at the same moment. An optional space adds depth, damping and a floor to
 * the flat motion, and InitData must have run before births use it or a line.
 */
#include "scene/particles/CUIParticleSystem.h"

#include "Engine/nodes/particles/ParticleBatchNode.h"

#include <algorithm>
#include <cstdlib>

using engine::Color4F;
using engine::ParticleSettings;
using engine::Point;
using engine::Varied;

namespace
{

constexpr unsigned kDefaultParticles = 150;
constexpr int kUpdatePriority = 1;
constexpr float kDampingStepsPerSecond = 20;
// The share of its speed along the floor that a bouncing particle of mass 1 keeps.
constexpr float kFloorFriction = 0.95f;
constexpr int kNone = tCUIParticle::kNone;
// The emitter's angles keep these short factors, as its effects were tuned with them.
constexpr float kPi = 3.14159f;
constexpr float kHalfPi = 1.570795f;
constexpr float kRadiansPerDegree = 0.01745329f;
constexpr float kDegreesPerRadian = 57.29578f;

float randomFraction()
{
    // lrand48 gives 0 to 2^31 - 1, but the largest values round up to 2^31 as a float, so the
    // result can be exactly 1. Callers that turn it into an index must allow for that.
    return static_cast<float>(lrand48()) * 0x1p-31f;
}

float randomSigned()
{
    return 2 * randomFraction() - 1;
}

float pick(const Varied<float>& range)
{
    // A value of 10 with a variance of 3 gives 7 to 13.
    return range.value + range.variance * randomSigned();
}

Color4F pick(const Varied<Color4F>& range)
{
    // The channels are rolled independently, so a variance shifts the hue as well as the
    // brightness; the clamp keeps the sum a valid colour.
    const auto channel = [&](float Color4F::*member) {
        return std::clamp(pick(Varied<float>{range.value.*member, range.variance.*member}), 0.0f, 1.0f);
    };
    return {channel(&Color4F::r), channel(&Color4F::g), channel(&Color4F::b), channel(&Color4F::a)};
}

// color + other * factor
Color4F addScaled(const Color4F& color, const Color4F& other, float factor)
{
    return {color.r + other.r * factor, color.g + other.g * factor, color.b + other.b * factor,
            color.a + other.a * factor};
}

Point turnedLeft(Point vector)
{
    return {-vector.y, vector.x};
}

float limitedArcSine(float ratio)
{
    // A ratio beyond 1 has no arc sine and would give NaN; it is taken as a quarter turn with the
    // ratio's sign.
    return std::abs(ratio) > 0.999f ? std::copysign(kHalfPi, ratio) : std::asin(ratio);
}

} // namespace

float CUIParticleSystem::_randomFraction()
{
    return randomFraction();
}

CUIParticleSystem* CUIParticleSystem::create(const std::string& file)
{
    auto* system = engine::make<CUIParticleSystem>();
    return system->initWithFile(file) ? system : nullptr;
}

CUIParticleSystem* CUIParticleSystem::createWithTotalParticles(unsigned count)
{
    auto* system = engine::make<CUIParticleSystem>();
    return system->initWithTotalParticles(count) ? system : nullptr;
}

bool CUIParticleSystem::init()
{
    return initWithTotalParticles(kDefaultParticles);
}

bool CUIParticleSystem::initWithTotalParticles(unsigned count)
{
    // Refused before anything is touched, so a failed call leaves the pool as it was.
    if (count > kMaxParticles)
        return false;

    m_particles.assign(count, {});
    m_totalParticles = count;
    m_particleCount = m_particleIndex = 0;
    m_lastEmitted = kNone;
    m_lineBegun = false;
    // The assignment above has wiped the atlas indices along with the particles, so they are
    // numbered anew.
    _numberAtlasIndices();

    m_active = true;
    TexturedNode::setBlendFunc(engine::kBlendPremultiplied);
    m_positionType = PositionType::Relative;
    m_settings.mode = Mode::Gravity;
    m_autoRemoveOnFinish = false;
    m_transformSystemDirty = false;
    scheduleUpdate(kUpdatePriority);
    return true;
}

// Derives what the births and _project use later. It has to be called again after a change to the
// tilt or to the position variance of a line, since the results are stored.
void CUIParticleSystem::InitData()
{
    if (m_space.enabled)
    {
        const float tilt = m_space.tilt * kPi / 180;
        m_tilt = {std::cos(tilt), std::sin(tilt)};
    }
    m_lineLength = getPosVar().length();
    m_line.driftDirection = m_line.driftDirection.normalized();
}

void CUIParticleSystem::stopSystem()
{
    // Only births end here; living particles go on until their own time is up.
    m_active = false;
    m_elapsed = m_settings.duration;
    m_emitCounter = 0;
}

void CUIParticleSystem::resetSystem()
{
    m_active = true;
    m_elapsed = 0;
    // The particles are not freed at once: the next update that runs while the system is visible
    // finds their life used up and removes them.
    for (tCUIParticle& particle : m_particles)
        particle.timeToLive = 0;
}

bool CUIParticleSystem::isFull() const
{
    return _isClosedLine() || m_particleCount >= m_totalParticles;
}

bool CUIParticleSystem::addParticle()
{
    // Only a continuous emitter may grow, and not for a closed line, which counts as full whatever
    // room the pool has.
    if (isFull() && (!m_continueEmitter || _isClosedLine() || !reInitTotalParticle() || isFull()))
        return false;
    // The reference is taken after any growth, which may move the whole pool. The count goes up
    // only afterwards, because initParticle reads it as the new particle's own slot.
    initParticle(m_particles[m_particleCount]);
    ++m_particleCount;
    return true;
}

void CUIParticleSystem::setTotalParticles(unsigned total)
{
    // A lower total kills nothing: the pool keeps its size, and births wait until enough particles
    // have died.
    m_totalParticles = std::min(total, kMaxParticles);
    // Births are written up to the total, so a total beyond the pool grows it.
    if (m_totalParticles > m_particles.size())
    {
        m_particles.resize(m_totalParticles);
        _numberAtlasIndices();
    }
}

bool CUIParticleSystem::reInitTotalParticle()
{
    // Doubling starts from the pool's size, not from the total: 32 becomes 64, then 128. An empty
    // pool cannot grow this way, and a doubling beyond the limit is refused outright, not cut down
    // to it.
    const size_t doubled = m_particles.size() * 2;
    if (doubled == 0 || doubled > kMaxParticles)
        return false;
    CUIParticleSystem::setTotalParticles(doubled);
    return true;
}

void CUIParticleSystem::setBatchNode(engine::ParticleBatchNode* batch)
{
    if (batch == m_batch)
        return;
    m_batch = batch;
    _numberAtlasIndices();
}

void CUIParticleSystem::_numberAtlasIndices()
{
    for (unsigned index = 0; index < m_particles.size(); ++index)
        m_particles[index].atlasIndex = index;
}

void CUIParticleSystem::setTexture(engine::Texture* texture)
{
    if (texture == getTexture())
        return;
    TexturedNode::setTexture(texture);
    updateBlendFunc();
    m_textureReady = true;
}

void CUIParticleSystem::reUpdateTex()
{
    if (m_textureReady)
        return;
    updateBlendFunc();
    m_textureReady = true;
}

void CUIParticleSystem::setBlendFunc(const engine::BlendFunc& blendFunc)
{
    if (blendFunc == getBlendFunc())
        return;
    TexturedNode::setBlendFunc(blendFunc);
    // The request may not stand: premultiplied blending on a texture with straight alpha is turned
    // into straight-alpha blending.
    updateBlendFunc();
}

void CUIParticleSystem::setBlendAdditive(bool additive)
{
    const bool straight = getTexture() && !getTexture()->hasPremultipliedAlpha();
    const engine::BlendFunc normal = straight ? engine::kBlendStraightAlpha : engine::kBlendPremultiplied;
    TexturedNode::setBlendFunc(additive ? engine::kBlendAdditive : normal);
}

void CUIParticleSystem::updateBlendFunc()
{
    if (!getTexture())
        return;
    // Only the premultiplied default is adapted to the texture; an additive or other blend
    // function is kept. Opacity scales the colours only where they are already multiplied by
    // alpha.
    const bool normal = getBlendFunc() == engine::kBlendPremultiplied;
    m_opacityModifyRGB = normal && getTexture()->hasPremultipliedAlpha();
    if (normal && !m_opacityModifyRGB)
        TexturedNode::setBlendFunc(engine::kBlendStraightAlpha);
}

Point CUIParticleSystem::_emitterPosition() const
{
    // The space in which a particle's start is noted at birth and compared again in _updateQuads:
    // the world for free particles, the parent for relative ones, and the origin for grouped ones,
    // which ignore the emitter's movement.
    if (m_positionType == PositionType::Free)
        return convertToWorldSpace({});
    return m_positionType == PositionType::Relative ? getPosition() : Point();
}

Point CUIParticleSystem::_project(Point position, float depth) const
{
    // Looks down on the scene by the tilt: at 30 degrees, a height of 10 and a depth of 4 show at
    // 10 * 0.866 - 4 * 0.5 = 6.66.
    return m_space.enabled ? Point(position.x, position.y * m_tilt.x - depth * m_tilt.y) : position;
}

void CUIParticleSystem::initParticle(tCUIParticle& particle)
{
    // The index belongs to the slot's quad, not to the occupant, so it must survive the reset.
    const unsigned atlasIndex = particle.atlasIndex;
    // A new particle starts afresh: a slot's last occupant would hand on its sheet tile, so that it began mid-sheet.
    particle = {};
    particle.atlasIndex = atlasIndex;
    particle.previous = m_lastEmitted;
    // Set before the looks and the launch, which divide by it to get their changes a second.
    particle.timeToLive = std::max(0.0f, pick(m_settings.life));

    m_lastEmitted = static_cast<int>(m_particleCount);
    if (particle.previous != kNone)
        m_particles[particle.previous].next = m_lastEmitted;

    _placeOnShape(particle);
    if (m_space.enabled)
    {
        particle.damping = std::clamp(pick(m_space.damping), 0.0f, 1.0f);
        particle.mass = pick(m_space.mass);
    }
    _initLooks(particle);
    particle.startPosition = _emitterPosition();
    // Comes after the looks, since it may replace the rotation they chose with the direction of
    // flight.
    _launch(particle);
}

void CUIParticleSystem::_placeOnShape(tCUIParticle& particle)
{
    const Point spread = getPosVar();
    particle.position = getSourcePosition();
    switch (m_shape)
    {
    case EmitterShape::Box:
        particle.position.x += spread.x * randomSigned();
        particle.position.y += spread.y * randomSigned();
        break;
    case EmitterShape::Disc:
    {
        const float x = spread.x * randomSigned();
        particle.position.x += x;
        // The depth stays within the circle at this x: with a radius of 5 and x at 3 it lies
        // between -4 and 4.
        particle.depth = std::sqrt(spread.x * spread.x - x * x) * randomSigned();
        break;
    }
    case EmitterShape::Line:
        _placeOnLine(particle);
        break;
    }
}

void CUIParticleSystem::_placeOnLine(tCUIParticle& particle)
{
    // The line begins with the first particle since the pool was made, not with any particle that finds no
    // predecessor alive: the last emitted one is forgotten when it dies, and the line goes on from where it was.
    particle.linePoint = getSourcePosition();
    if (!m_lineBegun)
    {
        m_lineBegun = true;
        return;
    }

    // Each birth goes a random step further along. On a line of (30, 40), whose length is 50, a
    // distance of 10 lies at (6, 8) from the source.
    m_lineTravelled += m_line.minIncrement + (m_line.maxIncrement - m_line.minIncrement) * randomFraction();
    if (m_lineLength > 0)
        particle.linePoint += getPosVar() * (m_lineTravelled / m_lineLength);
    particle.position = particle.linePoint;

    // The particle that passes the end is the last: it stays undeflected, and the closed line then
    // refuses further births.
    if (m_lineTravelled > m_lineLength)
        m_lineOpen = false;
    else
        particle.position += turnedLeft(getPosVar()).normalized() * (m_line.maxDeviation * randomSigned());
}

// A particle without a life gets infinite changes, and dies before they are used.
void CUIParticleSystem::_initLooks(tCUIParticle& particle) const
{
    const float perSecond = 1 / particle.timeToLive;

    particle.color = pick(m_settings.startColor);
    // The difference between end and start, spread over the life: a channel going from 1 to 0.2 in
    // 2 seconds changes by -0.4 a second.
    particle.colorChange = addScaled({}, addScaled(pick(m_settings.endColor), particle.color, -1), perSecond);

    particle.size = std::max(0.0f, pick(m_settings.startSize));
    if (getEndSize() != ParticleSettings::kSameAsStart)
        particle.sizeChange = (std::max(0.0f, pick(m_settings.endSize)) - particle.size) * perSecond;

    particle.rotation = pick(m_settings.startSpin);
    particle.rotationChange = (pick(m_settings.endSpin) - particle.rotation) * perSecond;
}

float CUIParticleSystem::_launchAngle() const
{
    if (!m_space.enabled)
        return pick(m_settings.angle) * kRadiansPerDegree;

    // The launch may not point lower than this. With minY at 0.5 that is 30 degrees, so an angle
    // of 90 with a variance of 90 is narrowed from 0 to 180 down to 30 to 150.
    const float lowest = std::asin(std::clamp(m_space.minY, -1.0f, 1.0f)) * kDegreesPerRadian;
    const auto limited = [lowest](float degrees) {
        return degrees <= 90 ? std::max(degrees, lowest) : std::min(degrees, 180 - lowest);
    };
    const float low = limited(getAngle() - getAngleVar());
    const float high = limited(getAngle() + getAngleVar());
    return ((high - low) * randomFraction() + low) * kRadiansPerDegree;
}

// The angle between the launch and the depth axis, towards the viewer or away with equal chance.
float CUIParticleSystem::_launchElevation(float sineOfAngle) const
{
    // A nearly level launch has no height to limit, and the division by its sine would blow up, so
    // the full range is open.
    const bool level = std::abs(sineOfAngle) <= 0.001f;
    // The upward share of the speed will be the sine of the angle times the sine of the elevation;
    // dividing by the first keeps the product between minY and maxY.
    const float highest = level ? kPi : limitedArcSine(m_space.maxY / sineOfAngle);
    const float lowest = level ? -kPi : limitedArcSine(m_space.minY / sineOfAngle);

    const float roll = randomSigned();
    const float elevation = (highest - lowest) * std::abs(roll) + lowest;
    if (roll > 0)
        return elevation;
    // The mirrored angle has the same sine but the opposite cosine, so only the depth direction
    // flips. For a range of 30 to 90 degrees, a roll of 0.5 gives 60 and a roll of -0.5 gives 120.
    return (elevation > 0 ? kPi : -kPi) - elevation;
}

void CUIParticleSystem::_launch(tCUIParticle& particle) const
{
    const float angle = _launchAngle();
    if (m_settings.mode == Mode::Radius)
    {
        particle.radius = pick(m_settings.startRadius);
        const float endRadius = pick(m_settings.endRadius);
        if (getEndRadius() != ParticleSettings::kSameAsStart)
            particle.radiusChange = (endRadius - particle.radius) / particle.timeToLive;
        particle.angle = angle;
        particle.angularSpeed = pick(m_settings.rotatePerSecond) * kRadiansPerDegree;
        return;
    }

    const Point direction(std::cos(angle), std::sin(angle));
    float speed = pick(m_settings.speed);
    if (m_space.enabled)
    {
        const float elevation = _launchElevation(direction.y);
        particle.depthVelocity = speed * std::cos(elevation);
        // The speed is split: the cosine has gone into the depth, and the rest is what remains in
        // the plane.
        speed *= std::sin(elevation);
    }
    particle.velocity = direction * speed;
    particle.radialAccel = pick(m_settings.radialAccel);
    particle.tangentialAccel = pick(m_settings.tangentialAccel);
    if (m_rotationIsDir)
        particle.rotation = -particle.velocity.angle() * kDegreesPerRadian;
}

void CUIParticleSystem::update(float seconds)
{
    // Births go on while the system is hidden, but ageing, movement and quads wait until it is
    // visible again.
    _emit(seconds);
    m_particleIndex = 0;
    if (!isVisible())
        return;

    // The collision callback or the removal from the parent may release the last other reference,
    // and members are still used after the callback.
    const engine::Ref<CUIParticleSystem> keepAlive(this);
    const bool drifting = _isDriftStep(seconds);
    for (unsigned index = 0; index < m_particleCount;)
    {
        if (_advance(m_particles[index], seconds, drifting))
        {
            ++index;
            continue;
        }
        // The index stays put after a removal, because the last living particle has been moved
        // into this slot and has not been advanced yet.
        _remove(index);
        if (m_particleCount == 0 && m_autoRemoveOnFinish)
        {
            unscheduleUpdate();
            removeFromParent();
            return;
        }
    }
    _updateQuads(seconds);
    m_transformSystemDirty = false;
}

void CUIParticleSystem::setScale(float scale)
{
    m_transformSystemDirty = true;
    TexturedNode::setScale(scale);
}

void CUIParticleSystem::setScaleX(float scale)
{
    m_transformSystemDirty = true;
    TexturedNode::setScaleX(scale);
}

void CUIParticleSystem::setScaleY(float scale)
{
    m_transformSystemDirty = true;
    TexturedNode::setScaleY(scale);
}

void CUIParticleSystem::setRotation(float degrees)
{
    m_transformSystemDirty = true;
    TexturedNode::setRotation(degrees);
}

void CUIParticleSystem::_emit(float seconds)
{
    if (!m_active || m_settings.emissionRate == 0)
        return;

    // A rate of 0 has been turned away above, as it would divide by zero here.
    const float interval = 1 / m_settings.emissionRate;
    // While the pool is full the counter stops soon after one interval, so freed slots do not set
    // off a burst of saved-up births.
    if (m_particleCount < m_totalParticles || m_emitCounter < interval)
        m_emitCounter += seconds;
    // With an interval of 0.05 and a counter of 0.12, two particles are born and 0.02 is carried
    // over to the next step.
    while (interval < m_emitCounter && addParticle())
        m_emitCounter -= interval;

    m_elapsed += seconds;
    if (m_settings.duration != ParticleSettings::kForever && m_elapsed > m_settings.duration)
        stopSystem();
}

bool CUIParticleSystem::_isDriftStep(float seconds)
{
    // Asked once an update, before the loop, so that all the particles drift in the same step.
    if (m_line.driftFactor <= 0)
        return false;
    m_driftTimer += seconds;
    if (m_driftTimer <= m_line.driftPeriod)
        return false;
    m_driftTimer = 0;
    return true;
}

bool CUIParticleSystem::_advance(tCUIParticle& particle, float seconds, bool drifting)
{
    particle.timeToLive -= seconds;
    if (particle.timeToLive <= 0)
        return false;

    _move(particle, seconds);
    particle.color = addScaled(particle.color, particle.colorChange, seconds);
    particle.size = std::max(0.0f, particle.size + particle.sizeChange * seconds);
    particle.rotation += particle.rotationChange * seconds;
    if (!_meetFloor(particle))
        return false;

    // The two ends of the chain are left out, which keeps the line pinned there. A factor of 0.5
    // would bring a particle halfway to a random point beside its place on the line.
    if (drifting && m_shape == EmitterShape::Line && particle.previous != kNone && particle.next != kNone)
    {
        const Point aside = turnedLeft(m_line.driftDirection) * (m_line.driftDeviation * randomSigned());
        particle.position = engine::lerp(particle.position, particle.linePoint + aside, m_line.driftFactor);
    }
    return true;
}

void CUIParticleSystem::_move(tCUIParticle& particle, float seconds) const
{
    if (m_settings.mode == Mode::Radius)
    {
        particle.angle += particle.angularSpeed * seconds;
        particle.radius += particle.radiusChange * seconds;
        // The radius counts backwards from the angle: at angle 0 and radius 50 the particle is at
        // (-50, 0). Gravity, depth and accelerations have no part in this mode.
        particle.position = Point(std::cos(particle.angle), std::sin(particle.angle)) * -particle.radius;
        return;
    }

    // At the origin there is no outward direction, so radial and tangential acceleration are zero
    // there.
    const Point outward = particle.position == Point() ? Point() : particle.position.normalized();
    const Point acceleration =
        outward * particle.radialAccel + turnedLeft(outward) * particle.tangentialAccel + m_settings.gravity;
    particle.velocity += acceleration * seconds;
    if (m_space.enabled)
    {
        // Damping is the share of speed kept in a twentieth of a second; the power makes it
        // independent of the frame rate. At 0.9, a step of 0.05 seconds keeps 0.9 and one of 0.1
        // keeps 0.81.
        const float kept = std::pow(particle.damping, kDampingStepsPerSecond * seconds);
        particle.velocity = particle.velocity * kept;
        particle.depthVelocity *= kept;
        particle.depth += particle.depthVelocity * seconds;
    }
    particle.position += particle.velocity * seconds;
}

bool CUIParticleSystem::_meetFloor(tCUIParticle& particle)
{
    const bool hasFloor = m_space.enabled && (m_space.diesOnFloor || m_space.bouncesOnFloor);
    if (!hasFloor || particle.position.y >= m_space.floor)
        return true;

    particle.position.y = m_space.floor;
    // Dying wins when both floor settings are on. The callback gets the position as projected, and
    // since it runs within the loop of update, it must not reset the pool.
    if (m_space.diesOnFloor)
    {
        if (m_collisionCallback)
            m_collisionCallback(m_space.collisionEffect, _project(particle.position, particle.depth));
        return false;
    }
    // With a mass of 0.5, a velocity of (10, -20) becomes (4.75, 10): the fall turns into a rise,
    // and friction slows only the movement along the floor.
    particle.velocity.y *= -particle.mass;
    particle.velocity.x *= particle.mass * kFloorFriction;
    particle.depthVelocity *= particle.mass * kFloorFriction;
    return true;
}

void CUIParticleSystem::_remove(unsigned index)
{
    const auto link = [this](int earlier, int later) {
        if (earlier != kNone)
            m_particles[earlier].next = later;
        if (later != kNone)
            m_particles[later].previous = earlier;
        else // The last emitted one has gone: the next birth links to its predecessor, never to a freed slot.
            m_lastEmitted = earlier;
    };

    tCUIParticle& slot = m_particles[index];
    // Unlinked before the swap, so no neighbour, nor the particle about to move in, still points
    // at the slot being freed.
    link(slot.previous, slot.next);
    if (m_batch)
        m_batch->disableParticle(m_atlasIndex + slot.atlasIndex);

    // The last particle fills the gap; the swap leaves the freed quad with the slot that is used next.
    if (index != --m_particleCount)
    {
        std::swap(slot, m_particles[m_particleCount]);
        // The moved particle's neighbours still hold its old slot. In a chain 0, 1, 2, removing
        // slot 0 moves 2 into it; then 1 points on to 0, and 0 becomes the last emitted.
        link(slot.previous, static_cast<int>(index));
        link(static_cast<int>(index), slot.next);
    }
}

void CUIParticleSystem::_updateQuads(float seconds)
{
    const Point emitter = _emitterPosition();
    const auto lag = [&](const tCUIParticle& particle) {
        // How far the emitter has moved since the birth, reversed: born at x 100 with the emitter
        // now at 130, the particle is shifted by -30 and so stays where it was. Grouped particles
        // travel with the emitter.
        return m_positionType == PositionType::Grouped ? Point() : particle.startPosition - emitter;
    };

    for (m_particleIndex = 0; m_particleIndex < m_particleCount; ++m_particleIndex)
    {
        tCUIParticle& particle = m_particles[m_particleIndex];
        const Point position = _project(particle.position, particle.depth) + lag(particle);
        if (m_distortion == ParticleDistortion::Ribbon && particle.previous != kNone)
        {
            // The predecessor may sit in a later slot, but update has already moved all the
            // particles, so both positions belong to this step.
            const tCUIParticle& previous = m_particles[particle.previous];
            particle.offsetToPrevious = previous.position + lag(previous) - position;
        }
        updateQuadWithParticle(&particle, m_batch ? position + getPosition() : position, seconds);
    }
}
