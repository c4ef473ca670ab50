// The sum of a unit's passive skills. Skills are never taken back one by one, so only their totals are kept.
#pragma once

#include "battle/buffs/AttrTable.h"
#include "battle/buffs/IAttrManager.h"

#include <vector>

class CPassiveSkill;

class CPassiveSkillManager final : public IAttrManager
{
public:
    void addSkill(const CPassiveSkill& skill);
    int getAttr(ExtraAttr attr) const override { return m_totals.get(attr); }

    // The buffs that the unit's normal hits put on their target.
    const std::vector<int>& getAttackBuffLst() const { return m_attackBuffs; }
    TOY_CLASS_TYPE getPreferTarget() const { return m_preferTarget; }
    // Forgets the attack buffs; the totals and the preferred target stay as they are.
    void clean() { m_attackBuffs.clear(); }

private:
    PassiveAttrs m_totals;
    std::vector<int> m_attackBuffs;
    TOY_CLASS_TYPE m_preferTarget = TOY_CLASS_TYPE::Any;
};
