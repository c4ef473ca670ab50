/*
 * Springs a trap when a fitting unit comes within its attack range. doAddTarget passes each
 * accepted unit to the attack behaviour and starts the attack if that unit is close enough;
 * onAttackOver returns to thinking and deactivates the host.
 */
#include "battle/ai/DefenseTrapAI.h"

#include "battle/units/CToy.h"

void DefenseTrapAI::attack()
{
    // Units that arrive during the attack do not start it again.
    if (!m_attack || isIn(m_attack->getType()))
        return;
    activateModel(true);
    changeBehavior(m_attack.get());
}

void DefenseTrapAI::onAttackOver()
{
    changeBehavior(m_think.get());
    m_host->setActive(false);
}

void DefenseTrapAI::doAddTarget(CToy* unit)
{
    if (!m_attack || !isMyTarget(unit) || !m_host->isTrapCanEffect(unit))
        return;
    // Registered before the distance test, so the attack also knows units that did not spring it.
    m_attack->doAddTarget(unit);
    if (isInActive(unit))
        attack();
}

void DefenseTrapAI::doRemoveTarget(CToy* unit)
{
    if (m_attack && unit && unit->getCamp() == CAMP_TYPE::Attacker)
        m_attack->doRemoveTarget(unit);
}

void DefenseTrapAI::doOnActivateChange()
{
    if (IModel* const model = m_host->getModel())
        model->setVisible(m_host->isVisible());
}

// Whether the unit is close enough to spring the trap, whose effect may reach further.
bool DefenseTrapAI::isInActive(const CToy* unit) const
{
    const int distance = m_host->getDistance(unit->getPos());
    // Both ends count: with a range of 1 to 3, distances 1 and 3 spring the trap and 0 does not.
    return distance >= m_host->getMinAttackRange() && distance <= m_host->getMaxAttackRange();
}
