/*
 * Gives a unit the area's buff, loaded with the skill's attack as damage per tick before it is
 * handed over.
 */
#include "battle/spells/CSkillMedicinal.h"

#include "battle/buffs/CBuff.h"
#include "battle/units/CToy.h"

void CSkillMedicinal::doEffectToToy(CToy& toy)
{
    if (auto buff = CBuffFactory::singleton()->create(m_buffId, &toy))
    {
        buff->setAttr(ExtraAttr::DamagePerTick, m_attack);
        toy.addBuff(std::move(buff), this);
    }
}
