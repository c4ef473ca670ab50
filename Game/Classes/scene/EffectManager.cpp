#include "scene/EffectManager.h"

#include "scene/SceneManager.h"

#include <cstdlib>

namespace
{

constexpr int kMillisecondsPerSecond = 1000;

// From 0 to 1, both included.
float randomFraction()
{
    constexpr long kSteps = 0x1FFF;
    return static_cast<float>(lrand48() & kSteps) / kSteps;
}

} // namespace

BaseScene::EffectManager::~EffectManager()
{
    if (m_node)
        m_node->removeFromParent();
    if (m_timeline)
        m_timeline->setListener(nullptr);
}

void BaseScene::EffectManager::enableDelayControl(int minSeconds, int maxSeconds)
{
    m_minSeconds = minSeconds;
    m_maxSeconds = maxSeconds;
    if (m_timeline)
        m_timeline->setListener(this);
}

void BaseScene::EffectManager::onTimelineCompleted(const char* /*name*/)
{
    if (m_range.w != 0 || m_range.h != 0)
        _moveAtRandom();

    const long draw = lrand48();
    const int spread = m_maxSeconds - m_minSeconds;
    // Equal bounds leave nothing to spread (a zero divisor): the pause is the minimum, and the draw is still made.
    const int seconds = m_minSeconds + (spread != 0 ? static_cast<int>(draw % spread) : 0);
    m_replay = DelayCaller::callOnce([this] { m_timeline->run(m_timeline->getAutoPlayId()); },
                                     seconds * kMillisecondsPerSecond);
}

void BaseScene::EffectManager::_moveAtRandom()
{
    const float x = m_range.x + randomFraction() * m_range.w;
    const float y = m_range.y + randomFraction() * m_range.h;
    // The map files give these cells on the home map's grid, whichever scene shows the effect.
    const NormalMap* home = SceneManager::GetInstance()->GetSpecifyMap(eSceneType::Home);
    if (home && m_node)
        m_node->setPosition(home->GetMapPositionByCell(0, x, y, false));
}
