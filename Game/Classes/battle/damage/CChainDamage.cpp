/*
 * Carries a hit along a queue of units, with a new link object for each jump. On arrival a link
 * hurts its own victim, then passes the rest of the queue to a fresh link aimed at the next living
 * unit. The chain ends when the queue has no living unit left. Subclasses supply the hit through
 * createDamage and the next link through createDamageMyself, which must carry their own settings
 * over.
 */
#include "battle/damage/CChainDamage.h"

#include "battle/damage/CComboDamage.h"
#include "battle/damage/SimpleDamages.h"
#include "battle/feedback/CDamageShow.h"
#include "battle/units/CToy.h"

CChainDamage::CChainDamage()
{
    // The link itself raises no events or rage; that is left to the hit it creates.
    setEvent(false);
    setRageEffect(false);
}

void CChainDamage::onTriggered()
{
    hurtTargets();
    linkToNextTarget();
}

std::unique_ptr<CDamage> CChainDamage::createDamage() const
{
    return std::make_unique<CDamage>();
}

std::unique_ptr<CChainDamage> CChainDamage::createDamageMyself() const
{
    return std::make_unique<CChainDamage>();
}

void CChainDamage::hurtTargets()
{
    if (!getDamageWound())
        return;
    // The hit copies these parameters, so the zero lets it land without a second flight.
    setRemainTime(0);
    std::unique_ptr<CDamage> hit = createDamage();
    hit->init(&m_param);
    getTargetHurt(std::move(hit));
}

void CChainDamage::linkToNextTarget()
{
    const CToy* const owner = getDamageOwner();
    // Without an owner the chain stops, since projectile and speed come from it.
    CToy* const next = owner ? takeNextLiving() : nullptr;
    if (!next)
        return;

    CToy* const previous = getDamageWound();
    DamageParam jump = m_param;
    jump.wound = next;
    // The flight is measured from the previous victim, not from the owner.
    if (previous)
        jump.remainTime = flightTime(next->getDistance(previous->getFocusPoint()), owner->doGetProjectileSpeed(true));

    std::unique_ptr<CChainDamage> link = createDamageMyself();
    link->init(&jump);
    // init copies the parameters but not the queue, so the remaining units are moved across here,
    // before the link is given away.
    link->m_queue.swap(m_queue);
    CDamageShow::createProjectile(previous, next, jump.remainTime, owner->getSkillProjectile(), isMagic(),
                                  /*flat*/ false);
    getTargetHurt(std::move(link));
}

CToy* CChainDamage::takeNextLiving()
{
    // Units may have died since the queue was filled; dead and null entries are dropped for good.
    while (!m_queue.empty())
    {
        CToy* const unit = m_queue.front();
        m_queue.pop_front();
        if (unit && unit->isLiving())
            return unit;
    }
    return nullptr;
}

std::unique_ptr<CDamage> CReturnChainDamage::createDamage() const
{
    // The owner can be in the queue too: on reaching it the chain heals, and elsewhere it hits.
    if (getDamageOwner() != getDamageWound())
        return CChainDamage::createDamage();
    auto heal = std::make_unique<CHealDamage>();
    heal->setMulti(m_healMultiple);
    return heal;
}

std::unique_ptr<CChainDamage> CReturnChainDamage::createDamageMyself() const
{
    // A default link would have a multiple of 0, so the value is handed on.
    return std::make_unique<CReturnChainDamage>(m_healMultiple);
}

std::unique_ptr<CDamage> CCombomChainDamage::createDamage() const
{
    auto combo = CComboDamage::of(std::make_unique<CDamage>(), std::make_unique<CBuffDamage>(m_buffId));
    combo->enableOwnEvents();
    return combo;
}

std::unique_ptr<CChainDamage> CCombomChainDamage::createDamageMyself() const
{
    return std::make_unique<CCombomChainDamage>(m_buffId);
}
