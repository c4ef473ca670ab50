/*
 * Times the plain states of a unit and reports to the AI when each is over. onEnter restarts the
 * timer and plays a face where there is one; run compares the time passed with a fixed or
 * host-given length and makes one call to the AI, which decides what follows. Thinking also has
 * the AI choose its target, and moving checks the range at intervals.
 */
#include "battle/behaviours/BasicBehaviors.h"

#include "battle/ai/CAIBase.h"
#include "battle/units/CToy.h"

namespace
{

constexpr int kIdleMs = 300;
// One millisecond more than a step, so a single step cannot finish a think; the asynchronous
// choice needs two runs.
constexpr int kThinkMs = kBattleStepMs + 1;
constexpr int kRangeCheckMs = 200;
constexpr int kBeatBackMs = 200;
constexpr int kLongestOrderedWalkMs = 500000;

} // namespace

void CIdleBehavior::onEnter()
{
    restartTimer();
    playFace("idle");
}

void CIdleBehavior::run()
{
    if (hasLasted(kIdleMs))
        ai().idleOver();
}

void CThinkBehavior::onEnter()
{
    restartTimer();
    if (!m_asynchronous && !m_noChoice && m_host && m_host->getAI())
        ai().doChoice();
    m_choice = Choice::Waiting;
}

void CThinkBehavior::run()
{
    if (!m_host)
        return;
    // The choice comes before the time test, so a choice due in this run is made before the AI
    // hears that thinking is over.
    if (m_asynchronous && !m_noChoice)
        advanceChoice();
    if (hasLasted(kThinkMs))
        ai().onThinkOver();
}

void CThinkBehavior::advanceChoice()
{
    if (m_choice == Choice::Waiting)
    {
        // The first run only marks the choice as due. Made then keeps later runs from choosing
        // again.
        m_choice = Choice::Due;
    }
    else if (m_choice == Choice::Due)
    {
        ai().doChoice();
        m_choice = Choice::Made;
    }
}

void CMoveBehavior::onEnter()
{
    restartTimer();
    playFace("run");
}

void CMoveBehavior::run()
{
    if (!m_target || !hasLasted(kRangeCheckMs))
        return;
    // Restarting here turns the wait into an interval, so the range is measured about every 200 ms
    // and not on each step.
    restartTimer();
    if (m_target->getDistance(m_host->getPos()) <= m_host->getAttackRange(ATTR_COUNT::Battle))
        ai().onArrived();
}

void CCoolDownBehavior::onEnter()
{
    restartTimer();
    if (m_host)
        m_lengthMs = m_host->getCoolDownTime_ms(ATTR_COUNT::Battle);
}

void CCoolDownBehavior::run()
{
    if (hasLasted(m_lengthMs))
        ai().onCoolDownOver();
}

void CBeatBackBehavior::run()
{
    if (hasLasted(kBeatBackMs))
        ai().onBeatBackOver();
}

void CVertigoBehavior::run()
{
    if (isOver())
        ai().vertigOver();
}

void CAlwaysWalk::onEnter()
{
    restartTimer();
    playFace("run");
}

void CAlwaysWalk::run()
{
    // A limit of 500 seconds, reported by the same call as a finished cool-down, so the AI goes on
    // in the same way after both.
    if (hasLasted(kLongestOrderedWalkMs))
        ai().onCoolDownOver();
}
