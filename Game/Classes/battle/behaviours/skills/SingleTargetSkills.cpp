/*
 * Builds the damage for skills with one victim and, for some, picks that victim. The searches in
 * changeTarget replace m_target just when they find somebody, so otherwise the skill keeps the
 * target it already had. The damages are made here without owner or victim parameters, and a combo
 * passes its own on to its children when it lands.
 */
#include "battle/behaviours/skills/SingleTargetSkills.h"

#include "battle/damage/CComboDamage.h"
#include "battle/damage/SimpleDamages.h"
#include "battle/targeting/BestUnit.h"
#include "battle/units/CToy.h"
#include "battle/world/CToyManager.h"
#include "data/battle/CSkillConfingMgr.h"

std::unique_ptr<CDamage> CSkillAttackBehavior::doCreateDamage()
{
    return std::make_unique<CDamage>();
}

void CSkillHeroFirst::changeTarget()
{
    ToyList heroes;
    world().getHeroInRadius(m_host->getPos(), m_level->damageRadius, enemyCamp(), heroes);
    if (!heroes.empty())
        m_target = heroes.front();
}

std::unique_ptr<CDamage> CSkillBeatBack::doCreateDamage()
{
    auto hit = std::make_unique<CBeatBackDamage>();
    // The midpoint is the point the victim is knocked away from. It is set before the move,
    // because the combo holds its children as plain CDamage.
    hit->setMidpoint(m_host->getPos());
    return CComboDamage::of(std::move(hit));
}

std::unique_ptr<CDamage> CSkillComboAttack::doCreateDamage()
{
    return CComboDamage::of(createBuff(), std::make_unique<CHpLimitDamage>(m_level->commonDamagePercent));
}

std::unique_ptr<CDamage> CSkillHealCombo::doCreateDamage()
{
    return CComboDamage::of(createBuff(), std::make_unique<CHealDamage>());
}

void CSkillAttackDebuffCombom::changeTarget()
{
    ToyList weakest;
    world().getTragetsByHp(enemyCamp(), 1, weakest);
    if (!weakest.empty())
        m_target = weakest.front();
}

std::unique_ptr<CDamage> CSkillAttackDebuffCombom::doCreateDamage()
{
    return CComboDamage::of(std::make_unique<CDamage>(), createBuff());
}

void CSkillAttackLeastHp::changeTarget()
{
    // The dead and the caster's own camp are filtered out before HP is compared.
    CToy* const weakest = bestUnit(
        world().getHeros(), [&](const CToy& hero) { return hero.getCamp() == enemyCamp() && hero.isLiving(); },
        [](const CToy& hero) { return hero.getHp(); });
    if (weakest)
        m_target = weakest;
}

std::unique_ptr<CDamage> CSkillAttackLeastHp::doCreateDamage()
{
    auto combo = CComboDamage::of(std::make_unique<CDamage>(), createBuff());
    // The combo now raises events and rage itself, besides what its children do. Its own damage is
    // 0, so it adds no rebound.
    combo->enableOwnEvents();
    return combo;
}
