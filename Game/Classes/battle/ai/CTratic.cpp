/*
 * Carries a hero's order to its living soldiers in two stages. excute first takes the current
 * target of the host's AI and lets the subclass replace it through doOnEnter; doOnExcute then acts
 * on the troop, either with a buff or by pointing each soldier's AI at m_target. The order of the
 * stages matters, because the focusing tactics read the target that the first stage has settled.
 * Without a host, both excute and doEffect do nothing.
 */
#include "battle/ai/CTratic.h"

#include "battle/ai/CAIBase.h"
#include "battle/damage/SimpleDamages.h"
#include "battle/feedback/CAudioPlay.h"
#include "battle/targeting/BestUnit.h"
#include "battle/units/CToy.h"
#include "battle/world/CToyManager.h"
#include "data/battle/CSkillConfingMgr.h"

#include <algorithm>
#include <iterator>

namespace
{

// The distance is asked of the candidate and measured to the hero, not to the soldiers who will do
// the fighting.
template <class Accept>
CToy* nearestEnemy(const CToy& hero, const ToyList& units, Accept accept)
{
    return bestUnit(
        units, [&](const CToy& unit) { return unit.getCamp() != hero.getCamp() && unit.isLiving() && accept(unit); },
        [&](const CToy& unit) { return unit.getAttackDistance(hero.getPos()); });
}

} // namespace

void CTratic::excute()
{
    if (!m_host)
        return;
    // The target is taken afresh on each order. A host without an AI keeps the target of the order
    // before.
    enter();
    doOnExcute();
}

void CTratic::doEffect() const
{
    if (!m_host)
        return;
    if (IModel* const model = m_host->getModel())
        model->playEffect(m_host->getTraicEffect(), eEffectType::HitCentre);
    CAudioPlay::playSoundEffct(m_host->getStrategySound());
}

std::vector<CToy*> CTratic::livingTroop() const
{
    ToyList troop;
    // The result is a separate list of pointers it does not own, so a change to the host's troop
    // while an order is carried out cannot upset the caller's loop.
    std::ranges::copy_if(m_host->getMyTroop(), std::back_inserter(troop), &CToy::isLiving);
    return troop;
}

void CTratic::enter()
{
    if (const CAIBase* const ai = m_host->getAI())
        m_target = ai->getTarget();
    doOnEnter();
}

void CTraticBuff::doOnExcute()
{
    const skillLvConfing* const level = m_host->getTacticSkillLvConfig();
    if (!level || m_host->getRetinueTypeID() == 0)
        return;
    for (CToy* const soldier : livingTroop())
    {
        // getTargetHurt takes the damage over, so each soldier needs an object of its own.
        auto damage = std::make_unique<CBuffDamage>(level->buffTypeId);
        damage->autoCreateSkillDamageParam(m_host, soldier, level);
        CDamage::getTargetHurt(std::move(damage));
    }
}

void CTraticfocus::doOnExcute()
{
    const skillConfing* const tactic = m_host->getTacticSkillConfig();
    if (!tactic)
        return;
    for (const CToy* const soldier : livingTroop())
    {
        // The effect shows on a soldier even if its AI then declines the target, as CSoldierAI
        // does for a unit it cannot strike or one too far off.
        if (IModel* const model = soldier->getModel())
            model->playEffect(tactic->hitEffect, eEffectType::HitCentre);
        if (CAIBase* const ai = soldier->getAI())
            ai->focusToTarget(m_target);
    }
}

void CTraticfocusToHero::changerTarget()
{
    // One soldier answers for the whole troop on which altitudes it can hit. Without it the target
    // stays the hero's own, taken in enter.
    const CToy* const soldier = m_host->getRetinueToy();
    if (!soldier || !m_host->getToyManager())
        return;
    m_target = nearestEnemy(*m_host, m_host->getToyManager()->getHeros(),
                            [&](const CToy& hero) { return soldier->isCanAttackAltitude(&hero); });
}

void CTraticfocusToTower::changerTarget()
{
    if (!m_host->getToyManager())
        return;
    const ToyList& enemies = m_host->getToyManager()->getToyList(CToyManager::getEnemyCamp(m_host->getCamp()));
    m_target =
        nearestEnemy(*m_host, enemies, [](const CToy& unit) { return unit.getClass() == TOY_CLASS_TYPE::Tower; });
}
