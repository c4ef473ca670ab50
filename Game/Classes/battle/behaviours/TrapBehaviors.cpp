/*
 * Builds the damage of the biting and blasting traps and runs the zones and the ambush. A zone
 * records units from doAddTarget and doRemoveTarget even before it is sprung; onEnter then acts on
 * all of them, and later arrivals are handled as they come. Once the chant time is over, run tells
 * the AI, and onExit takes the buffs back and kills the trap.
 */
#include "battle/behaviours/TrapBehaviors.h"

#include "battle/ai/CAIBase.h"
#include "battle/damage/CAreaDamage.h"
#include "battle/damage/CComboDamage.h"
#include "battle/damage/SimpleDamages.h"
#include "battle/units/CToy.h"
#include "battle/units/LayRings.h"
#include "battle/world/CMapManager.h"

namespace
{

constexpr int kAmbushRings = 3;
constexpr float kAmbushSoldiersPerStep = 5.0f;

} // namespace

std::unique_ptr<CDamage> CTrapDogAttackBehavior::createDamage()
{
    return CComboDamage::of(std::make_unique<CDamage>(), std::make_unique<CBuffDamage>(m_host->getTrapBuffId()));
}

void CTrapCarAttackBehavior::onExit()
{
    // A host that is not a trap survives its own blast.
    if (m_host && m_host->isTrap())
        m_host->killSelf();
}

std::unique_ptr<CDamage> CTrapCarAttackBehavior::createDamage()
{
    auto blast = std::make_unique<CAreaCombomDamage>();
    blast->setEvent(false);
    blast->setRageEffect(false);
    // The trap is passed as the victim too, since this attack needs no target.
    blast->autoCreateNormalDamageParam(m_host, m_host);
    blast->autoSpecialDamageParam(m_host);
    blast->setBuffId(m_host->getTrapBuffId());
    blast->setMagic(true);
    return blast;
}

void CAreaBuffBehavior::doAddTarget(CToy* unit)
{
    if (!m_host || !unit)
        return;
    // The insertion tells whether the id was new, so a unit announced twice is acted on once.
    const bool isNew = m_unitsInRange.emplace(unit->getID(), unit).second;
    if (isNew && m_sprung)
        doOnAddTarget(*unit);
}

void CAreaBuffBehavior::doRemoveTarget(CToy* unit)
{
    if (!m_host || !unit)
        return;
    const bool wasInRange = m_unitsInRange.erase(unit->getID()) > 0;
    if (wasInRange && m_sprung)
        doOnRemoveTarget(*unit);
}

void CAreaBuffBehavior::onEnter()
{
    if (!m_host)
        return;
    restartTimer();
    m_chantTime = m_host->getChantTime_ms();
    if (m_host->getModel())
    {
        playFace("attack_1");
        m_host->doAttack();
    }
    // Set before the loop, so that a unit which enters while the loop runs is acted on by
    // doAddTarget.
    m_sprung = true;
    for (CToy* const unit : unitsInRange())
        doOnAddTarget(*unit);
}

void CAreaBuffBehavior::run()
{
    if (hasLasted(m_chantTime))
        ai().onAttackOver();
}

void CAreaBuffBehavior::onExit()
{
    if (!m_host)
        return;
    // The buffs are removed while the units are still recorded. After the clearing, a late
    // doRemoveTarget finds nothing to erase and does nothing.
    for (CToy* const unit : unitsInRange())
        unit->delBuff(m_host->getTrapBuffId(), this);
    m_sprung = false;
    m_unitsInRange.clear();
    m_host->killSelf();
}

void CAreaBuffBehavior::doOnAddTarget(CToy& unit)
{
    unit.addBuff(m_host->getTrapBuffId(), this);
}

void CAreaBuffBehavior::doOnRemoveTarget(CToy& unit)
{
    unit.delBuff(m_host->getTrapBuffId(), this);
}

std::vector<CToy*> CAreaBuffBehavior::unitsInRange() const
{
    ToyList units;
    for (const auto& [id, unit] : m_unitsInRange)
        units.push_back(unit);
    return units;
}

void CAttackHostBehavior::setHost(CToy* host)
{
    if (!host)
        return;
    CAreaBuffBehavior::setHost(host);
    host->setForceRevengecry(true);
}

void CAttackHostBehavior::run()
{
    // A negative time would count as over at once in hasLasted, so the base is not asked and the
    // taunt does not end by itself.
    if (m_chantTime >= 0)
        CAreaBuffBehavior::run();
}

void CAttackHostBehavior::doOnAddTarget(CToy& unit)
{
    if (!unit.isDead() && unit.getAI())
        unit.getAI()->forceToAttack(m_host);
}

void CFlyTrapAttackBehavior::run()
{
    if (!hasLasted(m_chantTime))
        return;
    for (CToy* const unit : unitsInRange())
    {
        if (unit->getClass() == TOY_CLASS_TYPE::Hero)
            unit->addBuff(m_host->getTrapBuffId(), nullptr);
        else
            unit->flyToDie();
    }
    ai().onAttackOver();
}

void CAreaLayToyBehavior::onEnter()
{
    // The cells are worked out once; a later entry reuses them.
    if (!m_host || !m_layCells.empty())
        return;
    m_layCells = layRings(m_host->getPos(), kAmbushRings);
    std::erase_if(m_layCells, [](const CellPos& cell) { return !CMapManager::checkCellValid(cell); });
}

void CAreaLayToyBehavior::run()
{
    if (!m_host)
        return;
    // The host keeps the count of released soldiers, so each step carries on from the last. The
    // attack ends when that count reaches the host's soldier count.
    m_host->setPopSolider(m_pacer.layTroop(m_host, m_host->getPopSolider(), kAmbushSoldiersPerStep, m_layCells));
    if (m_host->getPopSolider() < m_host->getMySoldierCount())
        return;
    m_host->doAttack();
    ai().onAttackOver();
}
