/*
 * Strikes the units around a cell instead of a single victim. The parameter methods choose the
 * centre, radius and camp, and handOver puts the blast in the world's list rather than a unit's.
 * When it triggers, onTriggered looks up who is in reach at that moment and sends each a child
 * damage. The blast's own calculation is empty, so HP is lost through the children, which copy its
 * parameters.
 */
#include "battle/damage/CAreaDamage.h"

#include "battle/damage/CComboDamage.h"
#include "battle/damage/SimpleDamages.h"
#include "battle/units/CToy.h"
#include "battle/world/CToyManager.h"
#include "data/battle/CSkillConfingMgr.h"

bool CAreaDamage::autoSpecialDamageParam(CToy* owner, CToy* target)
{
    if (!owner || !target)
        return false;
    takeBlastOf(owner);
    m_cellPos = target->getFocusPoint();
    m_targetCamp = target->getCamp();
    return true;
}

bool CAreaDamage::autoSpecialDamageParam(CToy* owner)
{
    if (!owner)
        return false;
    takeBlastOf(owner);
    m_cellPos = owner->getPos();
    m_targetCamp = CToyManager::getEnemyCamp(owner->getCamp());
    return true;
}

bool CAreaDamage::autoSkillDamageParam(CToy* owner)
{
    const skillLvConfing* const level = owner ? owner->getSkillLvConfig() : nullptr;
    if (!level)
        return false;
    autoSpecialDamageParam(owner);
    // This has to follow autoSpecialDamageParam, which sets the radius of the owner's ordinary
    // attack; the skill's radius then replaces it.
    setReachOf(*level);
    m_param.addValue = level->damageValue;
    m_param.ratio = level->commonDamagePercent;
    return true;
}

bool CAreaDamage::autoSkillDamageParam(CToy* owner, const CellPos& cell)
{
    autoSkillDamageParam(owner);
    // Replaces the owner's position, which the call above took as the centre.
    m_cellPos = cell;
    // With a victim still set, onTriggered would move the centre from the fixed cell to that
    // victim.
    setDamageWound(nullptr);
    return true;
}

void CAreaDamage::setReachOf(const skillLvConfing& level)
{
    setDamageRedius(level.damageRadius);
    setHurtNum(level.damageNumberLimit);
}

void CAreaDamage::handOver(std::unique_ptr<CDamage> self)
{
    // m_toyManager is filled in by initPrivateParam, so the damage needs its parameters before
    // this. Without a world the blast is simply destroyed.
    if (m_toyManager)
        m_toyManager->addDamage(std::move(self));
}

void CAreaDamage::onTriggered()
{
    CToy* const owner = getDamageOwner();
    if (!owner)
        return;
    // The blast follows its victim to where it stands on impact; a trap's blast stays on the cell
    // chosen earlier.
    if (getDamageWound() && !owner->isTrap())
        m_cellPos = getDamageWound()->getFocusPoint();
    if (owner->getToyManager() && owner->getMapManager())
        hurtTargets();
    owner->onGround(static_cast<float>(m_cellPos.x), static_cast<float>(m_cellPos.y), isMagic());
}

std::unique_ptr<CDamage> CAreaDamage::createChildDamage() const
{
    if (!m_beatBack)
        return std::make_unique<CDamage>();
    auto child = std::make_unique<CBeatBackDamage>();
    // Victims are pushed away from the centre of the blast, not from its owner.
    child->setMidpoint(m_cellPos);
    return child;
}

void CAreaDamage::takeBlastOf(CToy* owner)
{
    m_beatBack = owner->isBeatBackEnemy();
    setDamageRedius(owner->getAOERadius(ATTR_COUNT::Battle));
    m_targetAltitudeType = owner->doGetTargetAltudeType();
}

void CAreaDamage::hurtTargets()
{
    const CToy& owner = *getDamageOwner();
    ToysByDistance victims;
    owner.getToyManager()->getTargetInRadiusOptimize(owner.getMapManager(), m_targetCamp, m_targetAltitudeType,
                                                     m_damageRedius, m_cellPos, victims, /*withTraps*/ false);
    DamageParam hit = m_param;
    // The flight is already over, so the children must not wait for it again.
    hit.remainTime = 0;
    int hurtCount = 0;
    for (const auto& [distance, victim] : victims)
    {
        hit.wound = victim;
        std::unique_ptr<CDamage> child = createChildDamage();
        child->init(&hit);
        getTargetHurt(std::move(child));
        // With a limit of 3 the loop ends after the third hit; kNoLimit skips the counting
        // altogether.
        if (m_hurtNum != kNoLimit && ++hurtCount >= m_hurtNum)
            break;
    }
}

std::unique_ptr<CDamage> CAreaCombomDamage::createChildDamage() const
{
    // With m_hurt off the second child is null and is left out, so just the buff lands.
    return CComboDamage::of(std::make_unique<CBuffDamage>(m_buffId), m_hurt ? std::make_unique<CDamage>() : nullptr);
}
