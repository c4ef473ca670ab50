// An effect that is a particle list. It finishes when the last particle has died and the system removes itself.
#pragma once

#include "scene/effects/ISceneEffect.h"

class AnimationParticleQuadSystem;

class CNormalAnimParticleEffect : public ISceneEffect
{
public:
    explicit CNormalAnimParticleEffect(const EffectConfig& config);

    // The system emits from its construction on.
    void start() override {}
    void stop() override;

    using ISceneEffect::removeChild;
    void removeChild(engine::Node* child, bool cleanup) override;

private:
    // A child, or null once it has gone.
    AnimationParticleQuadSystem* m_system;
};
