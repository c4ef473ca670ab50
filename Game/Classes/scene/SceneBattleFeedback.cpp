/*
 * Passes the battle's requests on to the audio manager, the current scene and its map, and the
 * action manager of the models. It keeps no state: scene and map are looked up on each call, and a
 * request that finds none is dropped.
 */
#include "scene/SceneBattleFeedback.h"

#include "core/audio/AudioManager.h"
#include "data/settings/ClientGlobalManager.h"
#include "scene/BaseScene.h"
#include "scene/EffectPlayer.h"
#include "scene/SceneManager.h"
#include "scene/loaders/CActionManagerForModel.h"

void SceneBattleFeedback::install()
{
    // Made once and never deleted, so installing again hands over the same object.
    static auto* feedback = new SceneBattleFeedback;
    IBattleFeedback::install(feedback);
}

unsigned SceneBattleFeedback::playSound(int soundId, bool loop)
{
    const int handle = AudioManager::singleton()->PlayEffect(static_cast<std::uint16_t>(soundId), loop);
    // Callers get 0 for a sound that did not play, in place of the audio manager's own marker.
    return handle == AudioManager::kEffectNotPlayed ? 0 : static_cast<unsigned>(handle);
}

void SceneBattleFeedback::stopSound(unsigned handle)
{
    AudioManager::singleton()->StopEffect(handle);
}

void SceneBattleFeedback::playGroundEffect(int effectId, float x, float y)
{
    if (BaseScene* scene = SceneManager::GetInstance()->GetCurScene())
        scene->PlayGroundEffect(effectId, x, y);
}

void SceneBattleFeedback::shakeScreen()
{
    const ClientGlobalManager* settings = ClientGlobalManager::singleton();
    if (const NormalMap* map = SceneManager::GetInstance()->GetSpecifyMap(eSceneType::Current))
        EffectPlayer::Shake(map->GetContentNode(), settings->shakeRange, settings->attenuation);
}

void SceneBattleFeedback::setActionSpeedRatio(float ratio)
{
    CActionManagerForModel::singleton()->setSpeedRatio(ratio);
}
