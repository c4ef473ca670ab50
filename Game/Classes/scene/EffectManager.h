// Holds one scene effect of a map file, such as a passing bird, and replays it after a random pause and at a random
// place. Its scene owns it; the effect leaves the map with it.
#pragma once

#include "Engine/layout/TimelinePlayer.h"
#include "core/CellPos.h"
#include "core/DelayCaller.h"
#include "scene/BaseScene.h"

class BaseScene::EffectManager : public engine::TimelineListener
{
public:
    // Either may be null.
    EffectManager(engine::Node* node, engine::TimelinePlayer* timeline) : m_node(node), m_timeline(timeline) {}
    ~EffectManager() override;

    // Without this the effect is never replayed.
    void enableDelayControl(int minSeconds, int maxSeconds);
    // In cells.
    void enableRandomPosControl(int x, int y, int dx, int dy) { m_range = {x, y, dx, dy}; }

    void onTimelineCompleted(const char* name) override;

private:
    void _moveAtRandom();

    engine::Ref<engine::Node> m_node;
    engine::Ref<engine::TimelinePlayer> m_timeline;
    DelayCallerPtr m_replay;
    int m_minSeconds = 0;
    int m_maxSeconds = 0;
    Rangle m_range;
};
