/*
 * Lets soldiers and heroes wander around a focus cell. After setFocus, init places the figure at a
 * free point nearby; go then draws another point and runs there. Arrival starts a rest, and when
 * that is over onIdle rolls whether to walk again or rest on. Heroes differ in model, speed table
 * and patrol radius, and share the rest.
 */
#include "city/figures/CCityNPCSoldier.h"

#include "city/CCityBuildManager.h"
#include "data/hero/HeroConfigManager.h"
#include "data/hero/HeroExConfigMgr.h"
#include "data/hero/SoldierConfigManager.h"
#include "data/settings/CGlobalConfig.h"
#include "scene/models/CHeroModel.h"

#include <cstdlib>
#include <numbers>

namespace
{
// A table speed of 25 becomes 0.0025 cells per ms.
constexpr float kTableSpeedsPerCellPerMs = 10000;
constexpr int kPointDraws = 20;
constexpr uint32_t kRestMs = 300;
constexpr int kLongestDelayToFollowMs = 1000;
constexpr int kStayRollRange = 1000;

int drawAround(int centre, int radius)
{
    // Centre 50 and radius 4 give 46 to 53, so the upper end is left out. Radius 0 is caught, as
    // the remainder by 0 is undefined.
    return radius > 0 ? centre + static_cast<int>(lrand48() % (2 * radius)) - radius : centre;
}

float drawPointInCell(int cell)
{
    constexpr int kSteps = 10;
    return static_cast<float>(cell) + static_cast<float>(lrand48() % kSteps) / kSteps;
}
} // namespace

void CCityNPCSoldier::init(const SoldierConfig* soldier, const SoldierConfigLV* level)
{
    if (!soldier || !level)
        return;
    loadModel(level->modelFile.c_str());
    appearNearFocus(soldier->moveSpeed);
}

void CCityNPCSoldier::setFocus(int x, int y)
{
    setPatrol({x, y}, 2 * CGlobalConfig::singleton()->getSoldierPatrol());
}

void CCityNPCSoldier::goFocus(int x, int y)
{
    setFocus(x, y);
    // A figure on its way turns to the new focus at once. One at rest waits up to 999 ms, and
    // m_goAfterRest then spares it the roll in onIdle.
    if (m_moving)
    {
        go();
        return;
    }
    // Each waits a time of its own, so that the troop does not start as one.
    _rest(static_cast<uint32_t>(lrand48() % kLongestDelayToFollowMs));
    m_goAfterRest = true;
}

void CCityNPCSoldier::go()
{
    // A negative focus counts as none, and the figure stays where it is.
    if (m_focus.x < 0 || m_focus.y < 0)
        return;
    m_patrolPoint = getPositionByFocus();
    runTo(m_patrolPoint);
    m_moving = true;
}

RCalc_Vector CCityNPCSoldier::getPositionByFocus() const
{
    for (int draw = 0; draw < kPointDraws; ++draw)
    {
        const CellPos cell{drawAround(m_focus.x, m_patrolRadius), drawAround(m_focus.y, m_patrolRadius)};
        if (m_city->checkBlock(cell.x, cell.y) == 0)
            return {drawPointInCell(cell.x), drawPointInCell(cell.y)};
    }
    // After 20 blocked draws the last patrol point serves again.
    return m_patrolPoint;
}

void CCityNPCSoldier::onTargetArrived()
{
    setDirection(std::numbers::pi_v<float>);
    play(kIdleFace);
    m_moving = false;
    _rest(kRestMs);
    // Called last, so that a new order given by the event is not overwritten by the rest.
    if (m_onArrival)
        m_onArrival(this);
}

void CCityNPCSoldier::onIdle()
{
    if (millisecondsSince(m_restStartMs) <= m_restMs)
        return;
    // Reading the flag also clears it, so it counts for one rest. With a setting of 700, the rolls
    // 701 to 999 set the figure off, about 30 in 100.
    if (std::exchange(m_goAfterRest, false) || lrand48() % kStayRollRange > CGlobalConfig::singleton()->getDefendNum())
        go();
    else
        _rest(kRestMs);
}

void CCityNPCSoldier::setPatrol(CellPos focus, int radius)
{
    m_focus = focus;
    m_patrolRadius = radius;
}

void CCityNPCSoldier::appearNearFocus(int moveSpeed)
{
    m_speed = static_cast<float>(moveSpeed) / kTableSpeedsPerCellPerMs;
    // The focus itself is the fallback if getPositionByFocus finds nothing free, so it is set
    // before the draw.
    m_patrolPoint = {static_cast<float>(m_focus.x), static_cast<float>(m_focus.y)};
    const RCalc_Vector place = getPositionByFocus();
    setPos(place.x, place.y);
    play(kIdleFace);
}

void CCityNPCSoldier::_rest(uint32_t milliseconds)
{
    m_restStartMs = SSTimer::getTimeCountMS();
    m_restMs = milliseconds;
}

void CCityNPCHero::init(const HeroConfig* hero, int quality, int star, eSceneType scene)
{
    if (!hero || hero == m_hero)
        return;
    m_hero = hero;
    auto* model = new CHeroModel;
    // m_model owns the model from here on; the typed pointer is kept for the calls that only a
    // hero's model has.
    m_model.reset(model);
    model->init(hero->modelFile.c_str(), scene);
    model->setQuality(quality);
    appearNearFocus(HeroExConfigMgr::singleton()->getMoveSpeed(hero->id, star));
}

void CCityNPCHero::setFocus(int x, int y)
{
    setPatrol({x, y}, 2 * CGlobalConfig::singleton()->getHeroPatrol());
}
