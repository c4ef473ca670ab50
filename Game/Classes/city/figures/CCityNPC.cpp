/*
 * Moves a figure along a route of points by the clock. changeTargetTo fills m_route, and _startLeg
 * sets the heading and the arrival time at its first point. Each run then either lets _walk derive
 * the position from the time left or, without a route, calls onIdle. Derived classes must set
 * m_speed before they set off, since a leg is timed once at its start.
 */
#include "city/figures/CCityNPC.h"

#include "city/CCityBuildManager.h"
#include "city/controllers/CCityController.h"
#include "core/SSTimer.h"
#include "core/Saturate.h"
#include "data/city/BuildConfigManager.h"
#include "scene/models/CFigureModel.h"

#include <cmath>
#include <numbers>

namespace
{
int nextFigureId()
{
    static int lastId = 1;
    return ++lastId;
}

// Negative once the time has passed.
int millisecondsUntil(uint32_t time)
{
    // The unsigned difference read as signed survives the clock's wrap: for time 5 and a clock at
    // 4294967290 it gives 11. It holds for times less than about 24 days apart.
    return static_cast<int32_t>(time - SSTimer::getTimeCountMS());
}
} // namespace

CCityNPC::CCityNPC(CCityBuildManager* city) : m_city(city), m_id(nextFigureId()) {}

void CCityNPC::run()
{
    if (!m_active)
        return;
    if (m_route.empty())
        onIdle();
    else
        _walk();
}

void CCityNPC::changeTargetTo(float x, float y)
{
    m_route.clear();
    const CellPos start = getCell();
    // If no path is found the route stays empty, and the next run of an active figure calls
    // onIdle.
    m_city->getPath(start.x, start.y, x, y, m_route);
    if (!m_route.empty())
        _startLeg(SSTimer::getTimeCountMS());
}

void CCityNPC::setPos(float x, float y)
{
    m_position = {x, y};
    if (m_model)
        m_model->setLogicPosition(x, y);
}

void CCityNPC::setDirection(float direction)
{
    if (m_model)
        m_model->setDirection(direction);
}

RCalc_Vector CCityNPC::doorOf(const CCityController& building)
{
    const BuildConfig& config = *building.getBuildConfig();
    const CellPos corner = building.getCommittedCell();
    // A building at (10, 20) with width 4, height 4 and buildingHeight 2 has its door at (12, 21).
    return {static_cast<float>(corner.x + config.width / 2),
            static_cast<float>(corner.y + (config.height - config.buildingHeight) / 2)};
}

uint32_t CCityNPC::millisecondsSince(uint32_t time)
{
    return SSTimer::getTimeCountMS() - time;
}

void CCityNPC::loadModel(const char* modelFile)
{
    m_model.reset(new CFigureModel);
    m_model->init(modelFile, m_city->getSceneType(), eModelFlag::None);
}

void CCityNPC::play(const char* face) const
{
    if (m_model)
        m_model->changeFace(face, IModel::kKeepDirection);
}

void CCityNPC::setVisible(bool visible) const
{
    if (m_model)
        m_model->setVisible(visible);
}

void CCityNPC::runTo(RCalc_Vector target)
{
    changeTargetTo(target.x, target.y);
    play("run");
}

void CCityNPC::_walk()
{
    // A late tick may have passed several points, so the loop takes them all.
    while (millisecondsUntil(m_arrivalMs) <= 0)
    {
        m_position = m_route.front();
        m_route.pop_front();
        if (m_route.empty())
        {
            // The figure must outlive this call, as its position is used right after it.
            onTargetArrived();
            setPos(m_position.x, m_position.y);
            return;
        }
        // From the last arrival and not from now, so that no time is lost at a corner.
        _startLeg(m_arrivalMs);
    }
    // Measured back from the next point: 250 ms left at 0.004 cells per ms is one cell short of
    // it.
    const float distanceLeft = static_cast<float>(millisecondsUntil(m_arrivalMs)) * m_speed;
    const RCalc_Vector next = m_route.front();
    setPos(next.x - distanceLeft * std::cos(m_heading), next.y - distanceLeft * std::sin(m_heading));
}

void CCityNPC::_startLeg(uint32_t departureMs)
{
    const float dx = m_route.front().x - m_position.x;
    const float dy = m_route.front().y - m_position.y;
    // A leg of 3 by 4 cells is 5 long and takes about 1250 ms at 0.004. Without a speed the figure
    // arrives at once.
    m_arrivalMs = departureMs + (m_speed > 0 ? saturate<int>(std::hypot(dx, dy) / m_speed) : 0);
    m_heading = std::atan2(dy, dx);
    // atan2 gives negative angles for half the circle; this brings the heading into 0 to 2 pi.
    if (m_heading < 0)
        m_heading += 2 * std::numbers::pi_v<float>;
    setDirection(m_heading);
}
