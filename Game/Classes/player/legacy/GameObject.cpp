/*
 * Binds the older map objects to their static rows and runs a building's timer and production.
 * SetBaseID has to come before SetLvl, whose row is found by the type and the level together.
 * Update counts the timer down before it produces, so production resumes in the same call in which
 * a negative timer reaches 0.
 */
#include "player/legacy/GameObject.h"

#include "data/legacy/StaticDB.h"
#include "scene/SceneManager.h"
#include "scene/SelfScene.h"

#include <cmath>

namespace
{
constexpr int kRedrawPercentStep = 20;

int percentOf(float store, int capacity)
{
    return capacity > 0 ? static_cast<int>(store * 100 / static_cast<float>(capacity)) : 0;
}
} // namespace

void Soldier::SetBaseID(unsigned short id)
{
    GameObject::SetBaseID(id);
    m_info = StaticDB::singleton()->GetSoldierInfo(id);
}

void Building::SetBaseID(unsigned short id)
{
    GameObject::SetBaseID(id);
    m_info = StaticDB::singleton()->GetBuildInfo(id);
}

void Building::SetLvl(uint8_t level)
{
    m_level = level;
    m_levelInfo = StaticDB::singleton()->GetBuildLvlInfo(GetBaseID(), level);
}

void Building::StartTimer(float seconds, int totalSeconds)
{
    m_timeLeft = seconds;
    m_totalTime = totalSeconds;
    m_isRestarted = true;
}

void Building::Update(float seconds)
{
    _countDown(seconds);
    _produce(seconds);
}

void Building::_countDown(float seconds)
{
    if (m_timeLeft == 0)
        return;
    // The first update after StartTimer only clears the mark, so the frame that was already
    // running does not shorten the new timer.
    if (m_isRestarted)
    {
        m_isRestarted = false;
        return;
    }
    // The timer moves towards 0 from either side and keeps its sign: -10 becomes -9.5 after half a
    // second. The last step sets exactly 0, which the test above relies on.
    if (std::abs(m_timeLeft) <= std::abs(seconds))
        m_timeLeft = 0;
    else
        m_timeLeft += m_timeLeft < 0 ? seconds : -seconds;
}

void Building::_produce(float seconds)
{
    // A negative timer halts production, while a positive one lets it go on.
    if (m_timeLeft < 0 || !m_levelInfo || m_levelInfo->producePerHour <= 0)
        return;
    const float gathered = m_produceTimer + seconds;
    if (gathered < kProductionStep)
    {
        m_produceTimer = gathered;
        return;
    }
    m_produceTimer = gathered - kProductionStep;
    const int capacity = m_levelInfo->capacity;
    const int percentBefore = percentOf(m_store, capacity);
    // An hour has 720 steps of five seconds, so 1440 per hour adds 2 in each step.
    m_store += static_cast<float>(m_levelInfo->producePerHour) / kProductionStepsPerHour;
    if (m_store > static_cast<float>(capacity))
    {
        m_store = static_cast<float>(capacity);
        m_produceTimer = 0;
    }
    if (m_store >= static_cast<float>(capacity) * kCollectableShare)
        m_isCollectable = true;
    if (m_info && m_info->subType == E_Building_ElixirPump &&
        std::abs(percentOf(m_store, capacity) - percentBefore) > kRedrawPercentStep)
        SceneManager::GetInstance()->GetSelfScene()->UdataBuildingCapacity(this);
}

int Building::GetSpareTotalTime() const
{
    if (m_totalTime < 0)
        return -m_totalTime;
    if (!m_info)
        return 0;
    // A fixed building is timed by the row of its present level, the others by the row of the
    // next.
    const uint8_t level = m_info->kind == T_BuildInfo::kFixed ? m_level : static_cast<uint8_t>(m_level + 1);
    const T_BuildLvlInfo* next = StaticDB::singleton()->GetBuildLvlInfo(GetBaseID(), level);
    return next ? next->buildTime : 0;
}

void BuildingBindHeroExpLevel::SetExp(uint8_t key1, uint8_t key2, unsigned exp)
{
    m_key1 = key1;
    m_key2 = key2;
    m_exp = exp;
    m_info = StaticDB::singleton()->GetBuildingBindHeroLevelInfo(key1, key2, exp);
}
