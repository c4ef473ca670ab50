/*
 * Looks an id up in the effect table, picks the effect class by the file's extension and starts
 * the result. recycle is also the last step of ISceneEffect::onActionDone.
 */
#include "scene/effects/CSceneEffectManager.h"

#include "data/battle/EffectConfigManager.h"
#include "scene/effects/CNormalAnimParticleEffect.h"
#include "scene/effects/CNormalSceneEffect.h"

namespace
{

ISceneEffectPtr buildEffect(const EffectConfig& config)
{
    if (config.file.ends_with(".ccbi"))
        return engine::makeRef<CNormalSceneEffect>(config);
    if (config.file.ends_with(".plist"))
        return engine::makeRef<CNormalAnimParticleEffect>(config);
    return nullptr;
}

} // namespace

CSceneEffectManager* CSceneEffectManager::sharedManager()
{
    static CSceneEffectManager manager;
    return &manager;
}

ISceneEffectPtr CSceneEffectManager::GetEffectByID(int id)
{
    const EffectConfig* config = EffectConfigManager::singleton()->getEffectConfig(id);
    ISceneEffectPtr effect = config ? buildEffect(*config) : nullptr;
    // Runs before the caller gets the handle, and so before it can set the finish callback.
    if (effect)
        effect->start();
    return effect;
}

void CSceneEffectManager::recycle(ISceneEffect* effect)
{
    if (effect)
        effect->removeFromParentAndCleanup(false);
}
