// The game's particle emitter. Beside the engine's two modes it has emitter shapes, a 3D mode with a floor, ribbons and
// a pool that can grow. It only moves particles; CUIParticleSystemQuad draws them.
#pragma once

#include "Engine/nodes/particles/ParticleSystemQuad.h"
#include "scene/particles/Particle.h"

#include <functional>
#include <vector>

namespace engine
{
class Dictionary;
class ParticleBatchNode;
} // namespace engine

class CUIParticleSystem : public engine::TexturedNode
{
public:
    using Mode = engine::ParticleSettings::Mode;
    using PositionType = engine::ParticleSystemQuad::PositionType;
    using CollisionCallback = std::function<void(const std::string& effect, engine::Point where)>;

    // As many quads as 16-bit indices can address.
    static constexpr unsigned kMaxParticles = 16384;

    // Both give null when the system cannot be set up.
    static CUIParticleSystem* create(const std::string& file);
    static CUIParticleSystem* createWithTotalParticles(unsigned count);

    bool init() override;
    virtual bool initWithTotalParticles(unsigned count);
    virtual bool initWithFile(const std::string& file);
    virtual bool initWithDictionary(const engine::Dictionary& plist);
    // The texture is looked for in `folder`, which is empty or ends in "/".
    bool initWithDictionary(const engine::Dictionary& plist, const std::string& folder);
    // Derives the run-time values, after the properties are set.
    void InitData();

    // Ends the emission; the particles live out their time.
    void stopSystem();
    // Starts the emission again and ends the live particles. A closed line stays closed.
    void resetSystem();
    bool isActive() const { return m_active; }
    bool isFull() const;
    bool addParticle();
    unsigned getParticleCount() const { return m_particleCount; }
    unsigned getTotalParticles() const { return m_totalParticles; }
    virtual void setTotalParticles(unsigned total);

    void update(float seconds) override;
    void updateWithNoTime() { update(0); }

    // Each also marks the transform as changed since the last visible step.
    void setScale(float scale) override;
    void setScaleX(float scale) override;
    void setScaleY(float scale) override;
    void setRotation(float degrees) override;
    bool isTransformSystemDirty() const { return m_transformSystemDirty; }

    void setTexture(engine::Texture* texture) override;
    void setBlendFunc(const engine::BlendFunc& blendFunc) override;
    bool isBlendAdditive() const { return getBlendFunc() == engine::kBlendAdditive; }
    void setBlendAdditive(bool additive);
    bool getOpacityModifyRGB() const { return m_opacityModifyRGB; }
    void setOpacityModifyRGB(bool value) { m_opacityModifyRGB = value; }
    // Applies a texture that is not ready yet; nothing once it is.
    virtual void reUpdateTex();

    // The batch is not retained. It must have quads for all the particles from the atlas index on.
    engine::ParticleBatchNode* getBatchNode() const { return m_batch; }
    virtual void setBatchNode(engine::ParticleBatchNode* batch);
    unsigned getAtlasIndex() const { return m_atlasIndex; }
    void setAtlasIndex(unsigned index) { m_atlasIndex = index; }

    PositionType getPositionType() const { return m_positionType; }
    void setPositionType(PositionType type) { m_positionType = type; }
    // The system leaves its parent when its last particle dies, even while it is still active.
    bool isAutoRemoveOnFinish() const { return m_autoRemoveOnFinish; }
    void setAutoRemoveOnFinish(bool value) { m_autoRemoveOnFinish = value; }
    // Hears of each particle that dies on the floor.
    void setCollisionCallback(CollisionCallback callback) { m_collisionCallback = std::move(callback); }

