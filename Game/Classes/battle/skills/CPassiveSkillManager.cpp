/*
 * Takes over a unit's passive skills and folds their values into running totals, so that reading
 * an attribute need not walk the skills.
 */
#include "battle/skills/CPassiveSkillManager.h"

void CPassiveSkillManager::addSkill(std::unique_ptr<CPassiveSkill> owned)
{
    if (!owned)
        return;
    const CPassiveSkill& skill = *m_skills.emplace_back(std::move(owned));
    // Stops short of AttackBuff, which holds an id: buffs 12 and 30 must stay two entries, not
    // become 42.
    for (int index = 0; index < static_cast<int>(ExtraAttr::AttackBuff); ++index)
    {
        const auto attr = static_cast<ExtraAttr>(index);
        m_totals.add(attr, skill.getAttr(attr));
    }
    if (const int buffId = skill.getAttr(ExtraAttr::AttackBuff))
        m_attackBuffs.push_back(buffId);
    // The last skill added with a preference wins; a 0 leaves the earlier one in place.
    if (const int toyClass = skill.getAttr(ExtraAttr::PreferTarget))
        m_preferTarget = static_cast<TOY_CLASS_TYPE>(toyClass);
}

void CPassiveSkillManager::clean()
{
    m_skills.clear();
    m_attackBuffs.clear();
}
