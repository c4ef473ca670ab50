// An effect that is a layout. It finishes with the last timeline of its chain; one that loops plays until stopped.
#pragma once

#include "Engine/layout/TimelinePlayer.h"
#include "scene/effects/ISceneEffect.h"

class CNormalSceneEffect : public ISceneEffect, public engine::TimelineListener
{
public:
    explicit CNormalSceneEffect(const EffectConfig& config);

    const engine::LayoutValue* getProperty(const std::string& name) const override;
    engine::Node* getNode(const std::string& name) const override;
    void start() override;
    void stop() override;
    void onTimelineCompleted(const char* name) override;

private:
    void _adopt(engine::Node& root);

    engine::WeakRef<engine::Node> m_root;
    engine::Ref<engine::TimelinePlayer> m_timeline;
    const engine::TimelineInfo* m_finalTimeline = nullptr;
    std::map<std::string, engine::WeakRef<engine::Node>> m_members;
};
