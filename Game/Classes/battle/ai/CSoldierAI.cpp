#include "battle/ai/CSoldierAI.h"

#include "battle/units/CToy.h"

// A soldier aims only on arriving. One whose target changes on the spot strikes at the old one until it next walks or
// thinks; recorded battles depend on that.
void CSoldierAI::attack()
{
    if (isInAttackDistance())
        strikeWith(m_attack.get());
    else
        chaseTarget();
}

void CSoldierAI::focusToTarget(CToy* unit)
{
    if (isStrikableEnemy(unit) && !isOutOfRevengecryRaidus(unit))
        turnOn(unit);
}

void CSuicideAI::doChoice()
{
    if (m_activated)
        CSoldierAI::doChoice();
}

void CSuicideAI::attack()
{
    if (m_committed || isInAttackDistance())
    {
        changeBehavior(m_attack.get());
        return;
    }
    chaseTarget();
    m_committed = true;
}

void CSuicideAI::onAttackOver()
{
    m_host->killSelf();
}

void CSuicideAI::onRevengecry(CToy* attacker)
{
    if (!attacker || !m_host || attacker->getCamp() == m_host->getCamp())
        return;
    if (!m_activated)
    {
        onActivateChange();
        m_activated = true;
    }
    CSoldierAI::onRevengecry(attacker);
}