    // Emission
    float getDuration() const { return m_settings.duration; }
    void setDuration(float value) { m_settings.duration = value; }
    float getEmissionRate() const { return m_settings.emissionRate; }
    void setEmissionRate(float value) { m_settings.emissionRate = value; }
    Mode getEmitterMode() const { return m_settings.mode; }
    void setEmitterMode(Mode value) { m_settings.mode = value; }
    const engine::Point& getSourcePosition() const { return m_settings.sourcePosition.value; }
    void setSourcePosition(const engine::Point& value) { m_settings.sourcePosition.value = value; }
    const engine::Point& getPosVar() const { return m_settings.sourcePosition.variance; }
    void setPosVar(const engine::Point& value) { m_settings.sourcePosition.variance = value; }
    float getLife() const { return m_settings.life.value; }
    void setLife(float value) { m_settings.life.value = value; }
    float getLifeVar() const { return m_settings.life.variance; }
    void setLifeVar(float value) { m_settings.life.variance = value; }
    float getAngle() const { return m_settings.angle.value; }
    void setAngle(float value) { m_settings.angle.value = value; }
    float getAngleVar() const { return m_settings.angle.variance; }
    void setAngleVar(float value) { m_settings.angle.variance = value; }

    // Looks
    float getStartSize() const { return m_settings.startSize.value; }
    void setStartSize(float value) { m_settings.startSize.value = value; }
    float getStartSizeVar() const { return m_settings.startSize.variance; }
    void setStartSizeVar(float value) { m_settings.startSize.variance = value; }
    float getEndSize() const { return m_settings.endSize.value; }
    void setEndSize(float value) { m_settings.endSize.value = value; }
    float getEndSizeVar() const { return m_settings.endSize.variance; }
    void setEndSizeVar(float value) { m_settings.endSize.variance = value; }
    const engine::Color4F& getStartColor() const { return m_settings.startColor.value; }
    void setStartColor(const engine::Color4F& value) { m_settings.startColor.value = value; }
    const engine::Color4F& getStartColorVar() const { return m_settings.startColor.variance; }
    void setStartColorVar(const engine::Color4F& value) { m_settings.startColor.variance = value; }
    const engine::Color4F& getEndColor() const { return m_settings.endColor.value; }
    void setEndColor(const engine::Color4F& value) { m_settings.endColor.value = value; }
    const engine::Color4F& getEndColorVar() const { return m_settings.endColor.variance; }
    void setEndColorVar(const engine::Color4F& value) { m_settings.endColor.variance = value; }
    float getStartSpin() const { return m_settings.startSpin.value; }
    void setStartSpin(float value) { m_settings.startSpin.value = value; }
    float getStartSpinVar() const { return m_settings.startSpin.variance; }
    void setStartSpinVar(float value) { m_settings.startSpin.variance = value; }
    float getEndSpin() const { return m_settings.endSpin.value; }
    void setEndSpin(float value) { m_settings.endSpin.value = value; }
    float getEndSpinVar() const { return m_settings.endSpin.variance; }
    void setEndSpinVar(float value) { m_settings.endSpin.variance = value; }

    // Gravity mode
    const engine::Point& getGravity() const { return m_settings.gravity; }
    void setGravity(const engine::Point& value) { m_settings.gravity = value; }
    float getSpeed() const { return m_settings.speed.value; }
    void setSpeed(float value) { m_settings.speed.value = value; }
    float getSpeedVar() const { return m_settings.speed.variance; }
    void setSpeedVar(float value) { m_settings.speed.variance = value; }
    float getRadialAccel() const { return m_settings.radialAccel.value; }
    void setRadialAccel(float value) { m_settings.radialAccel.value = value; }
    float getRadialAccelVar() const { return m_settings.radialAccel.variance; }
    void setRadialAccelVar(float value) { m_settings.radialAccel.variance = value; }
    float getTangentialAccel() const { return m_settings.tangentialAccel.value; }
    void setTangentialAccel(float value) { m_settings.tangentialAccel.value = value; }
    float getTangentialAccelVar() const { return m_settings.tangentialAccel.variance; }
    void setTangentialAccelVar(float value) { m_settings.tangentialAccel.variance = value; }
    bool getRotationIsDir() const { return m_rotationIsDir; }
    void setRotationIsDir(bool value) { m_rotationIsDir = value; }

