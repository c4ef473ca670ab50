#include "scene/effects/ISceneEffect.h"

#include "data/battle/EffectConfigManager.h"
#include "scene/effects/CSceneEffectManager.h"

ISceneEffect::ISceneEffect(const EffectConfig& config) : m_config(config)
{
    renewID();
}

void ISceneEffect::renewID()
{
    m_done = false;
    m_id = IDCounter++;
}

const std::string& ISceneEffect::getNodeTag() const
{
    return m_config.tag;
}

const engine::LayoutValue* ISceneEffect::getProperty(const std::string& name) const
{
    const auto found = m_properties.find(name);
    return found != m_properties.end() ? found->second.get() : nullptr;
}

void ISceneEffect::onActionDone()
{
    // The owner drops its handle in the callback, and may replace the callback too.
    const ISceneEffectPtr self(this);
    m_done = true;
    if (const Callback callback = m_callback)
        callback(this);
    CSceneEffectManager::sharedManager()->recycle(this);
}

// An effect that is done leaves its parent for good, even when only an ancestor left the stage, so that it cannot
// come back on the stage with it as a finished picture whose owner has dropped it.
void ISceneEffect::onExit()
{
    Node::onExit();
    if (!m_done)
        onActionDone();
}
