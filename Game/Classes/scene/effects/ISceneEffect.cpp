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

// The effect cuts its link first, so that the finishing step leaves it in its layer: a parent that is removing it is
// not entered again, and one that only went off the stage with an ancestor keeps it until it is cleared.
void ISceneEffect::onExit()
{
    Node::onExit();
    setParent(nullptr);
    if (!m_done)
        onActionDone();
}
