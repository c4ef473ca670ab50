/*
 * Registers itself with the shared scheduler and scales the frame time by the ratio before the
 * actions see it: at ratio 2, 0.016 s advances them by 0.032 s.
 */
#include "scene/loaders/CActionManagerForModel.h"

#include "Engine/base/Scheduler.h"

#include <algorithm>
#include <limits>

CActionManagerForModel::CActionManagerForModel()
{
    constexpr int kBeforeAllOthers = std::numeric_limits<int>::min();
    engine::Scheduler::shared().scheduleUpdate(this, kBeforeAllOthers, [this](float seconds) { update(seconds); });
}

void CActionManagerForModel::setSpeedRatio(float ratio)
{
    constexpr float kSlowest = 0.001f;
    m_speedRatio = std::max(kSlowest, ratio);
}

void CActionManagerForModel::update(float seconds)
{
    ActionManager::update(seconds * m_speedRatio);
}
