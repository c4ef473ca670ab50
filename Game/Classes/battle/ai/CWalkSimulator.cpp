/*
 * Keeps a position between cells and moves it along one straight leg as battle time passes.
 * recievedWalkPacket sets a leg's destination and works out its length and heading; drawRoute then
 * turns the time since the last update into a step and passes the result to the receiver. The leg,
 * the heading and the remaining distance belong together and are renewed as one in
 * createWalkSynPacket. init must come first, since a leg needs both a speed and a world to read
 * the clock from.
 */
#include "battle/ai/CWalkSimulator.h"

#include "battle/BattleMath.h"
#include "battle/world/CToyManager.h"

#include <cmath>
#include <utility>

namespace
{

// Below this a unit counts as standing, which keeps createWalkSynPacket from dividing by zero.
constexpr double kSlowestSpeed = 0.00001;

WalkPacket_float positionOf(const WalkPacket& cell)
{
    return {static_cast<float>(cell.x), static_cast<float>(cell.y)};
}

WalkPacket cellOf(const WalkPacket_float& position)
{
    return {battle_math::toInt(position.x), battle_math::toInt(position.y)};
}

} // namespace

void CWalkSimulator::init(float speed, const WalkPacket& start, const CToyManager* world)
{
    m_speed = speed;
    m_world = world;
    resetCoordinate(start);
}

void CWalkSimulator::resetCoordinate(const WalkPacket& cell)
{
    resetCoordinate(positionOf(cell));
}

void CWalkSimulator::resetCoordinate(WalkPacket_float position)
{
    m_position = position;
    // The leg's destination becomes the cell stood on, so an order to walk to that same cell is
    // ignored afterwards.
    m_leg = {cellOf(position), 0};
    m_moving = false;
}

void CWalkSimulator::recievedWalkPacket(const WalkPacket& destination)
{
    // Repeating the current destination changes nothing, so CWalkState can send it on every step.
    if (!m_world || std::abs(m_speed) < kSlowestSpeed || destination == m_leg.destination)
        return;
    m_leg.destination = destination;
    createWalkSynPacket();
    // The clock starts only from a standstill. On a change of leg in mid-walk the old update time
    // stays, so the time since the last step is still walked, now along the new leg.
    if (!m_moving)
    {
        m_lastUpdateTime = m_world->getBattleTime();
        m_moving = true;
    }
}

void CWalkSimulator::timingMove(unsigned ms)
{
    // cmp_less compares by value. A plain comparison would turn a remainder of -1 into a huge
    // unsigned number.
    if (m_moving && std::cmp_less(ms, m_leg.remainingMs))
        recievedWalkPacket(cellOf(positionAfter(static_cast<float>(ms) * m_speed)));
}

void CWalkSimulator::drawRoute()
{
    if (!m_moving)
        return;
    const int elapsed = m_world->getBattleTime() - m_lastUpdateTime;
    const float step = static_cast<float>(elapsed) * m_speed;
    m_lastUpdateTime += elapsed;
    m_remainingDistance -= step;
    // The last step seldom ends exactly on the cell, so an overshoot snaps to it: with 0.05 cells
    // left and a step of 0.08 the rest is -0.03, and the unit stands on the destination. The
    // excess is dropped.
    if (m_remainingDistance < 0)
    {
        resetCoordinate(m_leg.destination);
    }
    else
    {
        m_position = positionAfter(step);
        m_leg.remainingMs -= elapsed;
    }

    if (m_receiver)
    {
        m_receiver->doChangeCoordinate(m_position.x, 0, m_position.y);
        m_receiver->doChangeAtan(m_heading);
    }
}

WalkPacket CWalkSimulator::getCurCoordinate() const
{
    return cellOf(m_position);
}

void CWalkSimulator::createWalkSynPacket()
{
    const float dx = static_cast<float>(m_leg.destination.x) - m_position.x;
    const float dy = static_cast<float>(m_leg.destination.y) - m_position.y;
    // From (0, 0) to (3, 4) at 0.5 cells per millisecond the distance is 5 and the time 10 ms.
    m_remainingDistance = static_cast<float>(battle_math::sqrt(dx * dx + dy * dy));
    m_leg.remainingMs = battle_math::toInt(m_remainingDistance / m_speed);
    m_heading = battle_math::heading(dx, dy);
    m_headingCos = battle_math::cos(m_heading);
    m_headingSin = battle_math::sin(m_heading);
}

WalkPacket_float CWalkSimulator::positionAfter(float distance) const
{
    return {m_position.x + static_cast<float>(distance * m_headingCos),
            m_position.y + static_cast<float>(distance * m_headingSin)};
}
