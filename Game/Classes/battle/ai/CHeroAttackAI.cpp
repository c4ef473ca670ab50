/*
 * Adds a skill and a tactic to the loop of CMobileAI. Each run first asks whether the skill may be
 * cast and, if so, leaves the present state for it. Activation hands over the skill levels and
 * creates the tactic, which then waits for its own call.
 */
#include "battle/ai/CHeroAttackAI.h"

#include "battle/units/CToy.h"
#include "core/SSAutoProduct.h"
#include "data/battle/CSkillConfingMgr.h"

void CHeroAttackAI::doRun()
{
    if (getStrategy() && m_target && !isCanNotChangeBehavior() && canCastSKill())
    {
        stopWalk();
        attack();
    }
    // Also runs a skill entered just above, so a cast begins in the same call.
    CMobileAI::doRun();
}

void CHeroAttackAI::onUnderAttack(CToy* attacker)
{
    if (m_host && !m_host->isArenaToy())
        CMobileAI::onUnderAttack(attacker);
}

void CHeroAttackAI::onSkillCastOver()
{
    // Left set in a raid, this would let doRun cut the cool-down off with another cast.
    m_skillRequested = false;
    changeBehavior(m_coolDown.get());
}

void CHeroAttackAI::toCastTacticSkill()
{
    if (m_tactic)
        m_tactic->excute();
}

void CHeroAttackAI::doOnSetHost(CToy* host)
{
    if (m_tacticBehavior)
        m_tacticBehavior->setHost(host);
}

void CHeroAttackAI::doOnActivateChange()
{
    if (m_skill)
        m_skill->setSkillLvConfig(m_host->getSkillLvConfig());
    prepareTactic();
    if (m_lockTarget && !m_lockTarget->isArenaToy())
        m_lockTarget->playFocusEffect();
}

IBehavior* CHeroAttackAI::getNowAttackBehavior() const
{
    return canCastSKill() ? m_skill.get() : m_attack.get();
}

bool CHeroAttackAI::canCastSKill() const
{
    if (!hasUsableSkill() || getStrategy() == m_skill.get())
        return false;
    return m_host->isArenaToy() ? m_host->isCanCastSkill() : m_skillRequested;
}

void CHeroAttackAI::prepareTactic()
{
    const skillLvConfing* const level = m_host->getTacticSkillLvConfig();
    // The tactic is created once and kept over later activations; an id that yields none is tried
    // again at the next.
    if (level && !m_tactic)
    {
        m_tactic.reset(SSAutoProduct<int, CTratic>::create(level->aiTratic));
        if (m_tactic)
            m_tactic->setHost(m_host);
    }
    if (m_tacticBehavior)
        m_tacticBehavior->setSkillLvConfig(level);
}
