/*
 * Keeps one speed shared by the damage display and the models' animations, and times the clock's
 * beats.
 */
#include "session/BattlePace.h"

#include "battle/IModel.h"
#include "battle/feedback/CDamageShow.h"
#include "battle/world/CToyManager.h"

namespace
{
constexpr std::uint32_t kClockIntervalMs = 1000;

void setBattleSpeed(int speed)
{
    CDamageShow::m_nRate = speed;
    IModel::setActionSpeedRatio(static_cast<float>(speed));
}
} // namespace

void stepBattleWorld()
{
    CToyManager::singleton()->trigger();
    CToyManager::singleton()->run();
}

int getBattleSpeed()
{
    return CDamageShow::m_nRate;
}

void resetBattleSpeed()
{
    setBattleSpeed(1);
}

// With a fastest speed of 4, successive calls from 1 give 2, 4 and then 1.
void doubleBattleSpeed(int fastest)
{
    const int doubled = getBattleSpeed() * 2;
    setBattleSpeed(doubled <= fastest ? doubled : 1);
}

bool ClockMark::advance(std::uint32_t now)
{
    // A battle time that ran back moves the mark without a beat.
    const bool wentBack = now < m_time;
    if (!wentBack && now - m_time <= kClockIntervalMs)
        return false;
    m_time = now;
    return !wentBack;
}
