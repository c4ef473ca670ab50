/*
 * Takes both target and path from the host's corps in one step and leaves it to the loop of
 * CMobileAI to act on them. A skill that becomes castable cuts the walk short.
 */
#include "battle/ai/CArenaToyAI.h"

#include "battle/targeting/CCorps.h"
#include "battle/units/CToy.h"

void CArenaToyAI::doRun()
{
    if (isIn(BehaviorType::Move) && m_target && canCastSKill())
    {
        stopWalk();
        attack();
    }
    CMobileAI::doRun();
}

void CArenaToyAI::doChoice()
{
    if (!m_host || !m_host->getCorps())
        return;
    setMyTarget(m_host->getCorps()->chooseNextTarget(m_host));
    calcuPathToTarget();
}

void CArenaToyAI::onActivateChange()
{
    if (m_host && !m_host->isAlive())
        breakOff();
    else
        CMobileAI::onActivateChange();
}

void CArenaToyAI::onSkillCastOver()
{
    // One request gives one cast; left set, it would start another after the cool-down.
    m_skillRequested = false;
    changeBehavior(m_coolDown.get());
    m_host->onSkillSuc();
}

void CArenaToyAI::calcuPathToTarget()
{
    stopWalk();
    if (const CCorps* const squad = m_host->getCorps())
        squad->getPathToMyTarget(m_path, m_target);
}

bool CArenaToyAI::canCastSKill() const
{
    if (!hasUsableSkill() || getStrategy() == m_skill.get())
        return false;
    // Attackers wait for a request, while other units cast as soon as the host can.
    return m_host->getCamp() == CAMP_TYPE::Attacker ? m_skillRequested : m_host->isCanCastSkill();
}
