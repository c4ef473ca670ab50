/*
 * Hosts a self-removing particle system and turns its departure, whether its own through
 * removeChild or forced by stop(), into the finishing step.
 */
#include "scene/effects/CNormalAnimParticleEffect.h"

#include "data/battle/EffectConfigManager.h"
#include "scene/particles/AnimationParticleQuadSystem.h"

CNormalAnimParticleEffect::CNormalAnimParticleEffect(const EffectConfig& config)
    : ISceneEffect(config), m_system(AnimationParticleQuadSystem::create(config.file, /*selfRender*/ true))
{
    m_system->setAutoRemoveOnFinish(true);
    addChild(m_system);
}

void CNormalAnimParticleEffect::stop()
{
    // Cleared first, so that a removal passing through removeChild does not match m_system and run
    // the finishing step a second time.
    if (AnimationParticleQuadSystem* system = std::exchange(m_system, nullptr))
    {
        system->stopSystem();
        system->removeFromParent();
    }
    onActionDone();
}

void CNormalAnimParticleEffect::removeChild(Node* child, bool cleanup)
{
    const bool isSystem = child && child == m_system;
    ISceneEffect::removeChild(child, cleanup);
    if (isSystem)
    {
        m_system = nullptr;
        onActionDone();
    }
}