    // Radius mode
    float getStartRadius() const { return m_settings.startRadius.value; }
    void setStartRadius(float value) { m_settings.startRadius.value = value; }
    float getStartRadiusVar() const { return m_settings.startRadius.variance; }
    void setStartRadiusVar(float value) { m_settings.startRadius.variance = value; }
    float getEndRadius() const { return m_settings.endRadius.value; }
    void setEndRadius(float value) { m_settings.endRadius.value = value; }
    float getEndRadiusVar() const { return m_settings.endRadius.variance; }
    void setEndRadiusVar(float value) { m_settings.endRadius.variance = value; }
    float getRotatePerSecond() const { return m_settings.rotatePerSecond.value; }
    void setRotatePerSecond(float value) { m_settings.rotatePerSecond.value = value; }
    float getRotatePerSecondVar() const { return m_settings.rotatePerSecond.variance; }
    void setRotatePerSecondVar(float value) { m_settings.rotatePerSecond.variance = value; }

protected:
    // Uniform in [0, 1).
    static float _randomFraction();

    // Called for each live particle at the end of a step, with the place where it is drawn.
    virtual void updateQuadWithParticle(tCUIParticle* /*particle*/, engine::Point /*position*/, float /*seconds*/) {}
    virtual void updateBlendFunc();
    // Doubles the pool; false when it is as large as it can be.
    virtual bool reInitTotalParticle();

    // Reads the keys that both readers share, but for the texture; false for a bad count or an unknown mode.
    bool _readSettings(const engine::Dictionary& plist, int totalParticles);
    void _readLine(const engine::Dictionary& plist);
    // False when there is picture data and it is faulty.
    bool _readEmbeddedTexture(const engine::Dictionary& plist, const std::string& key);
    // Null, and no complaint, when the picture is missing.
    static engine::Texture* _tryTexture(const std::string& path);

    void _numberAtlasIndices();

    std::string m_plistPath;
    std::vector<tCUIParticle> m_particles;
    unsigned m_totalParticles = 0;
    // The particle being handled during a step; afterwards, how many are drawn.
    unsigned m_particleIndex = 0;
    EmitterShape m_shape = EmitterShape::Box;
    ParticleDistortion m_distortion = ParticleDistortion::None;
    bool m_continueEmitter = false;
    // Set by every texture set; a clear one makes the drawing apply the texture first.
    bool m_textureReady = true;

private:
    bool _isClosedLine() const { return m_shape == EmitterShape::Line && !m_lineOpen; }
    engine::Point _emitterPosition() const;
    engine::Point _project(engine::Point position, float depth) const;
    void _readSpace(const engine::Dictionary& plist);

    void initParticle(tCUIParticle& particle);
    void _placeOnShape(tCUIParticle& particle);
    void _placeOnLine(tCUIParticle& particle);
    void _initLooks(tCUIParticle& particle) const;
    float _launchAngle() const;
    float _launchElevation(float sineOfAngle) const;
    void _launch(tCUIParticle& particle) const;

    void _emit(float seconds);
    bool _isDriftStep(float seconds);
    // Each is false when it was the end of the particle.
    bool _advance(tCUIParticle& particle, float seconds, bool drifting);
    bool _meetFloor(tCUIParticle& particle);
    void _move(tCUIParticle& particle, float seconds) const;
    void _remove(unsigned index);
    void _updateQuads(float seconds);

    engine::ParticleSettings m_settings;
    ParticleSpace m_space;
    ParticleLine m_line;
    PositionType m_positionType = PositionType::Relative;
    bool m_rotationIsDir = false;
    bool m_opacityModifyRGB = false;
    bool m_autoRemoveOnFinish = false;
    // Set by the scale and rotation setters, cleared when a visible step has placed the quads.
    bool m_transformSystemDirty = false;
    CollisionCallback m_collisionCallback;
    engine::ParticleBatchNode* m_batch = nullptr;
    unsigned m_atlasIndex = 0;

    // Cosine and sine of the tilt.
    engine::Point m_tilt{1, 0};
    float m_lineLength = 1;

    bool m_active = true;
    unsigned m_particleCount = 0;
    int m_lastEmitted = tCUIParticle::kNone;
    float m_elapsed = 0;
    float m_emitCounter = 0;
    bool m_lineOpen = true;
    bool m_lineBegun = false;
    float m_lineTravelled = 0;
    float m_driftTimer = 0;
};
