// A short visual in a scene: on a unit, on the ground or in flight. CSceneEffectManager builds and starts it; its owner
// sets the finish callback, places it, and keeps a handle under its id.
#pragma once

#include "Engine/layout/LayoutValue.h"
#include "Engine/nodes/Node.h"

#include <map>

struct EffectConfig;

class ISceneEffect : public engine::Node
{
public:
    using Callback = std::function<void(ISceneEffect*)>;

    explicit ISceneEffect(const EffectConfig& config);

    // The handle id: unique in the process, and never 0.
    unsigned getID() const { return m_id; }
    void renewID();
    bool isDone() const { return m_done; }

    const EffectConfig* getConfig() const { return &m_config; }
    // The name of the model's node that the effect belongs on; may be empty.
    const std::string& getNodeTag() const;
    // Called when the effect finishes. The owner assigns to it.
    Callback& getCallBack() { return m_callback; }

    // A custom property and a named node of the effect's layout, or null.
    virtual const engine::LayoutValue* getProperty(const std::string& name) const;
    virtual engine::Node* getNode(const std::string& /*name*/) const { return nullptr; }

    virtual void start() = 0;
    // Finishes it now.
    virtual void stop() = 0;
    // The finishing step: tells the owner and leaves the parent.
    void onActionDone();

    // Leaving the scene finishes the effect.
    void onExit() override;

protected:
    std::map<std::string, engine::Ref<engine::LayoutValue>> m_properties;

private:
    static inline unsigned IDCounter = 1;

    const EffectConfig& m_config;
    unsigned m_id = 0;
    bool m_done = false;
    Callback m_callback;
};

using ISceneEffectPtr = engine::Ref<ISceneEffect>;
