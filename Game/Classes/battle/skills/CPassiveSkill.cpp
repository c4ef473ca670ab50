/*
 * Turns a row of the passive table into a set of attribute values for one unit. The factory looks
 * up the row and has init fill the new skill: five attributes are scaled by the unit's base
 * values, the rest are copied through a list of pairs of attribute and field. After that the skill
 * is only read.
 */
#include "battle/skills/CPassiveSkill.h"

#include "battle/units/CToy.h"
#include "data/battle/CPassivityConfig.h"

#include <utility>

namespace
{
// The attributes that the table gives as they are.
constexpr std::pair<ExtraAttr, int PassivitySkillInfo::*> kPlainAttrs[] = {
    {ExtraAttr::DamageReduction, &PassivitySkillInfo::mitigationPer},
    {ExtraAttr::ReboundPercent, &PassivitySkillInfo::refelectPer},
    {ExtraAttr::HealOnAttack, &PassivitySkillInfo::healSelf},
    {ExtraAttr::LifeSteal, &PassivitySkillInfo::suckHp},
    {ExtraAttr::StartRage, &PassivitySkillInfo::initAddRage},
    {ExtraAttr::DodgeChance, &PassivitySkillInfo::missRate},
    {ExtraAttr::StunOnHit, &PassivitySkillInfo::vertigoRate},
    {ExtraAttr::CriticalChance, &PassivitySkillInfo::trebleDamageRate},
    {ExtraAttr::FullRageChance, &PassivitySkillInfo::fullRageRate},
    {ExtraAttr::Relive, &PassivitySkillInfo::reliveRate},
    {ExtraAttr::AttackTwiceChance, &PassivitySkillInfo::attackTwiceRate},
    {ExtraAttr::AttackTwiceSameTarget, &PassivitySkillInfo::attackTwiceSame},
    {ExtraAttr::FastToResource, &PassivitySkillInfo::fastToResource},
    {ExtraAttr::DrainRageChance, &PassivitySkillInfo::decTargetRage},
    {ExtraAttr::ReboundAllChance, &PassivitySkillInfo::refelectDamage},
    {ExtraAttr::AttackRange, &PassivitySkillInfo::attackRange},
    {ExtraAttr::AreaRadius, &PassivitySkillInfo::attackAoe},
    {ExtraAttr::AttackBuff, &PassivitySkillInfo::attackBuff},
    {ExtraAttr::PreferTarget, &PassivitySkillInfo::preferTarget},
};
} // namespace

// Call it once for each skill: setAttr adds, so a second call would double the values.
void CPassiveSkill::init(const PassivitySkillInfo* info, const CToy* toy)
{
    if (!info || !toy)
        return;
    m_info = info;
    // These five are percentages in the table and are turned into amounts here. A later change of
    // the unit's base values does not reach them.
    setAttr(ExtraAttr::MaxHp, toy->getPercentOfBase(ExtraAttr::MaxHp, info->hpPer));
    setAttr(ExtraAttr::Damage, toy->getPercentOfBase(ExtraAttr::Damage, info->attackPer));
    setAttr(ExtraAttr::Defence, toy->getPercentOfBase(ExtraAttr::Defence, info->defendPer));
    setAttr(ExtraAttr::CoolDown, toy->getPercentOfBase(ExtraAttr::CoolDown, info->cdPer));
    setAttr(ExtraAttr::Speed, toy->getPercentOfBase(ExtraAttr::Speed, info->speedPer));
    // A further attribute that needs no scaling takes just one more pair in the list. AttackBuff
    // and PreferTarget also pass through here, though they hold an id and a unit class, not an
    // amount.
    for (const auto& [attr, field] : kPlainAttrs)
        setAttr(attr, info->*field);
}

std::unique_ptr<CPassiveSkill> CPassiveSkillFactory::create(int passiveId, const CToy* toy) const
{
    const PassivitySkillInfo* info = CPassivityConfig::singleton()->getPassivityInfo(passiveId);
    if (!info)
        return nullptr;
    auto skill = std::make_unique<CPassiveSkill>();
    // Without a unit, init returns early, and the caller gets a skill with no values set rather
    // than null.
    skill->init(info, toy);
    return skill;
}
