// A particle emitter that draws each particle as a square of its texture. It runs while it is in the scene.
#pragma once

#include "Engine/nodes/particles/ParticleSettings.h"
#include "Engine/nodes/sprites/TexturedNode.h"

#include <string>
#include <vector>

namespace engine
{

class ParticleSystemQuad : public TexturedNode
{
public:
    // What the particles stay put in when the emitter moves. Layouts store these numbers.
    enum class PositionType
    {
        Free,     // the world
        Relative, // the emitter's parent
        Grouped   // the emitter
    };

    ParticleSystemQuad();
    ~ParticleSystemQuad() override;

    static ParticleSystemQuad* create() { return make<ParticleSystemQuad>(); }
    // From a property list; null when that cannot be read.
    static ParticleSystemQuad* create(const std::string& path);
    bool initWithFile(const std::string& path);

    // Changes apply to the particles emitted from then on.
    ParticleSettings& settings() { return m_settings; }
    const ParticleSettings& settings() const { return m_settings; }

    void setPositionType(PositionType type) { m_positionType = type; }
    PositionType getPositionType() const { return m_positionType; }
    // Leave the parent once the emission has ended and the last particle has died.
    void setAutoRemoveOnFinish(bool enabled) { m_autoRemoveOnFinish = enabled; }

    // Clears the particles and starts the emission from the beginning.
    void resetSystem();
    // Ends the emission; the particles live out their time.
    void stopSystem();
    bool isActive() const { return m_active; }
    int getParticleCount() const;

    void onEnter() override;
    void onExit() override;
    void update(float seconds) override;
    void draw() override;

private:
    struct Particle;

    void emit(float seconds);
    // To the space that the position type names.
    AffineTransform toRestingSpace() const;

    ParticleSettings m_settings;
    std::vector<Particle> m_particles;
    std::vector<Quad> m_quads;
    PositionType m_positionType = PositionType::Free;
    float m_elapsed = 0;
    float m_particlesDue = 0;
    bool m_active = true;
    bool m_autoRemoveOnFinish = false;
};

} // namespace engine
